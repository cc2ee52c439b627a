/*
 * Shows the calls of the game in play: the latest call large (with its picture in a picture game),
 * its traditional call when there is one, the progress count and up to five earlier calls listed
 * latest first, with a board of every call to the right. Each showCalls call reads everything
 * afresh from the GamePlay, so it can follow any change. setGame swaps in the pictures that
 * showCalls and the board draw from, so it comes before showCalls when the game changes.
 */
#include "caller/CallPanel.h"

#include "caller/CallBoard.h"
#include "caller/LatestCall.h"
#include "caller/PlainLabel.h"
#include "cards/TraditionalCalls.h"
#include "game/GameTexts.h"
#include "play/GamePlay.h"
#include "prefs/PrefModule.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

namespace {

// How many calls before the current one are listed.
constexpr int PreviousShown = 5;
// The size the latest call shows a picture game's picture at.
constexpr int PictureSide = 480;

// A centred label whose font is the plain label's scaled by `scale`, so 1.25 gives a quarter
// larger text.
QLabel *largerLabel(qreal scale)
{
    QLabel *label = plainLabel();
    label->setAlignment(Qt::AlignCenter);
    QFont font = label->font();
    font.setPointSizeF(font.pointSizeF() * scale);
    label->setFont(font);
    return label;
}

} // namespace

QString customaryCall(const Game &game, int call)
{
    // Empty unless both the game's setup has traditional calls and the preference is on, so
    // turning the preference off hides them in every game.
    if (!hasTraditionalCalls(game.setup) || !prefModule.TraditionalCalls)
        return {};
    return traditionalCall(call);
}

CallPanel::CallPanel(GamePlay &shown, QWidget *parent) : QWidget(parent), play(shown)
{
    // A stretch above and below keeps the column's labels centred vertically beside the board.
    currentCall = new LatestCall;
    customaryLabel = largerLabel(1.25);
    customaryLabel->setWordWrap(true);
    countLabel = largerLabel(1.25);
    previousLabel = largerLabel(1);
    previousLabel->setWordWrap(true); // entries of a list may be long

    callColumn = new QVBoxLayout;
    callColumn->addStretch();
    callColumn->addWidget(currentCall);
    callColumn->addWidget(customaryLabel);
    callColumn->addWidget(countLabel);
    callColumn->addWidget(previousLabel);
    callColumn->addStretch();

    board = new CallBoard;
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->addLayout(callColumn);
    // Stretch 1 gives the board all the width the column does not need.
    row->addWidget(board, 1);
}

void CallPanel::addBesideCalls(QWidget *widget)
{
    // Added after the closing stretch, so the widget sits at the foot of the column, 12 pixels
    // below the last stretch.
    callColumn->addSpacing(12);
    callColumn->addWidget(widget);
}

void CallPanel::setGame(const GameSetup &setup, std::shared_ptr<GamePictures> gamePictures)
{
    pictures = std::move(gamePictures);
    board->setGame(setup, pictures);
}

void CallPanel::showCalls()
{
    const Game &game = play.game();
    const GameKind &kind = game.kind();
    const qsizetype count = game.calls.size();
    // 0 stands for no call yet; the latest call then shows a dash, no picture and no traditional
    // call.
    const int latest = count == 0 ? 0 : game.calls.last();
    currentCall->showCall(latest == 0 ? QStringLiteral("–") : kind.callShown(game.setup, latest),
                          latest == 0 || !pictures ? QImage() : pictures->picture(latest, PictureSide));
    customaryLabel->setText(latest == 0 ? QString() : customaryCall(game, latest));
    // Hidden when empty, so the column takes no room for it.
    customaryLabel->setVisible(!customaryLabel->text().isEmpty());
    countLabel->setText(callProgressText(game));
    const QList<int> previous =
        game.calls.mid(qMax(qsizetype(0), count - 1 - PreviousShown), qMin(count - 1, qsizetype(PreviousShown)));
    // Reversed so the call just before the latest comes first.
    const QList<int> latestFirst(previous.crbegin(), previous.crend());
    previousLabel->setText(latestFirst.isEmpty() ? QString()
                                                 : tr("Before: %1").arg(kind.callsShown(game.setup, latestFirst)));
    board->setCalls(game.calls);
}
