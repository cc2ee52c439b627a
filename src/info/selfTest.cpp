/*
 * Builds the fixed-size Self Test window, which shows the program's version and offers one button
 * that opens the update window. The constructor places the labels and the button at fixed
 * positions, then widens the window for longer translated texts.
 */
#include "info/selfTest.h"

#include "BuildInfo.h"
#include "update/updateWindow.h"
#include "windows/SingleWindow.h"
#include "windows/WidenForTexts.h"
#include "windows/WindowParts.h"

#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>

namespace {
QPointer<selfTest> current; // see SingleWindow.h
} // namespace

selfTest &selfTest::showWindow()
{
    return showSingleWindow(current, [] { return new selfTest; });
}

selfTest *selfTest::existing()
{
    return openWindow(current);
}

selfTest::selfTest()
{
    setFixedWindowFrame(this, tr("Self Test"), 212, 102);

    StaticText1 = boldLabel(this, tr("Version:"), {43, 20, 61, 20}, Qt::AlignLeft);
    StaticText1->setObjectName(QStringLiteral("StaticText1"));
    // The version comes from the build's LongVersion string, decoded as UTF-8, and is
    // right-aligned against its caption.
    StaticText2 = boldLabel(this, QString::fromUtf8(LongVersion), {104, 20, 67, 20}, Qt::AlignRight);
    StaticText2->setObjectName(QStringLiteral("StaticText2"));
    PushButton1 = boldButton<QPushButton>(this, tr("Check for Updates"), {28, 61, 157, 21});
    PushButton1->setObjectName(QStringLiteral("PushButton1"));
    // Default and focused, so it is drawn as the button that Return presses.
    PushButton1->setDefault(true);
    PushButton1->setFocus();
    connect(PushButton1, &QPushButton::clicked, this, &selfTest::PushButton1_Action);
    // Runs after every control exists, so that all of their texts are measured.
    widenForTexts(this);
}

void selfTest::PushButton1_Action()
{
    updateWindow::showWindow();
}

void selfTest::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
        PushButton1->click();
    else
        QWidget::keyPressEvent(event);
}
