#include "prefs/Directives.h"

#include "prefs/SaveFile.h"

#include <QRegularExpression>
#include <QStringDecoder>

namespace {

// A real preference file is well under a kilobyte; anything past this is not one and is not read.
constexpr qint64 MaxPreferenceBytes = 1024 * 1024;

// Files written by other programs may be Latin-1; read as UTF-8 they would lose every accented letter.
QString decodeText(const QByteArray &bytes)
{
    // Stateless: a letter cut off at the end of the file counts as an error too.
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString text = utf8.decode(bytes);
    return utf8.hasError() ? QString::fromLatin1(bytes) : text;
}

} // namespace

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

bool PrefModule::extractDirectives(const QString &file, QString *unreadable)
{
    const SavedContent content = readSaved(file, MaxPreferenceBytes);
    if (content.outcome != ReadOutcome::Read) {
        if (unreadable)
            *unreadable = content.reason;
        return false;
    }
    gDirectives.append(directivesIn(decodeText(content.bytes)));
    return true;
}
