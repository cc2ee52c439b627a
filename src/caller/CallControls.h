#pragma once
// The Caller's controls of the calls: call next, undo (asking first when a confirmed winner needs the call),
// a new or another game, automatic calling and its pause, speaking the calls and their traditional calls; and
// under them why calling is paused and how the game is kept.

#include <QWidget>

class GamePlay;
class QCheckBox;
class QLabel;
class QPushButton;
class QSpinBox;
class Speaker;

class CallControls : public QWidget
{
    Q_OBJECT
public:
    explicit CallControls(GamePlay &play, QWidget *parent = nullptr);

    // Shown on a game that has traditional calls.
    void showTraditional(bool shown);

public slots:
    void undoLastCall();

signals:
    void newGameAsked();
    void openGameAsked();
    // Traditional calls turned on or off: the calls are shown anew.
    void traditionalChanged();

private:
    void showControls();
    void speak(int call);
    void speechLost(const QString &reason);

    GamePlay &play;
    Speaker *speaker = nullptr;
    QPushButton *callButton = nullptr;
    QPushButton *undoButton = nullptr;
    QCheckBox *automaticBox = nullptr;
    QSpinBox *intervalBox = nullptr;
    QPushButton *pauseButton = nullptr;
    QLabel *pauseNote = nullptr;
    QCheckBox *speakBox = nullptr;
    QCheckBox *traditionalBox = nullptr;
    QLabel *speechNote = nullptr;
    QLabel *statusLabel = nullptr;
};
