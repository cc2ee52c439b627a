/*
 * Logs, for tests, what a GamePlay tells its views. The constructor connects to the play's
 * signals. Most signals append one text line to lines and that signal's sequence number to
 * sequences. changed() adds its number to sequences and changes but writes no line, and told()
 * messages go to told alone. savedFirstLineGame builds a game whose calls are exactly card 1-1's
 * top row and saves it, so a test can load it.
 */
#include "PlayLog.h"

#include "game/GameLibrary.h"

#include <QDir>

namespace {

// Gives each ClaimState its enumerator's name for log lines; the empty string after the switch is
// reached only for a value outside the five listed.
QString stateName(ClaimState state)
{
    switch (state) {
    case ClaimState::Wins:
        return QStringLiteral("Wins");
    case ClaimState::NotYet:
        return QStringLiteral("NotYet");
    case ClaimState::NotMade:
        return QStringLiteral("NotMade");
    case ClaimState::Confirmed:
        return QStringLiteral("Confirmed");
    case ClaimState::Rejected:
        return QStringLiteral("Rejected");
    }
    return {};
}

} // namespace

// The log is a child of the play, so it is deleted with it; the tests create it with new and rely
// on that.
PlayLog::PlayLog(GamePlay *play) : QObject(play)
{
    // lines and sequences grow together here; the changed() handler below adds to sequences alone,
    // so sequences can be longer than lines.
    auto add = [this](qint64 sequence, const QString &line) {
        sequences << sequence;
        lines << line;
    };
    // The int argument of called and undone is dropped; only the sequence is logged.
    connect(play, &GamePlay::called, this, [add](qint64 sequence, int) { add(sequence, QStringLiteral("called")); });
    connect(play, &GamePlay::undone, this, [add](qint64 sequence, int) { add(sequence, QStringLiteral("undone")); });
    connect(play, &GamePlay::playChanged, this, [add](qint64 sequence) { add(sequence, QStringLiteral("play")); });
    connect(play, &GamePlay::gameReplaced, this, [add](qint64 sequence) { add(sequence, QStringLiteral("replaced")); });
    // Example: claim id 1 on card 1-1 for pattern line with an empty from gives "claimed 1 1-1
    // line"; a non-empty from appends " from " and that text.
    connect(play, &GamePlay::claimed, this, [add](qint64 sequence, const Claim &claim) {
        add(sequence,
            QStringLiteral("claimed %1 %2 %3%4")
                .arg(claim.id)
                .arg(cardNumberText(claim.card), claim.pattern,
                     claim.from.isEmpty() ? QString() : QStringLiteral(" from ") + claim.from));
    });
    // rechecked appends " again", as when an undo or a replaced game changes a verdict already
    // given.
    connect(play, &GamePlay::verdictGiven, this, [add](qint64 sequence, const Verdict &verdict) {
        add(sequence,
            QStringLiteral("verdict %1 %2%3")
                .arg(verdict.claim.id)
                .arg(stateName(verdict.state), verdict.rechecked ? QStringLiteral(" again") : QString()));
    });
    // The Claim argument is ignored; e.g. a win on card 1-1 by line at call 5 logs "winner 1-1
    // line at 5".
    connect(play, &GamePlay::winnerConfirmed, this, [add](qint64 sequence, const Claim &, const Winner &winner) {
        add(sequence,
            QStringLiteral("winner %1 %2 at %3").arg(cardNumberText(winner.card), winner.pattern).arg(winner.atCall));
    });
    // Kept in both lists so tests can check that every line's number and every changed() number
    // never fall, and that changed() numbers strictly rise.
    connect(play, &GamePlay::changed, this, [this](qint64 sequence) {
        sequences << sequence;
        changes << sequence;
    });
    // told messages carry no sequence number, so they stay out of sequences.
    connect(play, &GamePlay::told, this, [this](const QString &message) { told << message; });
}

Game savedFirstLineGame()
{
    Game game = newGame(PlayCode, GameSetup());
    const Card card = gameCard(game.code, game.setup, {1, 1});
    // Row 0 in column order, so the row completes on the last of these calls; the evening tests
    // expect that win at call 5.
    for (int column = 0; column < card.grid.columns; ++column)
        game.calls << card.at(column, 0);
    game.recordMade(1, 10, QDateTime(QDate(2026, 12, 13), QTime(14, 0)));
    QDir().mkpath(gamesFolder());
    saveGame(savedGamePath(game.code), game);
    return game;
}
