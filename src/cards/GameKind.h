#pragma once
// The kinds of game (75-ball, 90-ball, own words, own pictures) as one table of what differs between them:
// their calls and how a call is written and spoken, how a sheet of cards or a strip of tickets is dealt,
// the grid, the patterns. Everything above this folder asks the kind and never which kind it is.
// A call is a whole number from 1 to callCount(): the number itself for numbers, the entry's place in the
// list for words and pictures.

#include "cards/Card.h"
#include "cards/GameSetup.h"
#include "cards/Patterns.h"

#include <QList>
#include <QString>

#include <memory>

// One row of the board that shows every call of a game: its label ("B", or none) and its calls.
struct BoardRow {
    QString label;
    QList<int> calls;
};

// Where a kind's calls come from: numbers of its own, or the game's list of words or folder of pictures.
enum class EntrySource { Numbers, WordList, PictureFolder };

// Deals a game's sheets 1, 2, 3 ... in order, each the same on every run.
class SheetDealer
{
public:
    virtual ~SheetDealer() = default;
    virtual QList<Card> nextSheet() = 0;
    // The next sheet passed over: what a dealer does to reach a later sheet, where it may skip work.
    virtual void skipSheet() { nextSheet(); }
};

class GameKind
{
public:
    virtual ~GameKind() = default;

    // "Numbers 1-75", as the user picks it.
    virtual QString name() const = 0;
    // "75": how the game file and the command line name it.
    virtual QString id() const = 0;

    virtual int callCount(const GameSetup &setup) const = 0;
    // "B12", "42", "banana split": a call in lists, on the board and on the command line.
    virtual QString callText(const GameSetup &setup, int call) const = 0;
    // "B 12": the latest call, shown large.
    virtual QString callShown(const GameSetup &setup, int call) const { return callText(setup, call); }
    // "12": a call as a card's cell shows it.
    virtual QString cellText(const GameSetup &setup, int call) const { return callText(setup, call); }
    // What the voice says.
    virtual QString callSpoken(const GameSetup &setup, int call) const { return callShown(setup, call); }
    // "number", "numbers": what a call is called in a sentence.
    virtual QString callNoun(qsizetype count) const = 0;
    // The calls in order, as --calls prints them and --called reads them back.
    virtual QString callList(const GameSetup &setup, const QList<int> &calls) const;
    // The calls in order as the Caller and the hall display show them: for reading, not for typing back.
    virtual QString callsShown(const GameSetup &setup, const QList<int> &calls) const { return callList(setup, calls); }
    // Reads calls as a user types them; on a text that is none, false and `error` names the first bad one.
    // A call given twice is an error too.
    virtual bool readCalls(const GameSetup &setup, const QString &text, QList<int> *calls, QString *error) const = 0;
    // True when the game file keeps calls as callList() writes them ("B12 I22"); otherwise it keeps their
    // numbers, as a list's entries may hold commas and spaces.
    virtual bool callsKeptAsText() const { return false; }

    // Every call of the game as the board lays them out.
    virtual QList<BoardRow> board(const GameSetup &setup) const = 0;

    // "card" or "ticket", "cards" or "tickets"; "sheet" or "strip", "sheets" or "strips": translated, to be
    // slotted into sentences.
    virtual QString cardNoun() const;
    virtual QString cardsNoun() const;
    virtual QString sheetNoun() const;
    virtual QString sheetsNoun() const;
    virtual Grid grid(const GameSetup &setup) const = 0;
    // "BINGO" over a card's columns, or nothing.
    virtual QString columnLetters(const GameSetup &setup) const = 0;
    // Cards on a sheet (a sheet is what one number counts: a page of cards, or a strip of tickets).
    virtual int cardsPerSheet(const GameSetup &setup) const = 0;
    // Sheets on a printed page.
    virtual int sheetsPerPage(const GameSetup &) const { return 1; }
    // What a user may choose when starting a game of this kind: the card sizes (5 for 5x5; none when the grid
    // is fixed), the cards or strips on a page, whether the free centre of an odd size may be left out.
    virtual QList<int> gridSizes() const { return {}; }
    virtual QList<int> perPageChoices() const { return {1}; }
    virtual bool freeCentreOptional() const { return false; }
    virtual EntrySource entrySource() const { return EntrySource::Numbers; }
    virtual std::unique_ptr<SheetDealer> dealer(const QString &code, const GameSetup &setup) const = 0;

    virtual QList<Pattern> patterns(const GameSetup &setup) const = 0;
    // The patterns a game is played for one after another on the same calls (line, two lines, full house).
    virtual QStringList stages(const GameSetup &setup) const = 0;

    // "12-3" as typed by a user, for a game of this setup; on a typing that is none, sheet 0 and `error`
    // says why.
    CardNumber readCardNumber(const GameSetup &setup, const QString &typed, QString *error) const;
};

const GameKind &gameKind(GameKindId id);
inline const GameKind &kindOf(const GameSetup &setup)
{
    return gameKind(setup.kind);
}
// Every kind, in the order the user is offered them.
QList<GameKindId> gameKinds();
// The kind named `id` ("75", "words"), ignoring letter case; false when there is none.
bool gameKindNamed(const QString &id, GameKindId *kind);

// The cards or strips on a page a new game of `kind` gets: four cards, the classic sheet, where it offers them;
// else the fewest, the largest print.
int perPageDefault(const GameKind &kind);

// Card `number` of the game, dealt after every card before it.
Card gameCard(const QString &code, const GameSetup &setup, CardNumber number);

// A call not made yet, each equally likely, drawn from the system's secure random source; 0 when every
// call of the game is made.
int drawCall(const QList<int> &calls, int callCount);
