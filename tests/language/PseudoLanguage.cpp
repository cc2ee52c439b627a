#include "PseudoLanguage.h"

#include <QRegularExpression>

namespace {

QChar accented(QChar c)
{
    static const QString plain = QStringLiteral("aeiouycnsAEIOUYCNS");
    static const QString marked = QStringLiteral("áëïöüýçñšÁËÏÖÜÝÇÑŠ");
    const qsizetype at = plain.indexOf(c);
    return at < 0 ? c : marked[at];
}

// What a language's longer words add: accented letters, a space now and then to break a line at.
QString padding(qsizetype count)
{
    static const QString filler = QStringLiteral("ëxŧŕá ŵöŕđš ĺöñğ ");
    QString pad;
    for (qsizetype i = 0; i < count; ++i)
        pad += filler[i % filler.size()];
    if (pad.endsWith(u' '))
        pad.back() = u'ẋ';
    return pad;
}

// The length of what stays as it is at `at`: a placeholder, an accelerator, a tag or an entity; 0 for text.
qsizetype keptAt(const QString &line, qsizetype at)
{
    static const QRegularExpression kept(QStringLiteral(R"(%L?\d+|%n|%%|&&|&#?\w+;|&.|<[/!a-zA-Z][^<>]*>)"));
    const QRegularExpressionMatch match =
        kept.match(line, at, QRegularExpression::NormalMatch, QRegularExpression::AnchorAtOffsetMatchOption);
    return match.hasMatch() ? match.capturedLength() : 0;
}

QString pseudoLine(QStringView line)
{
    qsizetype begin = 0;
    qsizetype end = line.size();
    while (begin < end && line[begin].isSpace())
        ++begin;
    while (end > begin && line[end - 1].isSpace())
        --end;
    const QString text = line.first(end).toString();
    QString out = line.first(begin).toString();
    qsizetype letters = 0;
    for (qsizetype at = begin; at < end;) {
        if (const qsizetype length = keptAt(text, at)) {
            out += line.mid(at, length);
            at += length;
            continue;
        }
        letters += line[at].isLetter() ? 1 : 0;
        out += accented(line[at++]);
    }
    if (letters > 0) {
        // A text of several words grows by a word, a single word grows longer.
        if (line.mid(begin, end - begin).contains(u' '))
            out += u' ';
        out += padding(std::max<qsizetype>(2, (letters * 2 + 4) / 5));
    }
    return out + line.sliced(end).toString();
}

} // namespace

QString pseudoText(const QString &english)
{
    QStringList lines = english.split(u'\n');
    for (QString &line : lines)
        line = pseudoLine(line);
    return lines.join(u'\n');
}

QString PseudoTranslator::translate(const char *context, const char *sourceText, const char *, int) const
{
    // Qt's names of keys are what shortcuts are written in, in the program's own source too.
    if (!sourceText || !*sourceText || qstrcmp(context, "QShortcut") == 0)
        return {};
    return pseudoText(QString::fromUtf8(sourceText));
}
