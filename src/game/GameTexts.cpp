/*
 * Builds the texts shown about a saved game: the --calls summary, the Caller's headline, call
 * counts, notes on a missing pattern or unmade sheet, the winner list, and the warning when
 * printed sheets could not be recorded. Every phrase goes through QCoreApplication::translate in
 * the "GameTexts" context, and counts use %n plural forms. The functions only read the Game,
 * taking nouns such as sheet or strip from its kind.
 */
#include "game/GameTexts.h"

#include "text/QuotedText.h"

#include <QCoreApplication>
#include <QLocale>

// Only the first character is upper-cased. An empty word stays empty, because left(1) and mid(1)
// both return empty strings.
QString capitalised(const QString &word)
{
    return word.left(1).toUpper() + word.mid(1);
}

QString gameSummary(const Game &game)
{
    const qsizetype count = game.calls.size();
    const QString list = game.kind().callList(game.setup, game.calls);
    // translate fills %n from count and picks the plural form; arg then puts the list in %1.
    const QString calls = count == 0
        ? QCoreApplication::translate("GameTexts", "No calls yet.")
        : QCoreApplication::translate("GameTexts", "%n calls: %1", nullptr, int(count)).arg(list);
    const Pattern pattern = game.currentPattern();
    // The note gets its own line only when there is one, so a game whose pattern is still present
    // prints three lines.
    QString gone = gonePatternNote(game);
    if (!gone.isEmpty())
        gone += u'\n';
    //: %2 is the pattern as shown, %3 its name on the command line.
    return QCoreApplication::translate("GameTexts", "Game %1\nPattern %2 (%3)")
               .arg(game.code, pattern.name, pattern.cliName)
        + u'\n' + gone + calls + u'\n';
}

QString gonePatternNote(const Game &game)
{
    const QList<Pattern> patterns = game.patterns(); // the pattern found points into it
    // A game in stage play never gets the note. Otherwise the note appears when patternNamed finds
    // nothing under game.pattern.
    if (game.stagePlay || patternNamed(patterns, game.pattern))
        return {};
    return QCoreApplication::translate(
               "GameTexts",
               "Game %1 is played for the pattern \"%2\", which is no longer among the patterns: "
               "it goes on with %3.")
        .arg(game.code, quotable(game.pattern), game.currentPattern().name);
}

QString gameHeadline(const Game &game, const QDateTime &now)
{
    const GameKind &kind = game.kind();
    // A sheetCount of 1 picks the singular noun, as in "sheet 7 printed today"; more gives "sheets
    // 1-5 printed today".
    const QString noun = game.made.sheetCount() == 1 ? kind.sheetNoun() : kind.sheetsNoun();
    const QString sheets = game.made.isEmpty()
        //: %1 is "sheets" or "strips".
        ? QCoreApplication::translate("GameTexts", "no %1 recorded").arg(kind.sheetsNoun())
        //: %1 is "sheet", "sheets", "strip" or "strips", %2 their numbers (1-10), %3 when ("today", "on 3 May 2026").
        : QCoreApplication::translate("GameTexts", "%1 %2 printed %3")
              .arg(noun, game.made.text(), dayText(game.lastMade, now));
    return QCoreApplication::translate("GameTexts", "Game %1 \u00b7 %2 \u00b7 %3")
        .arg(game.code, sheets, callCountText(game.calls.size()));
}

QString dayText(const QDateTime &time, const QDateTime &now)
{
    // An invalid time, such as an unknown last print, gives a phrase instead of a date.
    if (!time.isValid())
        return QCoreApplication::translate("GameTexts", "on a day not known");
    // Both times are converted to local time before their dates are compared. A print at 23:30
    // local time therefore counts as today until local midnight, whatever zone `time` was stored
    // in.
    const QDate day = time.toLocalTime().date();
    const QDate today = now.toLocalTime().date();
    if (day == today)
        return QCoreApplication::translate("GameTexts", "today");
    // addDays(-1) crosses month and year ends: on 1 Jan, the day before is 31 Dec.
    if (day == today.addDays(-1))
        return QCoreApplication::translate("GameTexts", "yesterday");
    //: %1 is a date, as in "3 May 2026".
    return QCoreApplication::translate("GameTexts", "on %1").arg(QLocale().toString(day, QLocale::ShortFormat));
}

QString dateTimeText(const QDateTime &time)
{
    return QLocale().toString(time.toLocalTime(), QLocale::ShortFormat);
}

QString sheetsMadeText(const Game &game)
{
    return game.made.isEmpty() ? QCoreApplication::translate("GameTexts", "none recorded") : game.made.text();
}

namespace {

// "1 call", "0 calls": the hall display counts from nothing.
QString calledText(qsizetype count)
{
    return QCoreApplication::translate("GameTexts", "%n calls", nullptr, int(count));
}

} // namespace

QString callCountText(qsizetype count)
{
    // Zero is written in words here, whereas callProgressText says "0 calls".
    return count == 0 ? QCoreApplication::translate("GameTexts", "no calls yet") : calledText(count);
}

QString callProgressText(const Game &game)
{
    const qsizetype count = game.calls.size();
    // The count equals the kind's callCount only once every call is made. The noun is then asked
    // for with that count, so its plural fits.
    if (count == game.kind().callCount(game.setup))
        //: %1 is what the calls are: "numbers", "words" or "pictures".
        return QCoreApplication::translate("GameTexts", "All %1 called.").arg(game.kind().callNoun(count));
    return calledText(count);
}

QString unmadeSheetNote(const Game &game, CardNumber number)
{
    // When isMade holds, the empty result adds nothing to a message.
    if (game.isMade(number))
        return {};
    const GameKind &kind = game.kind();
    //: %1 is "Sheet" or "Strip", %4 "sheets" or "strips".
    return QCoreApplication::translate("GameTexts", "%1 %2 was not made for game %3: its %4 are %5.")
        .arg(capitalised(kind.sheetNoun()))
        .arg(number.sheet)
        .arg(game.code, kind.sheetsNoun(), game.made.text());
}

QString winnerNames(const Game &game, const QList<Winner> &winners)
{
    const QList<Pattern> patterns = game.patterns(); // the pattern found points into it
    QStringList names;
    for (const Winner &winner : winners) {
        // A winner whose pattern is no longer found is shown by its stored pattern name.
        const Pattern *pattern = patternNamed(patterns, winner.pattern);
        //: A winner: %1 is "card" or "ticket", %2 its number, %3 the pattern.
        names << QCoreApplication::translate("GameTexts", "%1 %2 (%3)")
                     .arg(game.kind().cardNoun(), cardNumberText(winner.card),
                          pattern ? pattern->name : winner.pattern);
    }
    return names.join(QStringLiteral(", "));
}

QString unrecordedGameNote(const PrintedSheets &sheets, bool gameKept, const QString &why)
{
    // When the game itself was not kept, the sheets are not mentioned: only the save failure is
    // reported.
    if (!gameKept)
        return QCoreApplication::translate("GameTexts",
                                           "Game %1 could not be saved, so the Caller will not offer it: %2")
            .arg(sheets.code, why);
    const GameKind &kind = kindOf(sheets.setup);
    // A SheetRanges holding just the printed block provides the text. First 41 with count 5 gives
    // "41-45"; count 1 gives "41".
    SheetRanges printed;
    printed.add(sheets.first, sheets.first + sheets.count - 1);
    //: %2 is "sheet" or "strip", %3 its number, %4 "cards" or "tickets".
    return (sheets.count == 1
                ? QCoreApplication::translate("GameTexts",
                                              "Game %1 is saved and the Caller offers it, but its %2 %3 could "
                                              "not be recorded in it, so its %4 will be taken as not "
                                              "made: %5")
                      .arg(sheets.code, kind.sheetNoun(), printed.text(), kind.cardsNoun(), why)
                //: %2 is "sheets" or "strips", %3 their numbers, %4 "cards" or "tickets".
                : QCoreApplication::translate("GameTexts",
                                              "Game %1 is saved and the Caller offers it, but its %2 %3 could "
                                              "not be recorded in it, so their %4 will be taken as not "
                                              "made: %5")
                      .arg(sheets.code, kind.sheetsNoun(), printed.text(), kind.cardsNoun(), why));
}
