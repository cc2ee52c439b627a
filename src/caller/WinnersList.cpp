#include "caller/WinnersList.h"

#include "game/GameTexts.h"

namespace {

QString winnerText(const Game &game, const Winner &winner)
{
    const QList<Pattern> patterns = game.patterns(); // the pattern found points into it
    const Pattern *pattern = patternNamed(patterns, winner.pattern);
    return QStringLiteral("%1 %2 \u00b7 %3 \u00b7 at call %4 \u00b7 %5")
        .arg(capitalised(game.kind().cardNoun()), cardNumberText(winner.card), pattern ? pattern->name : winner.pattern)
        .arg(winner.atCall)
        .arg(winner.confirmed.toLocalTime().toString(QStringLiteral("HH:mm")));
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
        addItem(QStringLiteral("None confirmed yet."));
}
