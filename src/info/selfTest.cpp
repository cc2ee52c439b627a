#include "info/InfoWindows.h"

#include "BuildInfo.h"
#include "sheet/SingleWindow.h"
#include "update/updateWindow.h"

#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>

selfTest::selfTest()
{
    setFixedWindowFrame(this, QStringLiteral("Self Test"), 212, 102);

    QFont bold = font();
    bold.setBold(true);

    StaticText1 = new QLabel(QStringLiteral("Version:"), this);
    StaticText1->setObjectName(QStringLiteral("StaticText1"));
    StaticText1->setGeometry(43, 20, 61, 20);
    StaticText1->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    StaticText1->setFont(bold);

    StaticText2 = new QLabel(QString::fromUtf8(LongVersion), this);
    StaticText2->setObjectName(QStringLiteral("StaticText2"));
    StaticText2->setGeometry(104, 20, 67, 20);
    StaticText2->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    StaticText2->setFont(bold);

    PushButton1 = new QPushButton(QStringLiteral("Check for Updates"), this);
    PushButton1->setObjectName(QStringLiteral("PushButton1"));
    PushButton1->setGeometry(28, 61, 157, 21);
    PushButton1->setFont(bold);
    PushButton1->setDefault(true);
    PushButton1->setFocus();
    connect(PushButton1, &QPushButton::clicked, this, &selfTest::PushButton1_Action);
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
