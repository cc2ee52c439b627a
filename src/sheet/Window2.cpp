/*
 * Builds and runs the single sheet window: a fixed-size top-level widget with two title labels,
 * four cards of 25 cell widgets each, four free-space canvases and an overlay attached over it
 * all. instance() creates the window once, has Event_Open lay out the cells, park the canvases and
 * attach the overlay, and starts a half-second single-shot timer that shows the overlay. DoRefresh
 * reads the background choice, asks SheetStyle for the next look and repaints the backdrop. Only
 * when the free-space picture changed does it give that picture to all four canvases and move them
 * from parking onto the cards. look() reads this state back for the export, and the window refuses
 * every close until closeAtQuit sets quitting.
 */
#include "sheet/Window2.h"

#include "outside/Outside.h"
#include "settings/Module1.h"
#include "sheet/MyOverlay1.h"
#include "sheet/Pictures.h"
#include "sheet/SheetGeometry.h"
#include "sheet/SheetStyle.h"
#include "sheet/TitleLabel.h"
#include "text/SettingText.h"
#include "windows/SingleWindow.h"
#include "x11/X11Windows.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QPainter>
#include <QTimer>

namespace {

// A QPointer, so it turns null once the window, deleted on close, is gone; instance() then builds
// a new one.
QPointer<Window2> theWindow;

} // namespace

void SheetCell::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    SheetPainter::paintCell(painter, rect());
}

FreeSpaceCanvas::FreeSpaceCanvas(QWidget *parent) : QWidget(parent)
{
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_TranslucentBackground);
}

void FreeSpaceCanvas::setBackdrop(const QImage &next)
{
    picture = next;
    update();
}

void FreeSpaceCanvas::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    SheetPainter::paintFreeSpace(painter, QPoint(0, 0), picture);
}

Window2 &Window2::instance()
{
    if (!openWindow(theWindow)) {
        theWindow = new Window2;
        theWindow->setAttribute(Qt::WA_DeleteOnClose);
        // Event_Open runs before show, so the cells, canvases and overlay exist when the window
        // first appears.
        theWindow->Event_Open();
        theWindow->show();
        showEmptyTitle(theWindow);
    }
    return *theWindow;
}

Window2 *Window2::existing()
{
    return openWindow(theWindow);
}

// The flags leave out a close button; with WA_QuitOnClose off, this window closing is not what
// ends the application.
Window2::Window2() : QWidget(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
{
    setFixedSize(Sheet::Width, Sheet::Height);
    setWindowTitle(QString());
    setAttribute(Qt::WA_QuitOnClose, false);

    Title1 = new TitleLabel(this);
    Title2 = new TitleLabel(this);
    // Each title starts as "Untitled", size 40, bold, upright and black until settings change it.
    for (auto [label, box] : {std::pair{Title1, Sheet::Title1Rect}, std::pair{Title2, Sheet::Title2Rect}}) {
        label->setGeometry(box);
        label->setText(tr("Untitled"));
        label->setTextSize(40);
        label->setBold(true);
        label->setItalic(false);
        label->setTextColor(Qt::black);
    }

    // Started at the end of Event_Open, so the overlay shows half a second after the window opens.
    Timer1 = new QTimer(this);
    Timer1->setInterval(500);
    Timer1->setSingleShot(true);
    connect(Timer1, &QTimer::timeout, this, &Window2::Timer1_Action);
}

Window2::~Window2()
{
    // Only an overlay whose parent widget is this window is closed here.
    if (Module1.o && Module1.o->parentWidget() == this)
        Module1.o->Close();
}

void Window2::Event_Open()
{
    QList<SheetCell *> *groups[4] = {&R1, &R2, &R3, &R4};
    for (QList<SheetCell *> *group : groups)
        for (int index = 0; index < 25; ++index)
            group->append(new SheetCell(this));
    // Cell index is 5 * row + column: row 2, column 2 gives 12, the centre cell, which is hidden.
    for (int card = 0; card < 4; ++card) {
        for (int row = 0; row < 5; ++row)
            for (int column = 0; column < 5; ++column)
                (*groups[card])[5 * row + column]->setGeometry(Sheet::cellRect(card, row, column));
        (*groups[card])[12]->hide();
    }

    FreeSpaceCanvas **canvases[4] = {&C1, &C2, &C3, &C4};
    // Canvases start at their parking spots; DoRefresh moves them onto the cards, and look() reads
    // a canvas that is still parked as having no picture.
    for (int card = 0; card < 4; ++card) {
        *canvases[card] = new FreeSpaceCanvas(this);
        (*canvases[card])->setGeometry(QRect(Sheet::CanvasParking[card], QSize(Sheet::CanvasSize, Sheet::CanvasSize)));
    }

    auto *overlay = new MyOverlay1;
    // Module1.o is set before the overlay is created and attached, so the destructor, Event_Close
    // and the timer can reach it.
    Module1.o = overlay;
    overlay->Create(width(), height());
    overlay->AttachToWindow(this);
    Timer1->start();
}

void Window2::Timer1_Action()
{
    // Module1.o may be null by then, so it is checked.
    if (Module1.o)
        Module1.o->Show();
}

void Window2::closeAtQuit()
{
    quitting = true;
    close();
}

void Window2::closeEvent(QCloseEvent *event)
{
    if (!quitting) {
        event->ignore(); // no close box: the sheet goes away only with the program
        return;
    }
    Event_Close();
    event->accept();
}

void Window2::Event_Close()
{
    if (Module1.o)
        Module1.o->Close();
}

void Window2::setBackgroundBox(QComboBox *box)
{
    backgroundBox = box;
}

void Window2::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    SheetPainter::paintBackdrop(painter, backdropPicture);
}

void Window2::DoRefresh()
{
    // Nothing to do when neither the picture flag is set nor a background box is connected.
    if (!Module1.UseJPGFlag && !backgroundBox)
        return;
    // A copy, so the typed background affects this look only and not the stored settings.
    SheetSettings shown = Module1;
    if (backgroundBox) {
        // As typed, in the list's spelling or the settings': a name that matches nothing changes nothing.
        const QString typed = backgroundBox->currentText();
        const QString name = matchShownName(typed, Pictures::backgroundNames(), Pictures::NameContext);
        shown.Background = name.isEmpty() ? typed : name;
    }
    const SheetLook before = look();
    const SheetLook next = SheetStyle::look(shown, before);

    // The backdrop is repainted on every refresh, even when the free-space picture stays the same.
    backdropPicture = next.backdrop;
    update();

    if (next.freeSpace.cacheKey() == before.freeSpace.cacheKey())
        return; // no new picture: the centres keep theirs
    // The picture is stored before the wait and copied to MyPicture after it; the canvases get
    // MyPicture.
    Module1.P1 = next.freeSpace;

    outside().wait(100); // let the sheet settle, as every refresh does
    Module1.MyPicture = Module1.P1;
    // All four canvases get the same picture and only then move from parking onto their cards.
    FreeSpaceCanvas *canvases[4] = {C1, C2, C3, C4};
    for (FreeSpaceCanvas *canvas : canvases)
        canvas->setBackdrop(Module1.MyPicture);
    for (int card = 0; card < 4; ++card)
        canvases[card]->move(Sheet::CanvasPositions[card]);
}

SheetLook Window2::look() const
{
    SheetLook look;
    look.backdrop = backdropPicture;
    look.title1 = Title1->look();
    look.title2 = Title2->look();
    // Only C1 is checked, since DoRefresh moves all four together; while it is parked, freeSpace
    // stays an empty QImage.
    if (C1->geometry().topLeft() == Sheet::CanvasPositions[0])
        look.freeSpace = C1->backdrop();
    return look;
}
