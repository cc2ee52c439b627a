#include "game/GameTexts.h"

#include "text/QuotedText.h"

#include <QLocale>

QString capitalised(const QString &word)
{
    return word.left(1).toUpper() + word.mid(1);
}

QString gameSummary(const Game &game)
{
    const qsizetype count = game.calls.size();
    const QString list = game.kind().callList(game.setup, game.calls);
    const QString calls = count == 0 ? QStringLiteral("No calls yet.")
        : count == 1                 ? QStringLiteral("1 call: ") + list
                                     : QStringLiteral("%1 calls: %2").arg(count).arg(list);
    const Pattern pattern = game.currentPattern();
    QString gone = gonePatternNote(game);
    if (!gone.isEmpty())
        gone += u'\n';
    return QStringLiteral("Game %1\nPattern %2 (%3)\n%4%5\n")
        .arg(game.code, pattern.name, pattern.cliName, gone, calls);
}

QString gonePatternNote(const Game &game)
{
    const QList<Pattern> patterns = game.patterns(); // the pattern found points into it
    if (game.stagePlay || patternNamed(patterns, game.pattern))
        return {};
    return QStringLiteral("Game %1 is played for the pattern \"%2\", which is no longer among the patterns: it goes "
                          "on with %3.")
        .arg(game.code, quotable(game.pattern), game.currentPattern().name);
}

QString gameHeadline(const Game &game, const QDateTime &now)
{
    const QString noun = game.kind().sheetNoun() + (game.made.sheetCount() == 1 ? "" : "s");
    const QString sheets = game.made.isEmpty()
        ? QStringLiteral("no %1s recorded").arg(game.kind().sheetNoun())
        : QStringLiteral("%1 %2 printed %3").arg(noun, game.made.text(), dayText(game.lastMade, now));
    return QStringLiteral("Game %1 \u00b7 %2 \u00b7 %3").arg(game.code, sheets, callCountText(game.calls.size()));
}

QString dayText(const QDateTime &time, const QDateTime &now)
{
    if (!time.isValid())
        return QStringLiteral("on a day not known");
    const QDate day = time.toLocalTime().date();
    const QDate today = now.toLocalTime().date();
    if (day == today)
        return QStringLiteral("today");
    if (day == today.addDays(-1))
        return QStringLiteral("yesterday");
    return QStringLiteral("on ") + QLocale::c().toString(day, QStringLiteral("d MMM yyyy"));
}

QString dateTimeText(const QDateTime &time)
{
    return QLocale::c().toString(time.toLocalTime(), QStringLiteral("d MMM yyyy HH:mm"));
}

QString sheetsMadeText(const Game &game)
{
    return game.made.isEmpty() ? QStringLiteral("none recorded") : game.made.text();
}

QString callCountText(qsizetype count)
{
    return count == 0 ? QStringLiteral("no calls yet")
        : count == 1  ? QStringLiteral("1 call")
                      : QStringLiteral("%1 calls").arg(count);
}

QString callProgressText(const Game &game)
{
    const qsizetype count = game.calls.size();
    if (count == game.kind().callCount(game.setup))
        return QStringLiteral("All %1 called.").arg(game.kind().callNoun(count));
    return count == 1 ? QStringLiteral("1 call") : QStringLiteral("%1 calls").arg(count);
}

QString unmadeSheetNote(const Game &game, CardNumber number)
{
    if (game.isMade(number))
        return {};
    const QString noun = game.kind().sheetNoun();
    return QStringLiteral("%1 %2 was not made for game %3: its %4s are %5.")
        .arg(capitalised(noun))
        .arg(number.sheet)
        .arg(game.code, noun, game.made.text());
}

QString winnerNames(const Game &game, const QList<Winner> &winners)
{
    const QList<Pattern> patterns = game.patterns(); // the pattern found points into it
    QStringList names;
    for (const Winner &winner : winners) {
        const Pattern *pattern = patternNamed(patterns, winner.pattern);
        names << QStringLiteral("%1 %2 (%3)")
                     .arg(game.kind().cardNoun(), cardNumberText(winner.card),
                          pattern ? pattern->name : winner.pattern);
    }
    return names.join(QStringLiteral(", "));
}

QString unrecordedGameNote(const PrintedSheets &sheets, bool gameKept, const QString &why)
{
    if (!gameKept)
        return QStringLiteral("Game %1 could not be saved, so the Caller will not offer it: %2").arg(sheets.code, why);
    const GameKind &kind = kindOf(sheets.setup);
    SheetRanges printed;
    printed.add(sheets.first, sheets.first + sheets.count - 1);
    return (sheets.count == 1 ? QStringLiteral("Game %1 is saved and the Caller offers it, but its %2 %3 could not "
                                               "be recorded in it, so its %4s will be taken as not made: %5")
                              : QStringLiteral("Game %1 is saved and the Caller offers it, but its %2s %3 could not "
                                               "be recorded in it, so their %4s will be taken as not made: %5"))
        .arg(sheets.code, kind.sheetNoun(), printed.text(), kind.cardNoun(), why);
}
