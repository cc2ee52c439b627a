#include "sheet/MyOverlay1.h"

#include "sheet/SheetPainter.h"

#include <QEvent>
#include <QPainter>

namespace {
RandomSource *installedRandom = nullptr;
}

RandomSource &sheetRandom()
{
    static SystemRandom system;
    return installedRandom ? *installedRandom : system;
}

void setSheetRandom(RandomSource *source)
{
    installedRandom = source;
}

MyOverlay1::MyOverlay1()
{
    // A see-through layer: the sheet window's own content shows everywhere but the glyphs, and clicks go
    // straight to the sheet window.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    setAttribute(Qt::WA_TranslucentBackground);
    setFocusPolicy(Qt::NoFocus);
}

void MyOverlay1::Create(int width, int height)
{
    resize(width, height);
    hide();
}

void MyOverlay1::AttachToWindow(QWidget *window)
{
    setParent(window); // stays hidden until Show
    setGeometry(window->rect());
    raise();
    windowBounds = window->geometry();
    window->installEventFilter(this);
}

void MyOverlay1::Show()
{
    show();
    raise();
}

void MyOverlay1::Close()
{
    if (parentWidget())
        parentWidget()->removeEventFilter(this);
    hide();
}

void MyOverlay1::Draw()
{
    if (!parentWidget())
        return;
    dealt = DealSheet(sheetRandom());
    hasSheet = true;
    ++draws;
    update();
}

void MyOverlay1::Event_WindowShown()
{
    Draw();
}

void MyOverlay1::Event_WindowBoundsChanged()
{
    Draw();
}

void MyOverlay1::paintEvent(QPaintEvent *)
{
    if (!hasSheet)
        return;
    QPainter painter(this);
    SheetPainter::paintLettersAndNumbers(painter, dealt);
}

void MyOverlay1::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    Event_WindowShown();
}

bool MyOverlay1::eventFilter(QObject *watched, QEvent *event)
{
    const bool moved = event->type() == QEvent::Move || event->type() == QEvent::Resize;
    if (moved && watched == parentWidget()) {
        setGeometry(parentWidget()->rect());
        // Qt also reports the bounds a window already had when it first appears; only a real change counts.
        if (parentWidget()->geometry() != windowBounds) {
            windowBounds = parentWidget()->geometry();
            Event_WindowBoundsChanged();
        }
    }
    return QWidget::eventFilter(watched, event);
}
