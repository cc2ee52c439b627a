// 90-ball bingo: tickets of 3 rows by 9 columns, six to a strip that holds every number from 1 to 90 once
// (cards/StripDealer.h). Calls are the numbers 1 to 90, written without a letter; a line is a ticket's row.

#include "cards/GameKind.h"
#include "cards/StripDealer.h"
#include "text/QuotedText.h"

#include <QCoreApplication>
#include <QRegularExpression>

#include <algorithm>

namespace {

constexpr int NumbersInGame = 90;
// A ticket's grid, TicketColumns wide and TicketRows high, with no free cell.
constexpr Grid TicketGrid{TicketColumns, TicketRows, 0};

Card ticketCard(const Ticket &ticket)
{
    // The ticket's cells are copied in their own order into the card.
    return Card{TicketGrid, QList<int>(ticket.cells.begin(), ticket.cells.end())};
}

class Numbers90Dealer final : public SheetDealer
{
public:
    explicit Numbers90Dealer(const QString &code) : dealer(code) {}

    // One strip gives TicketsPerStrip tickets, taken in the order the strip dealer gives them.
    QList<Card> nextSheet() override
    {
        QList<Card> tickets;
        for (const Ticket &ticket : dealer.nextStrip())
            tickets << ticketCard(ticket);
        return tickets;
    }
    // The strip is drawn and thrown away, so the dealer still reaches the following strip in step.
    void skipSheet() override { dealer.nextStrip(); }

private:
    StripDealer dealer;
};

class Numbers90 final : public GameKind
{
public:
    QString name() const override { return QCoreApplication::translate("GameKind", "Numbers 1-90 (tickets)"); }
    QString id() const override { return QStringLiteral("90"); }
    int callCount(const GameSetup &) const override { return NumbersInGame; }
    QString callText(const GameSetup &, int call) const override { return QString::number(call); }
    QString callNoun(qsizetype count) const override
    {
        return count == 1 ? QCoreApplication::translate("GameKind", "number")
                          : QCoreApplication::translate("GameKind", "numbers");
    }

    // Numbers only: "42, 7 90" gives 42, 7 and 90, while "B12" fails the form. It stops at the
    // first bad word and leaves *calls as it was; a blank text gives true and no calls.
    bool readCalls(const GameSetup &, const QString &text, QList<int> *calls, QString *error) const override
    {
        static const QRegularExpression separators(QStringLiteral("[,\\s]+"));
        static const QRegularExpression form(QStringLiteral("^[0-9]{1,9}$"));
        QList<int> read;
        for (const QString &word : text.split(separators, Qt::SkipEmptyParts)) {
            // -1 marks a word that is not digits, since 0 is a number read from "0" and must reach
            // the range check.
            const int number = form.match(word).hasMatch() ? word.toInt() : -1;
            if (number < 0)
                *error = QCoreApplication::translate(
                             "GameKind", "\"%1\" is not a bingo number: write a number from 1 to 90, as in 42.")
                             .arg(quotable(word));
            else if (number < 1 || number > NumbersInGame)
                *error =
                    QCoreApplication::translate("GameKind", "\"%1\" is not a bingo number: numbers run from 1 to 90.")
                        .arg(quotable(word));
            else if (read.contains(number))
                *error = QCoreApplication::translate("GameKind", "%1 is called twice.").arg(number);
            else {
                read << number;
                continue;
            }
            // Only an error branch gets here; a good word goes on through continue.
            return false;
        }
        *calls = read;
        return true;
    }

    QList<BoardRow> board(const GameSetup &) const override
    {
        QList<BoardRow> rows;
        // One row for each ticket column, with no label, holding lowestInColumn() to
        // highestInColumn() of that column.
        for (int column = 0; column < TicketColumns; ++column) {
            BoardRow row;
            for (int number = lowestInColumn(column); number <= highestInColumn(column); ++number)
                row.calls << number;
            rows << row;
        }
        return rows;
    }

    QString cardNoun() const override { return QCoreApplication::translate("GameKind", "ticket"); }
    QString cardsNoun() const override { return QCoreApplication::translate("GameKind", "tickets"); }
    //: Six tickets printed together.
    QString sheetNoun() const override { return QCoreApplication::translate("GameKind", "strip"); }
    QString sheetsNoun() const override { return QCoreApplication::translate("GameKind", "strips"); }
    Grid grid(const GameSetup &) const override { return TicketGrid; }
    QString columnLetters(const GameSetup &) const override { return {}; }
    int cardsPerSheet(const GameSetup &) const override { return TicketsPerStrip; }
    // One strip a page, or two side by side.
    int sheetsPerPage(const GameSetup &setup) const override { return std::clamp(setup.perPage, 1, 2); }
    QList<int> perPageChoices() const override { return {1, 2}; }
    std::unique_ptr<SheetDealer> dealer(const QString &code, const GameSetup &) const override
    {
        return std::make_unique<Numbers90Dealer>(code);
    }

    QList<Pattern> patterns(const GameSetup &) const override
    {
        // One line and two lines share the ticket's rows as shapes and differ only in the count
        // that follows them, 1 or 2.
        const QList<Shape> lines = gridRows(TicketGrid);
        return {{builtInPatternName("One line"), QStringLiteral("one-line"), lines, 1},
                {builtInPatternName("Two lines"), QStringLiteral("two-lines"), lines, 2},
                singleShape(builtInPatternName("Full house"), QStringLiteral("full-house"), TicketGrid.all())};
    }
    QStringList stages(const GameSetup &) const override
    {
        // The same names as the patterns' command-line names, in the order they are played.
        return {QStringLiteral("one-line"), QStringLiteral("two-lines"), QStringLiteral("full-house")};
    }
};

} // namespace

const GameKind &numbers90Kind()
{
    // Built on first use and shared by every caller for the rest of the run.
    static const Numbers90 kind;
    return kind;
}
