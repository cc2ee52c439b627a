#pragma once
// The hall display: the game being called, for a whole room on a projector or a television. It follows the
// game in play, not the Caller: it stays right with the Caller closed and opened again, and keeps the game in
// play while it is open. It lays itself out anew for any window size. While the players' phones are on, it shows
// the join address and its QR code: large in the board's place before the first call, small in a corner after.

#include "cards/CalledSet.h"
#include "display/HallLayout.h"
#include "display/HallLook.h"
#include "game/Game.h"
#include "room/QrCode.h"

#include <QFont>
#include <QWidget>

#include <memory>

class GamePictures;
class GamePlay;
class RoomServer;

class HallDisplay : public QWidget
{
    Q_OBJECT
public:
    explicit HallDisplay(std::shared_ptr<GamePlay> play, QWidget *parent = nullptr);
    ~HallDisplay() override;

    // Shows it beside the Caller standing at `callerFrame`: full screen on another screen, or as a window.
    void open(const QRect &callerFrame);

    HallLook look() const { return currentLook; }
    void setLook(HallLook look);

    // The room server of the game in play, once the Caller made it (the display takes the one made before it
    // opened itself): its join address is shown while it is on, and its players named with their wins.
    void setRoom(std::shared_ptr<RoomServer> server);
    enum class JoinShown { None, Large, Corner };
    // Where the join code stands now: none while the phones are off or the code is hidden (Q).
    JoinShown joinShown() const;
    // The QR code's square as painted; empty when none is.
    QRect joinCodeRect() const { return joinCodeBox; }

    // A text as drawn: its box, its font and how it stands in the box. The texts the display words itself keep
    // their phrases on one line with no-break spaces.
    struct Text {
        QRectF box;
        QString text;
        QFont font;
        int flags = 0;
    };
    // Every text drawn now, the board's included.
    QList<Text> texts() const;
    const HallLayout &layout() const { return parts; }
    // Where `call` stands on the board; empty for a call the game does not have.
    QRectF callCell(int call) const;

signals:
    void lookChanged(HallLook look);

public slots:
    // Shows the game in play as it stands now: after every change of it, and after a setting it shows (the
    // traditional calls) changed.
    void follow();
    void showGame(const Game &game);
    // `card` ("12-3") being checked, and its verdict once given; both empty when no check is shown, and then
    // the winners of the game stand in its place.
    void showCheck(const QString &card, const QString &verdict);

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    struct Cell {
        int call = 0; // 0 for a row's label
        QRectF box;
        BoardCellShape shape;
        Text text;
    };
    bool pictured() const;     // the latest call is shown as its picture: a picture game's, and the picture there
    void layOut();             // after a new game or size: the parts and the board
    void composeTexts();       // after every call, undo and check
    QString checkLine() const; // the check, its verdict or else the winners
    void takeJoin();           // after the room server was turned on or off
    void composeJoin();        // the join code's square and its address
    void paintBoard(QPainter &painter, const HallColours &colours) const;

    std::shared_ptr<GamePlay> play;
    Game game;
    CalledSet called;                       // the game's calls, asked by every cell of the board
    std::shared_ptr<GamePictures> pictures; // a picture game's, shared with the Caller
    bool traditional = false;               // the latest call's traditional call under it
    QString checkedCard;
    QString verdict;
    HallLook currentLook;
    HallLayout parts;
    QList<Cell> board;
    QList<Text> headings;
    std::shared_ptr<RoomServer> room;
    QString joinAddress; // empty while the phones are off
    QrCode joinCode{QByteArrayView()};
    bool joinHidden = false;
    JoinShown laidOutJoin = JoinShown::None;
    QRect joinCodeBox;
};

// Opens the hall display on `play` beside `caller`, or closes it when it is open. Returns the display opened;
// nullptr when it was closed. It is a window of its own: the Caller may close while it stays.
HallDisplay *toggleHallDisplay(std::shared_ptr<GamePlay> play, QWidget *caller);
// The hall display open now; nullptr when none is.
HallDisplay *openHallDisplay();
