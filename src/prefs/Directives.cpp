#include "app/Module1.h"

#include <QFile>
#include <QRegularExpression>

bool PrefModule::extractDirectives(const QString &file)
{
    QFile input(file);
    if (!input.open(QIODevice::ReadOnly))
        return false;
    // Files edited on other systems may end their lines in CR LF or a lone CR.
    static const QRegularExpression lineEnd(QStringLiteral("\r\n|\r|\n"));
    const QStringList lines = QString::fromUtf8(input.readAll()).split(lineEnd);
    for (const QString &line : lines) {
        if (line.startsWith(u'\''))
            continue;
        if (!line.startsWith(u'#'))
            break; // also an empty line, and the empty piece after a final line end
        const qsizetype separator = line.indexOf(u' ');
        if (separator < 0)
            continue;
        gDirectives.append({line.mid(1, separator - 1).toLower(), line.mid(separator + 1)});
    }
    return true;
}
