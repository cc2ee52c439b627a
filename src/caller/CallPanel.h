#pragma once
// The Caller's view of the calls: the latest call large (a picture game's picture), its traditional call, the
// count and the calls before it, beside the board of every call.

#include "game/Game.h"
#include "sheet/GamePictures.h"

#include <QWidget>

#include <memory>

class CallBoard;
class GamePlay;
class LatestCall;
class QLabel;
class QVBoxLayout;

// "Two little ducks, 22" when traditional calls are on and the game has them; empty otherwise.
QString customaryCall(const Game &game, int call);

class CallPanel : public QWidget
{
    Q_OBJECT
public:
    explicit CallPanel(GamePlay &play, QWidget *parent = nullptr);

    // Another game: `pictures` are a picture game's.
    void setGame(const GameSetup &setup, std::shared_ptr<GamePictures> pictures);
    // The calls as they stand now.
    void showCalls();
    // `widget` under the calls, beside the board.
    void addBesideCalls(QWidget *widget);

private:
    GamePlay &play;
    std::shared_ptr<GamePictures> pictures;
    LatestCall *currentCall = nullptr;
    QLabel *customaryLabel = nullptr;
    QLabel *countLabel = nullptr;
    QLabel *previousLabel = nullptr;
    CallBoard *board = nullptr;
    QVBoxLayout *callColumn = nullptr;
};
