#include "text/QuotedText.h"

#include <QDir>
#include <QList>
#include <QStringList>
#include <QTextBoundaryFinder>

namespace {

// Room for the shown text; the ellipsis comes on top.
constexpr qsizetype MaxShown = 200;

QString escaped(char32_t c)
{
    switch (c) {
    case 0:
        return QStringLiteral("\\0");
    case '\t':
        return QStringLiteral("\\t");
    case '\n':
        return QStringLiteral("\\n");
    case '\r':
        return QStringLiteral("\\r");
    }
    return c < 0x100 ? QStringLiteral("\\x%1").arg(uint(c), 2, 16, QLatin1Char('0'))
                     : QStringLiteral("\\u%1").arg(uint(c), 4, 16, QLatin1Char('0'));
}

// One grapheme (a letter with its marks, an emoji sequence) as shown; a lone surrogate comes out as U+FFFD.
QString shown(QStringView grapheme)
{
    QString out;
    for (const char32_t c : grapheme.toUcs4())
        out += isShownAsEscape(c) ? escaped(c) : QString::fromUcs4(&c, 1);
    return out;
}

// The text in whole graphemes, so a cut never splits an emoji or a letter from its accent.
QStringList shownGraphemes(const QString &text)
{
    QStringList pieces;
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    for (qsizetype start = 0, end = finder.toNextBoundary(); end > 0; start = end, end = finder.toNextBoundary())
        pieces << shown(QStringView(text).mid(start, end - start));
    return pieces;
}

} // namespace

bool isShownAsEscape(char32_t c)
{
    return c < 0x20 || (c >= 0x7f && c < 0xa0) || c == 0x2028 || c == 0x2029 || (c >= 0x202a && c <= 0x202e)
        || (c >= 0x2066 && c <= 0x2069);
}

QString quotable(const QString &text)
{
    const QStringList pieces = shownGraphemes(text);
    qsizetype total = 0;
    for (const QString &piece : pieces)
        total += piece.size();
    if (total <= MaxShown)
        return pieces.join(QString());

    QString head;
    qsizetype first = 0;
    for (; head.size() + pieces[first].size() <= MaxShown / 2; ++first)
        head += pieces[first];
    QString tail;
    for (qsizetype last = pieces.size() - 1; last > first && tail.size() + pieces[last].size() < MaxShown / 2; --last)
        tail.prepend(pieces[last]);
    return head + QChar(0x2026) + tail;
}

QString quotablePath(const QString &path)
{
    return quotable(QDir::toNativeSeparators(path));
}

QString quotedList(const QStringList &texts)
{
    QStringList quoted;
    for (const QString &text : texts)
        quoted << u'"' + quotable(text) + u'"';
    return quoted.join(QStringLiteral(", "));
}
