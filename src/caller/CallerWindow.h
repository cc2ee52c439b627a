#pragma once
// The Caller: the window of views and controls over the game in play (play/GamePlay.h), which makes every
// change and keeps the game's file: how it is played (PlayRow), the calls and their board (CallPanel), calling
// (CallControls) and the check of a claim with the winners (CheckPanel). It plays the game in play when one is,
// else the game printed or played last, or one the user opens or starts; a game open in another program is only
// followed, read-only, until that one closes. Closing it leaves the game in play to the hall display when that
// is open.

#include "game/Game.h"

#include <QImage>
#include <QWidget>

#include <memory>
#include <optional>

class CallControls;
class CallPanel;
class CheckPanel;
class GamePlay;
class PlayRow;
class QLabel;

// Brings the Caller forward, or opens it on the game in play; when there is none, on the game printed or
// played last, or on a new game whose code the user is asked for. Returns the window; nullptr when the user
// cancelled the new game.
class CallerWindow;
CallerWindow *showCaller();

class CallerWindow : public QWidget
{
    Q_OBJECT
public:
    // `start`: a game for `play` to play as the window opens (what it says of it told here); none: the game in
    // play as it stands.
    explicit CallerWindow(std::shared_ptr<GamePlay> play, const std::optional<Game> &start = {},
                          QWidget *parent = nullptr);
    ~CallerWindow() override;

    GamePlay &gamePlay() const { return *play; }
    const Game &currentGame() const;
    // False when another program plays the game and this one only follows it.
    bool playsGame() const;
    // True while automatic calling is on but held, for a claim or by the caller.
    bool callingPaused() const;

public slots:
    void callNext();
    void undoLastCall();
    void newGame();
    void openGame();
    void checkCard();
    // Opens the hall display beside this window, or closes it.
    void toggleHallDisplay();

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void showGame(); // after every change
    void takeGame(); // another game, or the first: its pictures and its names

    std::shared_ptr<GamePlay> play;
    QString shownCode; // the game whose pictures and names are shown
    GameSetup shownSetup;
    QLabel *headline = nullptr;
    PlayRow *playRow = nullptr;
    CallPanel *callPanel = nullptr;
    CallControls *controls = nullptr;
    CheckPanel *checkPanel = nullptr;
};
