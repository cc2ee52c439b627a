/*
 * Turns a drawn pattern into the text the preference file keeps and reads that text back: a quoted
 * name with backslash escapes, one space, then rows of X and . joined by slashes. It also checks a
 * new pattern's name, and appends the drawn patterns that fit a square grid to a kind's built-in
 * ones. To find the built-in names, it asks every game kind for its patterns and stages at every
 * card size that kind offers.
 */
#include "cards/OwnPatterns.h"

#include "cards/GameKind.h"

#include <QCoreApplication>

namespace {

// Checked against QString::size(), which counts UTF-16 units, so a character outside the basic
// plane counts twice.
constexpr qsizetype LongestName = 40;

// Every name a built-in pattern or stage goes by, in any kind and card size, shown in English as well.
QStringList builtInNames()
{
    QStringList names = englishPatternNames();
    for (GameKindId id : gameKinds()) {
        const GameKind &kind = gameKind(id);
        GameSetup setup;
        setup.kind = id;
        // A kind whose grid is fixed offers no sizes and is asked once, at the setup's default
        // size.
        QList<int> sizes = kind.gridSizes();
        if (sizes.isEmpty())
            sizes << setup.gridSize;
        for (int size : std::as_const(sizes)) {
            setup.gridSize = size;
            for (const Pattern &pattern : kind.patterns(setup))
                names << pattern.name << pattern.cliName;
            names << kind.stages(setup);
        }
    }
    return names;
}

// Format characters such as zero-width marks and line or paragraph separators are turned away as
// well as control characters, since none of them shows when the name is displayed.
bool holdsControl(const QString &text)
{
    for (QChar letter : text)
        if (letter.category() == QChar::Other_Control || letter.category() == QChar::Other_Format
            || letter.category() == QChar::Separator_Line || letter.category() == QChar::Separator_Paragraph)
            return true;
    return false;
}

// The quoted name at the start of `text`, and where it ends; nothing when it is not one.
std::optional<QString> readQuoted(const QString &text, qsizetype *end)
{
    if (!text.startsWith(u'"'))
        return std::nullopt;
    QString name;
    for (qsizetype i = 1; i < text.size(); ++i) {
        if (text[i] == u'"') {
            *end = i + 1;
            return name;
        }
        if (text[i] == u'\\') {
            if (++i == text.size() || (text[i] != u'"' && text[i] != u'\\'))
                return std::nullopt;
        }
        name += text[i];
    }
    // No closing quote was found.
    return std::nullopt;
}

} // namespace

QList<Pattern> withOwnPatterns(QList<Pattern> patterns, const Grid &grid, const QList<OwnPattern> &own)
{
    // Own patterns are drawn on square cards only, so a ticket's 9 by 3 grid gets none.
    if (grid.columns != grid.rows)
        return patterns;
    for (const OwnPattern &pattern : own)
        if (pattern.size == grid.columns && pattern.cells != 0)
            patterns << singleShape(pattern.name, pattern.name, pattern.cells);
    return patterns;
}

QString ownPatternText(const OwnPattern &pattern)
{
    QString name = pattern.name;
    // Backslashes are doubled before quotes are escaped; the other order would double the
    // backslash that each quote gains.
    name.replace(u'\\', QLatin1String("\\\\")).replace(u'"', QLatin1String("\\\""));
    const Grid grid = squareGrid(pattern.size, false);
    QStringList rows;
    for (int row = 0; row < pattern.size; ++row) {
        QString cells;
        for (int column = 0; column < pattern.size; ++column)
            cells += pattern.cells & grid.bit(column, row) ? u'X' : u'.';
        rows << cells;
    }
    return u'"' + name + QStringLiteral("\" ") + rows.join(u'/');
}

std::optional<OwnPattern> readOwnPattern(const QString &text)
{
    qsizetype end = 0;
    const std::optional<QString> name = readQuoted(text, &end);
    // The closing quote must be followed by exactly one space before the rows.
    if (!name || text.mid(end, 1) != u" ")
        return std::nullopt;
    const QStringList rows = text.mid(end + 1).split(u'/');
    const int size = int(rows.size());
    if (size < SmallestOwnPattern || size > LargestOwnPattern)
        return std::nullopt;
    const Grid grid = squareGrid(size, false);
    OwnPattern pattern{*name, size, 0};
    for (int row = 0; row < size; ++row) {
        // Every row must be as long as the row count, so "XXX/.X./.X." reads as a size-3 letter T.
        if (rows[row].size() != size)
            return std::nullopt;
        for (int column = 0; column < size; ++column) {
            const QChar cell = rows[row][column];
            if (cell == u'X')
                pattern.cells |= grid.bit(column, row);
            else if (cell != u'.')
                return std::nullopt;
        }
    }
    return pattern;
}

QString ownPatternNameProblem(const QString &name, const QStringList &taken)
{
    // The checks run in this order, and only the first problem found is returned.
    if (name.trimmed().isEmpty())
        return QCoreApplication::translate("OwnPatterns", "A pattern needs a name.");
    if (name != name.trimmed())
        return QCoreApplication::translate("OwnPatterns", "A pattern's name may not start or end with a space.");
    if (name.size() > LongestName)
        return QCoreApplication::translate("OwnPatterns", "A pattern's name may be %1 letters long at most.")
            .arg(LongestName);
    if (holdsControl(name))
        return QCoreApplication::translate("OwnPatterns", "A pattern's name may not hold control characters.");
    // The built-in names are gathered afresh on each call, in translation and in English, and
    // compared without regard to letter case.
    if (builtInNames().contains(name, Qt::CaseInsensitive))
        return QCoreApplication::translate("OwnPatterns", "\"%1\" is the name of a built-in pattern.").arg(name);
    if (taken.contains(name, Qt::CaseInsensitive))
        return QCoreApplication::translate("OwnPatterns", "There is a pattern named \"%1\" already.").arg(name);
    return {};
}

QStringList ownPatternNames(const QList<OwnPattern> &own)
{
    QStringList names;
    for (const OwnPattern &pattern : own)
        names << pattern.name;
    return names;
}
