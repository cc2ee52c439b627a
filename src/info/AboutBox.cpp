/*
 * Builds the About window, of which at most one is open. showWindow passes `current` and a maker
 * of new boxes to showSingleWindow, and existing returns the open one. The constructor places bold
 * labels and two buttons at fixed spots in a fixed-size frame, then calls widenForTexts once every
 * text is set. The buttons hand a mailto link and the web address to the outside object.
 */
#include "info/AboutBox.h"

#include "BuildInfo.h"
#include "outside/Outside.h"
#include "windows/SingleWindow.h"
#include "windows/WidenForTexts.h"
#include "windows/WindowParts.h"

#include <QLabel>
#include <QPushButton>

namespace {

// QPointer clears itself when the window is destroyed, so a deleted box is never handed out.
QPointer<AboutBox> current; // see SingleWindow.h

QFont boldFont(const QString &family, int pixelSize)
{
    QFont font(family);
    // The style hint picks a sans-serif fallback when the named family is missing.
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(pixelSize);
    font.setBold(true);
    return font;
}
} // namespace

AboutBox &AboutBox::showWindow()
{
    return showSingleWindow(current, [] { return new AboutBox; });
}

AboutBox *AboutBox::existing()
{
    return openWindow(current);
}

AboutBox::AboutBox()
{
    setFixedWindowFrame(this, tr("About..."), 365, 258);

    // Each label gets an object name as well as its text and place.
    const auto label = [this](const char *name, const QString &text, const QRect &place, Qt::Alignment align) {
        QLabel *made = placedLabel(this, text, place, align);
        made->setObjectName(QString::fromLatin1(name));
        return made;
    };
    StaticText1 = label("StaticText1", QStringLiteral("Quillbrook"), {20, 20, 325, 45}, Qt::AlignHCenter);
    StaticText1->setFont(boldFont(QStringLiteral("Helvetica Neue"), 30));
    StaticText3 = label("StaticText3", tr("Version:"), {127, 60, 52, 20}, Qt::AlignLeft);
    StaticText3->setFont(boldFont(QStringLiteral("Arial"), 12));
    StaticText4 = label("StaticText4", QString::fromUtf8(LongVersion), {180, 60, 57, 20}, Qt::AlignRight);
    StaticText4->setFont(boldFont(QStringLiteral("Arial"), 12));
    // The people's names stay as they are in every language.
    StaticText2 = label("StaticText2",
                        tr("Developed by\n%1\n\nSr. Beta Tester\n%2")
                            .arg(QStringLiteral("Marian Oakes"), QStringLiteral("Tobias Wren")),
                        {130, 86, 104, 87}, Qt::AlignHCenter);
    StaticText2->setWordWrap(true);

    const auto button = [this](const char *name, const QString &caption, const QRect &place) {
        QPushButton *made = boldButton<QPushButton>(this, caption, place);
        made->setObjectName(QString::fromLatin1(name));
        return made;
    };
    PushButton1 = button("PushButton1", tr("Email Author"), {122, 185, 120, 21});
    PushButton2 = button("PushButton2", tr("Visit Web Site"), {122, 217, 120, 21});
    connect(PushButton1, &QPushButton::clicked, this, &AboutBox::PushButton1_Action);
    connect(PushButton2, &QPushButton::clicked, this, &AboutBox::PushButton2_Action);
    // Runs after every label and button has its text.
    widenForTexts(this);
}

void AboutBox::PushButton1_Action()
{
    // The mailto scheme is put before the address from the build information.
    outside().openUrl(QUrl(QStringLiteral("mailto:") + QString::fromUtf8(AuthorMailAddress)));
}

void AboutBox::PushButton2_Action()
{
    outside().openUrl(QUrl(QString::fromUtf8(PublisherWebAddress)));
}
