#pragma once
// The game in play: the one game called this evening, which every view follows (the Caller's window, the hall
// display, the players' phones through the room server). It makes every change to the game (calls, undo, the
// pattern and the stages, automatic calling, the claims and their verdicts, the winners), keeps the game's file
// after every change and holds its one-writer lock; a game another program plays is only followed, read-only.
// Every change is told by its own signal, then by changed(), each with a sequence number that only grows: a
// view that missed one asks for the whole state (game(), claims(), verdictOf(), sequence()). No window: Qt Core.

#include "cards/CardCheck.h"
#include "game/Game.h"

#include <QDateTime>
#include <QObject>
#include <QTimer>

#include <functional>
#include <memory>
#include <optional>

class GameOwnership;
class GameWatch;

// A card or ticket claimed as a winner of the pattern or stage played.
struct Claim {
    int id = 0; // in order of arrival, from 1 in each game
    CardNumber card;
    QString pattern; // the command-line name of the pattern or stage claimed
    QString from;    // empty when typed in the Caller; otherwise the room's own name for the phone that sent it
    bool operator==(const Claim &) const = default;
};

// Where a claim stands. Wins, NotYet and NotMade are open: the caller has yet to confirm or reject it.
enum class ClaimState { Wins, NotYet, NotMade, Confirmed, Rejected };

// A claim checked against the calls made: what the Caller shows of it and the room is told.
struct Verdict {
    Claim claim;
    ClaimState state = ClaimState::NotYet;
    Card card;
    CardCheck check;
    // "Card 12-3: Wins with Any line ...", "Card 12-3: Does not win yet ...", or why a card of a sheet never
    // made cannot win; a confirmed one says so on a line of its own.
    QString text;
    // Given again because a call, an undo or a change of the file changed it, not by the claim or the caller.
    bool rechecked = false;

    bool open() const { return state != ClaimState::Confirmed && state != ClaimState::Rejected; }
};

// What the room is told of a verdict: "Card 3-1 wins One line." once confirmed, the check's own words for a
// claim that loses, and nothing while a win waits for the caller (the room sees "Checking card 3-1").
QString roomVerdict(const Game &game, const Verdict &verdict);

class GamePlay : public QObject
{
    Q_OBJECT
public:
    // `clock` tells the time of every call, save and winner.
    explicit GamePlay(std::function<QDateTime()> clock, QObject *parent = nullptr);
    ~GamePlay() override;

    // Takes `game` on: plays it, or follows it while another program plays it. A new game is kept at once.
    void play(const Game &game);

    const Game &game() const { return current; }
    qint64 sequence() const { return changes; }
    // False while another program plays the game and this one only follows it.
    bool owned() const { return ownership != nullptr; }
    // The open claims, in order of arrival.
    QList<Claim> claims() const;
    // `card` checked against the calls for the pattern or stage played now, claimed or not.
    Verdict check(CardNumber card) const;
    // The latest verdict on the claim `id` of this game, open or not.
    std::optional<Verdict> verdictOf(int id) const;
    // The claim the room is shown: the one last claimed, confirmed or rejected since the last call or undo; 0
    // when none is.
    int roomClaim() const { return shownClaim; }
    // What the Caller's status line says: followed, taken over, or not saved (then `statusIsProblem`).
    QString status() const { return statusText; }
    bool statusIsProblem() const { return statusProblem; }

    bool automatic() const { return automaticOn; }
    // True while automatic calling is on but held, for a claim or by the caller.
    bool paused() const { return automaticOn && isPaused; }
    bool pausedForClaim() const { return paused() && heldForClaim; }
    int intervalSeconds() const { return timer.interval() / 1000; }

public slots:
    // False when the game is followed or every call is made (automatic calling then stops).
    bool callNext();
    // Takes back the last call and the winners that needed it (a view asks first when winnersNeedingLastCall()
    // is not empty).
    bool undoLastCall();
    void choosePattern(const QString &cliName);
    void setStagePlay(bool on);
    // Stage play moves on to the next stage; false at the last one.
    bool nextStage();
    void setAutomatic(bool on);
    void setIntervalSeconds(int seconds);
    // Holds automatic calling, or lets it go on.
    void togglePause();
    // A player called out: automatic calling holds until the caller lets it go on.
    void pauseForClaim();
    // `card` claims the pattern or stage played, from the Caller (`from` empty) or a phone. It pauses automatic
    // calling and is checked at once. A card has one open claim a stage: claimed again, that one is checked again.
    // The claim's id.
    int claim(CardNumber card, const QString &from = {});
    // Deals up to `count` cards of sheets never printed to the phone of player `name` and keeps them in the
    // game's file; none when the game is followed or no such sheet is left.
    QList<CardNumber> dealToPhone(int count, const QString &name);
    // The caller's decision on the open claim `id`; false when it is not open, or not a win to confirm.
    bool confirm(int id);
    bool reject(int id);
    // The user's own patterns changed: the game offers them at once.
    void ownPatternsChanged();

signals:
    void called(qint64 sequence, int call);
    // `call` was taken back.
    void undone(qint64 sequence, int call);
    // The pattern, stage play or stage, or the patterns offered.
    void playChanged(qint64 sequence);
    // A new claim, in order of arrival (a card claimed again while its claim is open gets a verdict alone).
    void claimed(qint64 sequence, const Claim &claim);
    // A claim's verdict, for the claim it belongs to (its `from` says whose): given when it is claimed,
    // confirmed or rejected, and again (`rechecked`) when a call, an undo or the file changed where it stands.
    void verdictGiven(qint64 sequence, const Verdict &verdict);
    void winnerConfirmed(qint64 sequence, const Claim &claim, const Winner &winner);
    // Another game, or the same one read again from its file.
    void gameReplaced(qint64 sequence);
    // After every change above.
    void changed(qint64 sequence);
    // Automatic calling turned on or off, paused or let go.
    void callingChanged();
    void statusChanged();
    // Something the user is told once in a message: a game whose calls are not kept, a game saved in place, a
    // pattern gone.
    void told(const QString &message);

private:
    void fileChanged();
    void tellPlayChanged();               // the pattern, the stages or the patterns offered changed
    qsizetype indexOfClaim(int id) const; // in verdicts; -1 when no claim has it
    void keep();                          // saves the game after a change
    void recheck();                       // every claim after a call, an undo or a new reading
    Verdict checked(const Claim &claim) const;
    qint64 nextSequence() { return ++changes; }
    void setStatus(const QString &text, bool problem = false);
    void setPaused(bool on, bool forClaim);

    std::function<QDateTime()> now;
    Game current;
    std::unique_ptr<GameOwnership> ownership;
    GameWatch *watch = nullptr;
    qint64 changes = 0;
    QList<Verdict> verdicts; // every claim of this game, in order of arrival
    int shownClaim = 0;
    QString statusText;
    bool statusProblem = false;
    bool toldSavedInPlace = false; // a read-only games folder is said once, not at every call
    bool toldNotSaved = false;     // a game that cannot be saved is said once, then shown in red
    QTimer timer;
    bool automaticOn = false;
    bool isPaused = false;
    bool heldForClaim = false;
};
