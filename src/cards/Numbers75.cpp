// 75-ball bingo: cards of five columns under B-I-N-G-O, each column's numbers from its own fifteen, the
// centre free, four cards a sheet. Calls are the numbers 1 to 75, written with their column's letter.

#include "cards/Dealing.h"
#include "cards/GameDealer.h"
#include "cards/GameKind.h"
#include "text/QuotedText.h"

#include <QCoreApplication>
#include <QRegularExpression>

namespace {

constexpr int NumbersInGame = 75;
const QString Letters = QStringLiteral("BINGO");

// Callers pass 1 to 75: (number - 1) / 15 picks the column, so 15 gives 14 / 15 = 0, B, and 40
// gives 39 / 15 = 2, N.
QChar letterOf(int number)
{
    return Letters[(number - 1) / 15];
}

// Deals the game's cards in the order they were always dealt, `perPage` of them to a sheet.
class Numbers75Dealer final : public SheetDealer
{
public:
    // perPage is copied here, so every sheet this dealer gives has the card count the setup had
    // when it was made.
    Numbers75Dealer(const QString &code, const GameSetup &setup) : dealer(code), perPage(setup.perPage) {}

    // Sheet n is cards (n - 1) * perPage + 1 to n * perPage of the game: with four a page, sheet 3
    // holds cards 9 to 12.
    QList<Card> nextSheet() override
    {
        QList<Card> cards;
        for (int card = 0; card < perPage; ++card)
            cards << gridCard(dealer.nextCard());
        return cards;
    }
    // Draws the same number of cards as nextSheet() but skips turning them into cards, so the
    // sheet after a skipped one is still the same.
    void skipSheet() override
    {
        for (int card = 0; card < perPage; ++card)
            dealer.nextCard();
    }

private:
    GameDealer dealer;
    int perPage;
};

class Numbers75 final : public GameKind
{
public:
    QString name() const override { return QCoreApplication::translate("GameKind", "Numbers 1-75"); }
    QString id() const override { return QStringLiteral("75"); }
    int callCount(const GameSetup &) const override { return NumbersInGame; }
    // 12 gives "B12", 75 gives "O75"; callShown() puts a space between them for the large display.
    QString callText(const GameSetup &, int call) const override { return letterOf(call) + QString::number(call); }
    QString callShown(const GameSetup &, int call) const override
    {
        return letterOf(call) + u' ' + QString::number(call);
    }
    QString cellText(const GameSetup &, int call) const override { return QString::number(call); }
    QString callNoun(qsizetype count) const override
    {
        return count == 1 ? QCoreApplication::translate("GameKind", "number")
                          : QCoreApplication::translate("GameKind", "numbers");
    }

    // Runs in two passes: first joins a letter typed apart from its number, then splits on commas
    // and spaces and checks each word in turn. It stops at the first bad word without touching
    // *calls. An empty or blank text gives true and no calls.
    bool readCalls(const GameSetup &setup, const QString &text, QList<int> *calls, QString *error) const override
    {
        static const QRegularExpression separators(QStringLiteral("[,\\s]+"));
        // "N 40", as the Caller shows a call, is one call.
        static const QRegularExpression spacedLetter(QStringLiteral("(^|[,\\s])([BINGObingo])\\s+(?=[0-9])"));
        // At most nine digits, so toInt() never leaves int's range and 0 or 100 reach the range
        // check and are not turned away as bad form.
        static const QRegularExpression form(QStringLiteral("^([BINGObingo]?)([0-9]{1,9})$"));
        QString joined = text;
        joined.replace(spacedLetter, QStringLiteral("\\1\\2"));
        QList<int> read;
        for (const QString &word : joined.split(separators, Qt::SkipEmptyParts)) {
            const QRegularExpressionMatch match = form.match(word);
            const int number = match.hasMatch() ? match.captured(2).toInt() : 0;
            const QString letter = match.captured(1).toUpper();
            if (!match.hasMatch())
                *error = QCoreApplication::translate("GameKind",
                                                     "\"%1\" is not a bingo number: write a number from 1 to "
                                                     "75, with or without its letter, as in B12 or 12.")
                             .arg(quotable(word));
            else if (number < 1 || number > NumbersInGame)
                *error =
                    QCoreApplication::translate("GameKind", "\"%1\" is not a bingo number: numbers run from 1 to 75.")
                        .arg(quotable(word));
            else if (!letter.isEmpty() && letter[0] != letterOf(number))
                *error = QCoreApplication::translate("GameKind", "\"%1\" has the wrong letter: %2 is %3.")
                             .arg(quotable(word), QString::number(number), callText(setup, number));
            else if (read.contains(number))
                *error = QCoreApplication::translate("GameKind", "%1 is called twice.").arg(callText(setup, number));
            else {
                read << number;
                continue;
            }
            // Only an error branch gets here; a good word leaves the loop body through continue.
            return false;
        }
        *calls = read;
        return true;
    }

    // Letters are never part of a word's own text, so "B12 I22" can be split on spaces and read
    // back by readCalls().
    bool callsKeptAsText() const override { return true; }

    QList<BoardRow> board(const GameSetup &) const override
    {
        QList<BoardRow> rows;
        // One labelled row for each of the five columns, holding the numbers lowestNumber() to
        // highestNumber() of that column.
        for (int column = 0; column < 5; ++column) {
            BoardRow row{Letters.mid(column, 1), {}};
            for (int number = lowestNumber(column); number <= highestNumber(column); ++number)
                row.calls << number;
            rows << row;
        }
        return rows;
    }

    Grid grid(const GameSetup &) const override { return squareGrid(5, true); }
    QString columnLetters(const GameSetup &) const override { return Letters; }
    // A sheet is one printed page, so it holds as many cards as the page: 1, 2 or 4.
    int cardsPerSheet(const GameSetup &setup) const override { return setup.perPage; }
    // Four make the classic sheet; one or two a page are printed larger.
    QList<int> perPageChoices() const override { return {1, 2, 4}; }
    std::unique_ptr<SheetDealer> dealer(const QString &code, const GameSetup &setup) const override
    {
        return std::make_unique<Numbers75Dealer>(code, setup);
    }
    // The letters let the patterns name a card's columns.
    QList<Pattern> patterns(const GameSetup &setup) const override { return squarePatterns(grid(setup), Letters); }
    QStringList stages(const GameSetup &) const override
    {
        // The names of the patterns played in turn on the same calls, first to last.
        return {QStringLiteral("line"), QStringLiteral("two-lines"), QStringLiteral("full")};
    }
};

} // namespace

const GameKind &numbers75Kind()
{
    // Built on first use and shared by every caller for the rest of the run.
    static const Numbers75 kind;
    return kind;
}
