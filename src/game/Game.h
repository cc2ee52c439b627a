#pragma once
// A game as the Caller plays it and its file keeps it: the code and setup that deal its cards, the sheets made
// of it, the calls with their times, the pattern or the stages played, and the winners confirmed.

#include "cards/GameKind.h"
#include "cards/OwnPatterns.h"
#include "game/SheetRanges.h"

#include <QDateTime>
#include <QList>
#include <QString>

// A card confirmed as a winner.
struct Winner {
    CardNumber card;
    QString pattern;     // the command-line name of the pattern or stage it won
    int atCall = 0;      // how many calls were made when it was complete
    QDateTime confirmed; // when the caller confirmed it
    bool operator==(const Winner &) const = default;
};

// A card dealt to a player's phone from a sheet never printed, with the player's name as the phone gave it.
struct PhoneCard {
    CardNumber card;
    QString name;
    bool operator==(const PhoneCard &) const = default;
};

struct Game {
    QString code;
    GameSetup setup;
    // The random secret its cards' check codes come from, made with the game and never changed; none in a game
    // made before check codes, whose cards have none.
    QByteArray secret;
    SheetRanges made; // the sheets exported or printed; none when not known (a game kept before they were)
    // The cards dealt to phones, in the order dealt: from the last sheet down, on sheets never printed. They
    // count as made, so a claim of one is checked as a printed card's is.
    QList<PhoneCard> phoneCards;
    QDateTime firstMade;
    QDateTime lastMade;
    // The pattern played without stages, by its command-line name. Kept as its file names it when it is none of
    // patterns() (an own pattern gone with the settings): currentPattern() is the first then.
    QString pattern = QStringLiteral("line");
    QList<int> calls;           // in the order called
    QList<QDateTime> callTimes; // the time of each call; invalid or missing where not known
    bool stagePlay = false;     // the stages played one after another on the same calls
    int stage = 0;              // the stage played, in kind().stages(setup)
    QList<Winner> winners;
    QDateTime changed; // when it was last saved: the newest game is the one printed or played last
    // The own patterns it is played for or was won with, as its file keeps them: the game plays on where the
    // settings lack them (lost, or the game copied to another computer).
    QList<OwnPattern> ownPatterns;

    bool operator==(const Game &) const = default;

    const GameKind &kind() const { return kindOf(setup); }
    // The kind's patterns and the own ones for its cards (its own copies first, then the settings' of other
    // names): every place that offers or reads a pattern asks here.
    QList<Pattern> patterns() const;
    // The own patterns among patterns() that it is played for or was won with: what its file keeps.
    QList<OwnPattern> ownPatternsPlayed() const;
    // The stage's pattern with stage play, else the pattern chosen; the game's first when its name is none of them.
    Pattern currentPattern() const;

    // Draws the next call from the system's secure random source, made at `now`; false when every call is made.
    bool callNext(const QDateTime &now);
    // The winners confirmed that need the last call: without it their card no longer wins, or it won only at a
    // later call than those left.
    QList<Winner> winnersNeedingLastCall() const;
    // Takes back the last call, and the winners that needed it; false when nothing was called.
    bool undoLastCall();
    // Sheets first to first + count - 1 made at `now`.
    void recordMade(int first, int count, const QDateTime &now);
    // Whether `card` stands on a sheet made, or was dealt to a phone; true of every card when nothing is known of
    // the sheets made.
    bool isMade(CardNumber card) const;
    bool isPhoneCard(CardNumber card) const;
    // Deals up to `count` cards to the phone of `name`: the cards of the highest sheets neither made nor dealt
    // already, from LastGameSheet down. The cards dealt; fewer (or none) when no such sheet is left.
    QList<CardNumber> dealToPhone(int count, const QString &name);
    // `card` confirmed at `now` as winning the current pattern, complete at call `atCall`.
    void recordWinner(CardNumber card, int atCall, const QDateTime &now);
    // Stage play moves on to the next stage; false at the last one.
    bool nextStage();
    // True when `card` is recorded as a winner of the pattern or stage named `pattern`.
    bool hasWinner(CardNumber card, const QString &pattern) const;
};

// A new game of `code` dealt with `setup`, for its kind's first pattern, played as its kind is usually played:
// 90-ball in stages.
Game newGame(const QString &code, const GameSetup &setup);
