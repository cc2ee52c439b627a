#include "prefs/Directives.h"

#include <QFile>
#include <QRegularExpression>

QList<directiveClass> directivesIn(const QString &text)
{
    // Files edited on other systems may end their lines in CR LF or a lone CR.
    static const QRegularExpression lineEnd(QStringLiteral("\r\n|\r|\n"));
    QList<directiveClass> directives;
    for (const QString &line : text.split(lineEnd)) {
        if (line.startsWith(u'\''))
            continue;
        if (!line.startsWith(u'#'))
            break; // also an empty line, and the empty piece after a final line end
        const qsizetype separator = line.indexOf(u' ');
        if (separator < 0)
            continue;
        directives.append({line.mid(1, separator - 1).toLower(), line.mid(separator + 1)});
    }
    return directives;
}

bool PrefModule::extractDirectives(const QString &file)
{
    QFile input(file);
    if (!input.open(QIODevice::ReadOnly))
        return false;
    gDirectives.append(directivesIn(QString::fromUtf8(input.readAll())));
    return true;
}
