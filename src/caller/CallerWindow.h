#pragma once
// The Caller: draws the calls of a game, shows them on a board, keeps the game's file up to date after every
// call, and checks a card that claims a win. It plays the game printed or played last, or one the user opens
// or starts; a game open in another Caller is only followed, read-only, until that one closes.

#include "cards/Card.h"
#include "game/Game.h"

#include <QColor>
#include <QTimer>
#include <QWidget>

#include <memory>
#include <optional>

class CallBoard;
class CardGrid;
class GameOwnership;
class GameWatch;
class PatternPicture;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;
class Speaker;

// Brings the Caller forward, or opens it on the game printed or played last; when there is none, on a new
// game whose code the user is asked for. Returns the window; nullptr when the user cancelled the new game.
class CallerWindow;
CallerWindow *showCaller();

class CallerWindow : public QWidget
{
    Q_OBJECT
public:
    explicit CallerWindow(const Game &game, QWidget *parent = nullptr);
    ~CallerWindow() override;

    const Game &currentGame() const { return game; }
    // False when another Caller plays the game and this one only follows it.
    bool playsGame() const { return ownership != nullptr; }

public slots:
    void callNext();
    void undoLastCall();
    void newGame();
    void openGame();
    void checkCard();
    // Opens the hall display beside this window, or closes it.
    void toggleHallDisplay();

signals:
    // After every change shown here: a call, an undo, another game or pattern.
    void gameShown(const Game &game);
    // `card` checked ("12-3"), with the verdict once the caller confirms it; both empty when none is shown.
    void checkShown(const QString &card, const QString &verdict);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void buildControls();
    QWidget *buildCallPanel();
    QWidget *buildCheckPanel();
    void play(const Game &next); // takes the game on, or follows it when another Caller plays it
    void gameChanged();          // saves it and shows it
    void fileChanged();
    void showGame();
    void showCheck();
    void showVerdict(const QString &text, const QColor &colour = {}); // the palette's colour when none
    void choosePattern(int index);
    void setAutomatic(bool on);
    void speechLost(const QString &reason);

    Game game;
    std::unique_ptr<GameOwnership> ownership;
    GameWatch *watch = nullptr;
    // The card last checked, checked again after every call and undo.
    std::optional<Card> checkedCard;
    CardNumber checkedNumber;
    QTimer automatic;
    Speaker *speaker = nullptr;

    QLabel *headline = nullptr;
    QComboBox *patternBox = nullptr;
    PatternPicture *patternPicture = nullptr;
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
