#pragma once
// The Caller: draws the numbers of a game, shows them on a board, keeps the game file up to date after every
// call, and checks a card that claims a win.

#include "cards/Card.h"
#include "game/GameFile.h"

#include <QTimer>
#include <QWidget>

#include <optional>

class CallBoard;
class CardGrid;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;
class Speaker;

// Brings the Caller forward, or opens it: on the saved game when there is one, otherwise on a new game whose
// code the user is asked for, `proposedCode` (the last one exported) filled in when it is a code. Returns
// the window; nullptr when the user cancelled the new game.
class CallerWindow;
CallerWindow *showCaller(const QString &proposedCode);

class CallerWindow : public QWidget
{
    Q_OBJECT
public:
    CallerWindow(const Game &game, const QString &proposedCode, QWidget *parent = nullptr);

    const Game &currentGame() const { return game; }

public slots:
    void callNext();
    void undoLastCall();
    void newGame();
    void checkCard();

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    void buildControls();
    QWidget *buildCallPanel();
    QWidget *buildCheckPanel();
    void gameChanged(); // saves it and shows it
    void showGame();
    void showCheck();
    void showVerdict(const QString &text, bool wins);
    void choosePattern(int index);
    void setAutomatic(bool on);
    void speechLost(const QString &reason);

    Game game;
    QString proposedCode;
    // The card last checked, checked again after every call and undo.
    std::optional<Card> checkedCard;
    QString checkedNumber;
    QTimer automatic;
    Speaker *speaker = nullptr;

    QLabel *codeLabel = nullptr;
    QComboBox *patternBox = nullptr;
    QLabel *currentCall = nullptr;
    QLabel *countLabel = nullptr;
    QLabel *previousLabel = nullptr;
    CallBoard *board = nullptr;
    QPushButton *callButton = nullptr;
    QPushButton *undoButton = nullptr;
    QCheckBox *automaticBox = nullptr;
    QSpinBox *intervalBox = nullptr;
    QCheckBox *speakBox = nullptr;
    QLabel *speechNote = nullptr;
    QLabel *statusLabel = nullptr;
    QLineEdit *cardEdit = nullptr;
    CardGrid *cardGrid = nullptr;
    QLabel *verdictLabel = nullptr;
};
