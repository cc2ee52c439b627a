#pragma once
// The Caller: draws the calls of a game of any kind, shows them on a board, keeps the game's file up to date
// after every call, and checks a card that claims a win, recording the winners the caller confirms. A game may
// be played for one pattern or in stages on the same calls. A claim pauses automatic calling until the caller
// goes on. It plays the game printed or played last, or one the user opens or starts; a game open in another
// Caller is only followed, read-only, until that one closes.

#include "cards/Card.h"
#include "game/Game.h"

#include <QColor>
#include <QImage>
#include <QTimer>
#include <QWidget>

#include <memory>
#include <optional>

class CallBoard;
class CardGrid;
class GameOwnership;
class GamePictures;
class GameWatch;
class HallDisplay;
class LatestCall;
class PatternPicture;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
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
    // True while automatic calling is on but held, for a claim or by the caller.
    bool callingPaused() const { return paused; }

public slots:
    void callNext();
    void undoLastCall();
    void newGame();
    void openGame();
    void checkCard();
    void confirmWinner();
    void nextStage();
    // Holds automatic calling, or lets it go on.
    void togglePause();
    // Opens the hall display beside this window, or closes it.
    void toggleHallDisplay();
    // The user's own patterns changed while the Caller is open: they are offered at once.
    void ownPatternsChanged();

signals:
    // The game as it stands after every call, undo, change of pattern or stage, winner, and new or opened game.
    void gameShown(const Game &game);
    // What the room sees of a claim: the card or ticket checked ("12-3") and, once given, its verdict (at once
    // for a claim that loses, when confirmed for a win); both empty from the next call on.
    void checkShown(const QString &card, const QString &verdict);
    // The caller confirmed the card checked as a winner.
    void winnerConfirmed(const QString &card, const QString &verdict);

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
    void showPlay(); // the pattern or stage, and the winners
    void showCheck();
    void showRoomCheck(const QString &card, const QString &verdict);
    void showVerdict(const QString &text, const QColor &colour = {}); // the palette's colour when none
    void listPatterns(); // the patterns offered for the game's cards, and its stages
    void choosePattern(int index);
    HallDisplay *hallDisplay() const; // the open one, or nullptr
    void chooseHallLook(int index);
    void setStagePlay(bool on);
    void setAutomatic(bool on);
    void pauseForClaim();
    void showPause(const QString &note);
    void speechLost(const QString &reason);
    // "Two little ducks, 22" when traditional calls are on for this game; empty otherwise.
    QString customaryCall(int call) const;

    Game game;
    std::unique_ptr<GameOwnership> ownership;
    bool toldSavedInPlace = false; // a read-only games folder is said once, not at every call
    bool toldNotSaved = false;     // a game that cannot be saved is said once, then shown in red
    GameWatch *watch = nullptr;
    // The card last checked, checked again after every call and undo.
    std::optional<Card> checkedCard;
    CardNumber checkedNumber;
    QString checkedVerdict;
    bool checkedWins = false;
    // What the hall display was last told of a claim.
    QString roomCard;
    QString roomVerdict;
    QTimer automatic;
    bool paused = false;
    std::shared_ptr<GamePictures> pictures; // a picture game's, shared with the hall display
    Speaker *speaker = nullptr;

    QLabel *headline = nullptr;
    QComboBox *patternBox = nullptr;
    QCheckBox *stagesBox = nullptr;
    QLabel *stageLabel = nullptr;
    QPushButton *nextStageButton = nullptr;
    QComboBox *lookBox = nullptr;
    LatestCall *currentCall = nullptr;
    QLabel *customaryLabel = nullptr;
    PatternPicture *patternPicture = nullptr;
    QLabel *countLabel = nullptr;
    QLabel *previousLabel = nullptr;
    CallBoard *board = nullptr;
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
    QGroupBox *checkGroup = nullptr;
    QLabel *cardNumberLabel = nullptr;
    QLineEdit *cardEdit = nullptr;
    CardGrid *cardGrid = nullptr;
    QLabel *verdictLabel = nullptr;
    QPushButton *confirmButton = nullptr;
    QListWidget *winnersList = nullptr;
};
