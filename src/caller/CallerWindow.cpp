#include "caller/CallerWindow.h"

#include "caller/CallControls.h"
#include "caller/CallLook.h"
#include "caller/CallPanel.h"
#include "caller/CheckPanel.h"
#include "caller/GameChoice.h"
#include "caller/OpenGameDialog.h"
#include "caller/PhonesSwitch.h"
#include "caller/PhonesWindow.h"
#include "caller/PlainLabel.h"
#include "caller/PlayRow.h"
#include "cards/TraditionalCalls.h"
#include "display/HallDisplay.h"
#include "display/RoomInPlay.h"
#include "game/GameTexts.h"
#include "outside/Outside.h"
#include "play/GameInPlay.h"
#include "prefs/PrefModule.h"
#include "sheet/GamePictures.h"
#include "windows/SingleWindow.h"

#include <QAbstractSpinBox>
#include <QBuffer>
#include <QKeyEvent>
#include <QLineEdit>
#include <QScreen>
#include <QShortcut>
#include <QVBoxLayout>

#include <algorithm>

namespace {

QPointer<CallerWindow> openCaller;

// The largest side of a picture sent to a phone.
constexpr int PhonePictureSide = 256;

// A picture game's pictures as the phones are sent them, JPEG; no source for a game without pictures.
std::function<QByteArray(int)> phonePictures(std::shared_ptr<GamePictures> pictures)
{
    if (!pictures)
        return {};
    return [pictures](int call) {
        QByteArray bytes;
        QBuffer buffer(&bytes);
        if (pictures->has(call) && buffer.open(QIODevice::WriteOnly))
            pictures->picture(call, PhonePictureSide).save(&buffer, "JPG");
        return bytes;
    };
}

} // namespace

CallerWindow *showCaller()
{
    std::shared_ptr<GamePlay> play = gameInPlay(); // the hall display may keep it
    std::optional<Game> game;
    if (!openWindow(openCaller) && !play) {
        if (!(game = startingGame()))
            return nullptr;
        play = newGameInPlay([] { return outside().now(); });
    }
    return &showSingleWindow(openCaller, [&] { return new CallerWindow(play, game); });
}

CallerWindow *showCallerWith(const Game &game)
{
    std::shared_ptr<GamePlay> play = gameInPlay();
    if (!play)
        play = newGameInPlay([] { return outside().now(); });
    return &showSingleWindow(openCaller, [&] { return new CallerWindow(play, game); });
}

CallerWindow *openCallerWindow()
{
    return openWindow(openCaller);
}

CallerWindow::CallerWindow(std::shared_ptr<GamePlay> shown, const std::optional<Game> &start, QWidget *parent)
    : QWidget(parent, Qt::Window), play(std::move(shown))
{
    setWindowTitle(tr("Caller"));
    setFocusPolicy(Qt::StrongFocus);
    headline = plainLabel();
    QFont headlineFont = headline->font();
    headlineFont.setPointSizeF(headlineFont.pointSizeF() * 1.5);
    headlineFont.setBold(true);
    headline->setFont(headlineFont);
    headline->setTextInteractionFlags(Qt::TextSelectableByMouse);
    playRow = new PlayRow(*play);
    callPanel = new CallPanel(*play);
    controls = new CallControls(*play);
    checkPanel = new CheckPanel(*play);
    phonesSwitch = new PhonesSwitch;
    callPanel->addBesideCalls(phonesSwitch);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(headline);
    layout->addWidget(playRow);
    layout->addWidget(callPanel, 1);
    layout->addWidget(controls);
    layout->addWidget(checkPanel);

    connect(playRow, &PlayRow::lookChosen, this, [](HallLook look) {
        if (HallDisplay *display = openHallDisplay())
            display->setLook(look);
        else
            prefModule.HallLook = hallLookName(look); // the display opens in it
    });
    connect(controls, &CallControls::newGameAsked, this, &CallerWindow::newGame);
    connect(controls, &CallControls::openGameAsked, this, &CallerWindow::openGame);
    connect(controls, &CallControls::traditionalChanged, this, [this] {
        callPanel->showCalls();
        if (HallDisplay *display = openHallDisplay())
            display->follow();
    });
    connect(checkPanel, &CheckPanel::done, this, [this] { setFocus(); });
    connect(phonesSwitch, &PhonesSwitch::switched, this, &CallerWindow::setPhonesOn);
    connect(phonesSwitch, &PhonesSwitch::windowAsked, this, &CallerWindow::showPhonesWindow);
    connect(play.get(), &GamePlay::changed, this, &CallerWindow::showPhones); // the claims waiting
    if (std::shared_ptr<RoomServer> held = roomInPlay()) // the hall display kept it while the Caller was closed
        takeRoom(std::move(held));
    // A text field takes Ctrl+Z for itself before the shortcut sees it.
    connect(new QShortcut(QKeySequence::Undo, this), &QShortcut::activated, this, &CallerWindow::undoLastCall);
    connect(new QShortcut(Qt::Key_F5, this), &QShortcut::activated, this, &CallerWindow::toggleHallDisplay);
    connect(play.get(), &GamePlay::changed, this, &CallerWindow::showGame);
    connect(play.get(), &GamePlay::told, this, [this](const QString &message) { outside().message(this, message); });
    if (start)
        play->play(*start);
    else
        showGame();
    setFocus(); // the first field would take it otherwise, and with it Space and Return
    // Opened whole, the checked card's bottom row included, as far as the screen holds it: a window opens at two
    // thirds of the screen otherwise, and long entries before the latest call then squeeze the card.
    resize(sizeHint().boundedTo(screen()->availableGeometry().size()));
}

CallerWindow::~CallerWindow()
{
    // The room server may go with this window, turning itself off: nothing here is left to show it.
    if (room)
        disconnect(room.get(), nullptr, this, nullptr);
    // The parts go first: they hold the game in play by reference, and this window may hold it last.
    qDeleteAll(findChildren<QWidget *>(Qt::FindDirectChildrenOnly));
}

const Game &CallerWindow::currentGame() const
{
    return play->game();
}

bool CallerWindow::playsGame() const
{
    return play->owned();
}

bool CallerWindow::callingPaused() const
{
    return play->paused();
}

bool CallerWindow::phonesOn() const
{
    return room && room->running();
}

QString CallerWindow::turnPhonesOn(std::optional<quint16> port)
{
    if (!room)
        takeRoom(roomFor(play));
    if (room->running())
        return {};
    // At the default port, the next free one; a port the organiser set is the one a firewall lets through.
    const int setting = prefModule.PhonesPort;
    const quint16 asked = port ? *port : setting == FrontDoor::defaultPort ? 0 : quint16(setting);
    if (room->start(asked))
        return {};
    return asked == 0
        ? tr("The players' phones could not be turned on: no port from %1 to %2 is free (%3).")
              .arg(FrontDoor::defaultPort)
              .arg(FrontDoor::defaultPort + FrontDoor::portTries - 1)
              .arg(room->errorString())
        : tr("The players' phones could not be turned on at port %1: %2").arg(asked).arg(room->errorString());
}

void CallerWindow::setPhonesOn(bool on)
{
    if (!on) {
        if (room)
            room->stop();
        showPhones();
        return;
    }
    const QString problem = turnPhonesOn();
    showPhones();
    if (!problem.isEmpty())
        outside().message(this, problem + u' ' + tr("The game goes on without them."));
    else
        showPhonesWindow();
}

void CallerWindow::showPhonesWindow()
{
    if (!room)
        return;
    if (!phonesWindow) {
        phonesWindow = new PhonesWindow(*play, *room, this);
        connect(phonesWindow, &PhonesWindow::claimChosen, checkPanel, &CheckPanel::examine);
    }
    phonesWindow->show();
    phonesWindow->raise();
    phonesWindow->activateWindow();
}

void CallerWindow::takeRoom(std::shared_ptr<RoomServer> held)
{
    room = std::move(held);
    const Game &game = play->game();
    room->setPictureSource(phonePictures(GamePictures::of(game.code, game.setup)));
    connect(room.get(), &RoomServer::runningChanged, this, &CallerWindow::showPhones);
    connect(room.get(), &RoomServer::phonesChanged, this, &CallerWindow::showPhones);
    if (HallDisplay *display = openHallDisplay())
        display->setRoom(room);
    showPhones();
}

void CallerWindow::showPhones()
{
    const QList<Claim> waiting = play->claims();
    const auto fromPhones =
        std::count_if(waiting.cbegin(), waiting.cend(), [](const Claim &claim) { return !claim.from.isEmpty(); });
    phonesSwitch->showRoom(room.get(), int(fromPhones));
}

void CallerWindow::showGame()
{
    const Game &game = play->game();
    if (game.code != shownCode || game.setup != shownSetup)
        takeGame();
    headline->setText(gameHeadline(game, outside().now()));
    callPanel->showCalls();
}

void CallerWindow::takeGame()
{
    const Game &game = play->game();
    shownCode = game.code;
    shownSetup = game.setup;
    const std::shared_ptr<GamePictures> pictures = GamePictures::of(game.code, game.setup);
    if (room) // the windows' side decodes the pictures
        room->setPictureSource(phonePictures(pictures));
    callPanel->setGame(game.setup, pictures);
    checkPanel->setGame(game.setup, pictures);
    controls->showTraditional(hasTraditionalCalls(game.setup));
    if (pictures && !pictures->problem().isEmpty() && !game.code.isEmpty()) // their names stand in their place
        outside().message(this, tr("Game %1: %2").arg(game.code, pictures->problem()));
}

void CallerWindow::keyPressEvent(QKeyEvent *event)
{
    const int key = event->key();
    const bool calling = key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space;
    // Return in the interval field ends the typing there (the field lets the key through).
    const bool typing = qobject_cast<QLineEdit *>(focusWidget()) || qobject_cast<QAbstractSpinBox *>(focusWidget());
    const bool plain = !typing && !event->isAutoRepeat() && event->modifiers() == Qt::NoModifier;
    // A held key calls once, not a burst.
    if (calling && plain) {
        callNext();
        return;
    }
    if (key == Qt::Key_P && plain) {
        play->togglePause();
        return;
    }
    if (key == Qt::Key_B && plain) { // "Bingo!"
        checkPanel->askCard();
        return;
    }
    QWidget::keyPressEvent(event);
}

void CallerWindow::closeEvent(QCloseEvent *event)
{
    // The hall display stays, following the game in play; nothing is called while no Caller is open. The game
    // in play lets its lock go with the last view of it.
    play->setAutomatic(false);
    QWidget::closeEvent(event);
}

void CallerWindow::callNext()
{
    play->callNext();
}

void CallerWindow::undoLastCall()
{
    controls->undoLastCall();
}

void CallerWindow::checkCard()
{
    checkPanel->checkCard();
}

void CallerWindow::newGame()
{
    // The game played stays saved, to be opened again.
    if (const std::optional<Game> next = askNewGame(this, QString(), play->game().code))
        play->play(*next);
}

void CallerWindow::openGame()
{
    const std::optional<QList<SavedGame>> games = savedGamesTold(this);
    if (!games)
        return;
    auto *dialog = new OpenGameDialog(*games, this);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    connect(dialog, &OpenGameDialog::chosen, this, [this](const QString &code) {
        if (const std::optional<Game> chosen = openSavedGame(this, code))
            play->play(*chosen);
    });
    dialog->open();
}

void CallerWindow::toggleHallDisplay()
{
    if (HallDisplay *display = ::toggleHallDisplay(play, this)) // its own menu chooses the look too
        connect(display, &HallDisplay::lookChanged, playRow, &PlayRow::setLook);
}
