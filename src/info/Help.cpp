/*
 * Shows the help text in a single read-only window. The paragraphs are stored untranslated and
 * marked with QT_TRANSLATE_NOOP so the translation tools find them. helpText translates each one
 * when asked and joins them with two carriage returns. The constructor turns those into line feeds
 * for the text area, so other callers of helpText get the carriage-return form. showWindow and
 * existing work through `current` as the About window does.
 */
#include "info/Help.h"

#include "windows/SingleWindow.h"

#include <QStringList>
#include <QTextEdit>

namespace {

// QPointer clears itself when the window is destroyed, so a deleted Help is never handed out.
QPointer<Help> current; // see SingleWindow.h

// Translated as they are shown, paragraph by paragraph.
const char *const paragraphs[] = {
    QT_TRANSLATE_NOOP(
        "Help",
        R"(This application was developed to make quillbrook.  Each Bingo Sheet has four Bingo Cards with unique random)"
        R"( numbers.  You can add two Titles, select the Bingo Sheet Background and select the "Free Space" Picture.)"),
    QT_TRANSLATE_NOOP("Help",
                      R"(When you launch Quillbrook, you see the Control Panel and after a moment, the Bingo Sheet.)"),
    QT_TRANSLATE_NOOP(
        "Help",
        R"(          a.  Each Title has a field to enter the desired text (up to 23 characters), a drop-down menu for the)"
        R"( font size (40, 36, 32, 28), a drop-down menu for the font color (black, red, blue, green, gray and white) and)"
        R"( checkboxes for bold and italic choices.)"),
    QT_TRANSLATE_NOOP("Help", R"(          b.  Set up each Title as desired.  Changes will be seen immediately.)"),
    QT_TRANSLATE_NOOP(
        "Help",
        R"(        c.  Select the Bingo Sheet background using the drop-down menu (White, Green, Blue, Water, and)"
        R"( Artistic) or click on the "Use JPG" button to select your own image.  If you choose to use your own JPG)"
        R"( image, it is best to pick an image with "Portrait" layout because the image will be stretched to fit the)"
        R"( Bingo Sheet.  The change will be seen immediately.)"),
    QT_TRANSLATE_NOOP(
        "Help",
        R"(        d.  Select the "Free Space" Picture in the center of each Bingo Card using the drop-down menu)"
        R"( (Birthday Cake, Toy, Flower, Wedding Cake, Diamond Ring, Cross and Baby).  The change will be seen)"
        R"( immediately.)"),
    QT_TRANSLATE_NOOP(
        "Help",
        R"(Note:  Click on the Bingo Sheet to see the full colors; Bingo Sheet colors are muted when the Control Panel)"
        R"( window is active (clicked).)"),
    QT_TRANSLATE_NOOP("Help", R"(When you are happy with the Bingo Sheet, click on the "Print Sheet" button.)"),
    QT_TRANSLATE_NOOP(
        "Help",
        R"(        a.  Make sure you set the Copies to "1" (you do not want duplicate copies).  The dialog box that)"
        R"( appears has four choices.)"),
    QT_TRANSLATE_NOOP(
        "Help", R"(        b.  Click on the "PDF" button if you want to make a pdf file (this would be unusual).)"),
    QT_TRANSLATE_NOOP(
        "Help",
        R"(        c.  Click on the "Preview" button if you want to see the image before printing (good idea if you want)"
        R"( to see the image at a higher scale).)"),
    QT_TRANSLATE_NOOP("Help",
                      R"(        d.  Click on the "Cancel" button if you decide to make changes before printing.)"),
    QT_TRANSLATE_NOOP("Help", R"(        e.  Click on the "Print" button to print the image.)"),
    QT_TRANSLATE_NOOP("Help", R"(Click on the Control Panel's "Print Sheet" button to make another Bingo Sheet.)"),
    QT_TRANSLATE_NOOP("Help", R"(Control Panel settings are saved between sessions.)"),
    QT_TRANSLATE_NOOP(
        "Help",
        R"(Application icon: a bingo card drawn by the Quillbrook developers with the program's own artwork generator)"
        R"( (letters in DejaVu Sans Bold).)"),
    QT_TRANSLATE_NOOP(
        "Help",
        R"(Important Note:  Because this application uses a screenshot to print the Bingo Sheet, you need a screen)"
        R"( resolution of at least 1024 x 768 (the Bingo Sheet window is 748 pixels high).  The Dock should be set to not)"
        R"( interfere.)"),
    QT_TRANSLATE_NOOP(
        "Help",
        R"(The Caller (Game > Call Numbers...) is worked from the keyboard:  Return or Space makes the next call,)"
        R"( Ctrl+Z undoes the last call, P pauses automatic calling and P again lets it go on, B ("Bingo!") puts the)"
        R"( card number field in focus for a claim and holds automatic calling, Return there checks the card, Escape)"
        R"( leaves the field, and F5 shows or hides the hall display.)"),
};
} // namespace

// A new Help is made by the lambda only when showSingleWindow asks for one.
Help &Help::showWindow()
{
    return showSingleWindow(current, [] { return new Help; });
}

Help *Help::existing()
{
    return openWindow(current);
}

// tr looks up each paragraph in the "Help" context, the one QT_TRANSLATE_NOOP marked it with. A
// paragraph without a translation comes back unchanged.
QString Help::helpText()
{
    QStringList text;
    for (const char *paragraph : paragraphs)
        text << tr(paragraph);
    // Paragraphs "a" and "b" give "a\r\rb".
    return text.join(QStringLiteral("\r\r"));
}

Help::Help()
{
    setFixedWindowFrame(this, tr("Help"), 350, 348);

    EditField1 = new QTextEdit(this);
    EditField1->setObjectName(QStringLiteral("EditField1"));
    // The text area fills the 350 by 348 frame less a 20-pixel margin on each side: 20 + 310 + 20
    // and 19 + 309 + 20.
    EditField1->setGeometry(20, 19, 310, 309);
    EditField1->setReadOnly(true);
    // Tab moves focus on instead of being typed into read-only text.
    EditField1->setTabChangesFocus(true);
    // With no horizontal bar, long paragraphs wrap to the width, and the vertical bar shows even
    // when the text fits.
    EditField1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    EditField1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // White base and black text are set on the palette so the help stays black on white whatever
    // the system colours.
    QPalette colours = EditField1->palette();
    colours.setColor(QPalette::Base, Qt::white);
    colours.setColor(QPalette::Text, Qt::black);
    EditField1->setPalette(colours);
    // Qt's text area breaks paragraphs at line feeds, so the empty line between paragraphs is "\n\n".
    EditField1->setPlainText(helpText().replace(QStringLiteral("\r"), QStringLiteral("\n")));
}
