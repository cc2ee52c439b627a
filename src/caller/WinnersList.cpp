#include "caller/WinnersList.h"

#include "game/GameTexts.h"

#include <QLocale>

namespace {

QString winnerText(const Game &game, const Winner &winner)
{
    const QList<Pattern> patterns = game.patterns(); // the pattern found points into it
    const Pattern *pattern = patternNamed(patterns, winner.pattern);
    //: "Ticket 12-3 · One line · at call 17 · 19:20": %1 is the game's card noun ("Card" or "Ticket"), %2 the
    //: card's number, %3 the pattern or stage won, %4 the call that completed it, %5 the time it was confirmed
    return WinnersList::tr("%1 %2 \u00b7 %3 \u00b7 at call %L4 \u00b7 %5")
        .arg(capitalised(game.kind().cardNoun()), cardNumberText(winner.card), pattern ? pattern->name : winner.pattern)
        .arg(winner.atCall)
        .arg(QLocale().toString(winner.confirmed.toLocalTime().time(), QLocale::ShortFormat));
}

} // namespace

WinnersList::WinnersList(QWidget *parent) : QListWidget(parent)
{
    setFocusPolicy(Qt::NoFocus);
    setSelectionMode(QAbstractItemView::NoSelection);
    setMinimumWidth(260);
}

void WinnersList::showWinners(const Game &game)
{
    clear();
    for (const Winner &winner : game.winners)
        addItem(winnerText(game, winner));
    if (game.winners.isEmpty())
        addItem(tr("None confirmed yet."));
}
