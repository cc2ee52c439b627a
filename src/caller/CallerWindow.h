#pragma once
// The Caller: the window of views and controls over the game in play (play/GamePlay.h), which makes every
// change and keeps the game's file: how it is played (PlayRow), the calls and their board (CallPanel), calling
// (CallControls), the check of a claim with the winners (CheckPanel), and the players' phones: the room server
// turned on and off beside the board (PhonesSwitch) and followed in a window of its own (PhonesWindow). It plays the game in play when one is,
// else the game printed or played last, or one the user opens or starts; a game open in another program is only
// followed, read-only, until that one closes. Closing it leaves the game in play to the hall display when that
// is open.

#include "game/Game.h"

#include <QImage>
#include <QWidget>

#include <QPointer>

#include <memory>
#include <optional>

class CallControls;
class CallPanel;
class CheckPanel;
class GamePlay;
class PhonesSwitch;
class PhonesWindow;
class PlayRow;
class QLabel;
class RoomServer;

// Brings the Caller forward, or opens it on the game in play; when there is none, on the game printed or
// played last, or on a new game whose code the user is asked for. Returns the window; nullptr when the user
// cancelled the new game.
class CallerWindow;
CallerWindow *showCaller();
// Opens the Caller on `game`, with a game in play made for it when there is none; brings it forward when open.
CallerWindow *showCallerWith(const Game &game);
// The Caller open now; nullptr when none is.
CallerWindow *openCallerWindow();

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

    // The room server of the game in play; null before the phones were first turned on.
    RoomServer *roomServer() const { return room.get(); }
    bool phonesOn() const;
    // Turns the players' phones on, on `port`, or on the settings' port when none is given (at the default port,
    // the next free one when it is taken). Why it could not, in a sentence; empty when they are on.
    QString turnPhonesOn(std::optional<quint16> port = {});

public slots:
    void callNext();
    void undoLastCall();
    void newGame();
    void openGame();
    void checkCard();
    // Opens the hall display beside this window, or closes it.
    void toggleHallDisplay();
    // Turned on, the Players' Phones window opens; a failure is told in a message, the game played on.
    void setPhonesOn(bool on);
    void showPhonesWindow();

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void showGame(); // after every change
    void takeGame(); // another game, or the first: its pictures and its names
    void takeRoom(std::shared_ptr<RoomServer> held);
    void showPhones(); // the switch beside the board

    std::shared_ptr<GamePlay> play;
    std::shared_ptr<RoomServer> room; // it holds the game in play: it goes first
    QString shownCode;                // the game whose pictures and names are shown
    GameSetup shownSetup;
    QLabel *headline = nullptr;
    PlayRow *playRow = nullptr;
    CallPanel *callPanel = nullptr;
    CallControls *controls = nullptr;
    CheckPanel *checkPanel = nullptr;
    PhonesSwitch *phonesSwitch = nullptr;
    QPointer<PhonesWindow> phonesWindow;
};
