/*
 * Carries out a game's play rules. A game's patterns are the kind's patterns plus own patterns,
 * and the game's stored copies override the settings' patterns of the same name, compared without
 * case. Calls and their times grow and shrink together. Made sheets and phone cards decide which
 * cards count as made. Winners are recorded under the current pattern and rechecked when a call is
 * taken back.
 */
#include "game/Game.h"

#include "cards/CardCheck.h"
#include "prefs/PrefModule.h"

#include <algorithm>

namespace {

// The game's own copies, then the settings' patterns of other names.
QList<OwnPattern> ownPatternsKnown(const Game &game)
{
    QList<OwnPattern> own = game.ownPatterns;
    const QStringList kept = ownPatternNames(own);
    // A pattern from the settings is added only when no copy kept by the game has its name,
    // compared without case.
    for (const OwnPattern &pattern : prefModule.ownPatterns)
        if (!kept.contains(pattern.name, Qt::CaseInsensitive))
            own << pattern;
    return own;
}

} // namespace

QList<Pattern> Game::patterns() const
{
    return withOwnPatterns(kind().patterns(setup), kind().grid(setup), ownPatternsKnown(*this));
}

QList<OwnPattern> Game::ownPatternsPlayed() const
{
    // Only the name in pattern and the winners' pattern names count as played.
    QStringList played{pattern};
    for (const Winner &winner : winners)
        played << winner.pattern;
    QList<OwnPattern> own;
    for (const OwnPattern &each : ownPatternsKnown(*this))
        if (played.contains(each.name, Qt::CaseInsensitive))
            own << each;
    return own;
}

Pattern Game::currentPattern() const
{
    const QList<Pattern> all = patterns();
    const QStringList stages = kind().stages(setup);
    // An index outside the stages falls back to the plain pattern.
    const QString name = stagePlay && stage >= 0 && stage < stages.size() ? stages[stage] : pattern;
    const Pattern *named = patternNamed(all, name);
    return named ? *named : all.front();
}

bool Game::callNext(const QDateTime &now)
{
    const int call = drawCall(calls, kind().callCount(setup));
    // A 0 from drawCall means no call is left, and nothing changes.
    if (call == 0)
        return false;
    // Pads the times with invalid ones, or cuts them, so that the new time lands at the same index
    // as its call.
    callTimes.resize(calls.size()); // a list set without its times gets unknown ones
    calls << call;
    callTimes << now;
    return true;
}

QList<Winner> Game::winnersNeedingLastCall() const
{
    if (calls.isEmpty())
        return {};
    // The calls made before the last one.
    const QList<int> left = calls.first(calls.size() - 1);
    const QList<Pattern> all = patterns(); // the pattern found points into it
    QList<Winner> needing;
    for (const Winner &winner : winners) {
        // A pattern no longer known cannot be checked: its winner's own call decides.
        const Pattern *pattern = patternNamed(all, winner.pattern);
        // For example, with 10 calls a winner at call 10 is complete only with the last call and
        // is lost when it is taken back. A winner at call 7 is lost only if its card fails the
        // check on the 9 calls left.
        if (winner.atCall > left.size()
            || (pattern && !checkCard(gameCard(code, setup, winner.card), left, *pattern).wins))
            needing << winner;
    }
    return needing;
}

bool Game::undoLastCall()
{
    if (calls.isEmpty())
        return false;
    // This must be worked out before removeLast(), because winnersNeedingLastCall() reads the
    // calls as they are now.
    const QList<Winner> lost = winnersNeedingLastCall();
    winners.removeIf([&](const Winner &winner) { return lost.contains(winner); });
    calls.removeLast();
    // The times are only ever shortened, so a list already shorter than the calls stays as it is.
    callTimes.resize(std::min(callTimes.size(), calls.size()));
    return true;
}

void Game::recordMade(int first, int count, const QDateTime &now)
{
    // The range is inclusive: first 5 with count 3 adds sheets 5 to 7.
    made.add(first, first + count - 1);
    if (!firstMade.isValid())
        firstMade = now;
    lastMade = now;
}

bool Game::isMade(CardNumber card) const
{
    // An empty made set stands for sheets not known, so every card counts as made.
    return made.isEmpty() || made.contains(card.sheet) || isPhoneCard(card);
}

bool Game::isPhoneCard(CardNumber card) const
{
    return std::any_of(phoneCards.cbegin(), phoneCards.cend(),
                       [card](const PhoneCard &dealt) { return dealt.card == card; });
}

QList<CardNumber> Game::dealToPhone(int count, const QString &name)
{
    const int perSheet = kind().cardsPerSheet(setup);
    QList<CardNumber> dealt;
    // Phone cards are dealt from the top down, so the first dealt sheet below them is found from the lowest.
    int sheet = LastGameSheet;
    for (const PhoneCard &phone : phoneCards)
        sheet = std::min(sheet, phone.card.sheet);
    for (; sheet >= 1 && dealt.size() < count; --sheet) {
        if (made.contains(sheet))
            continue;
        for (int card = 1; card <= perSheet && dealt.size() < count; ++card) {
            const CardNumber number{sheet, card};
            if (!isPhoneCard(number))
                dealt << number;
        }
    }
    // The new cards are added only after the search, and each number appears in dealt once.
    for (const CardNumber number : dealt)
        phoneCards << PhoneCard{number, name};
    return dealt;
}

void Game::recordWinner(CardNumber card, int atCall, const QDateTime &now)
{
    // The winner is stored under the current pattern's command-line name, which is the name
    // hasWinner() later compares against.
    winners << Winner{card, currentPattern().cliName, atCall, now};
}

bool Game::nextStage()
{
    if (stage + 1 >= kind().stages(setup).size())
        return false;
    ++stage;
    return true;
}

bool Game::hasWinner(CardNumber card, const QString &pattern) const
{
    return std::any_of(winners.cbegin(), winners.cend(), [&](const Winner &winner) {
        return winner.card == card && winner.pattern.compare(pattern, Qt::CaseInsensitive) == 0;
    });
}

Game newGame(const QString &code, const GameSetup &setup)
{
    Game game;
    game.code = code;
    game.setup = setup;
    // The setup must be set first, because patterns() depends on it.
    game.pattern = game.patterns().front().cliName;
    // The one place that knows which kinds are played in stages unless the caller chooses otherwise.
    game.stagePlay = setup.kind == GameKindId::Numbers90;
    return game;
}
