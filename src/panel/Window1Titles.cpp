// The title controls: their open and change handlers, and HandleTitles, which carries them to the sheet.

#include "panel/Window1.h"

#include "panel/PickerBox.h"
#include "settings/Module1.h"
#include "sheet/SheetStyle.h"
#include "sheet/TitleLabel.h"
#include "sheet/TitleStyle.h"
#include "sheet/Window2.h"
#include "text/SettingText.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>

namespace {

// Stores a size only when TitleStyle::size gives one for the box's text. Otherwise the setting
// keeps its earlier value.
void storeSize(QComboBox *box, int &setting)
{
    if (const auto size = TitleStyle::size(box->currentText()))
        setting = *size;
}

// The shown text is matched back to a stored colour name. Text that matches no name leaves the
// setting as it was, so a typed colour that does not exist never reaches the settings.
void storeColor(QComboBox *box, QString &setting)
{
    const QString name = matchShownName(box->currentText(), TitleStyle::colorNames(), TitleStyle::NameContext);
    if (!name.isEmpty())
        setting = name;
}

} // namespace

// The titles' texts from their fields into the settings, then the titles as the settings describe them onto
// the sheet. The labels ignore values they already have, so this may run every tick.
void Window1::HandleTitles()
{
    // The fields are read first so the look is built from the texts on screen, even if no change
    // handler has stored them yet.
    Module1.MyTitle1 = BCTitle1->text();
    Module1.MyTitle2 = BCTitle2->text();
    Window2 &sheet = Window2::instance();
    // The sheet's look is copied, the titles are applied to the copy, and each title label then
    // takes its own part of it.
    SheetLook look = sheet.look();
    SheetStyle::applyTitles(Module1, look);
    sheet.Title1->setLook(look.title1);
    sheet.Title2->setLook(look.title2);
}

void Window1::TitleUpdate_Action()
{
    // Does only what HandleTitles does, so the titles are redrawn from the fields whenever this
    // runs.
    HandleTitles();
}

void Window1::BCTitle1_Open()
{
    BCTitle1->setText(Module1.MyTitle1);
}

void Window1::BCTitle2_Open()
{
    BCTitle2->setText(Module1.MyTitle2);
}

void Window1::BCTitle1_TextChange()
{
    Module1.MyTitle1 = BCTitle1->text();
    refreshSheet();
}

void Window1::BCTitle2_TextChange()
{
    Module1.MyTitle2 = BCTitle2->text();
    refreshSheet();
}

void Window1::Title1FontSize_Open()
{
    // The stored size is shown as its number, so a size of 24 shows as "24".
    showInBox(Title1FontSize, QString::number(Module1.Title1FSize));
}

void Window1::Title2FontSize_Open()
{
    showInBox(Title2FontSize, QString::number(Module1.Title2FSize));
}

void Window1::Title1FontSize_TextChanged()
{
    storeSize(Title1FontSize, Module1.Title1FSize);
    moveFocus();
    // Title 1's size reaches the sheet through HandleTitles alone.
}

void Window1::Title2FontSize_TextChanged()
{
    storeSize(Title2FontSize, Module1.Title2FSize);
    moveFocus();
    refreshSheet();
}

void Window1::Title1FontSize_Change()
{
    // Only refreshes the sheet; storing the new size is left to Title1FontSize_TextChanged.
    refreshSheet();
}

void Window1::Title2FontSize_Change()
{
    refreshSheet();
}

void Window1::Title1Bold_Open()
{
    // Bold is kept as text written by trueFalseText, and isTrueText reads it back, so opening and
    // acting pass the same value back and forth.
    Title1Bold->setChecked(isTrueText(Module1.Title1FB));
}

void Window1::Title2Bold_Open()
{
    Title2Bold->setChecked(isTrueText(Module1.Title2FB));
}

void Window1::Title1Bold_Action()
{
    Module1.Title1FB = trueFalseText(Title1Bold->isChecked());
    refreshSheet();
}

void Window1::Title2Bold_Action()
{
    Module1.Title2FB = trueFalseText(Title2Bold->isChecked());
    refreshSheet();
}

void Window1::Title1Italic_Open()
{
    Title1Italic->setChecked(isTrueText(Module1.Title1FI));
}

void Window1::Title2Italic_Open()
{
    Title2Italic->setChecked(isTrueText(Module1.Title2FI));
}

void Window1::Title1Italic_Action()
{
    Module1.Title1FI = trueFalseText(Title1Italic->isChecked());
    refreshSheet();
}

void Window1::Title2Italic_Action()
{
    Module1.Title2FI = trueFalseText(Title2Italic->isChecked());
    refreshSheet();
}

void Window1::Title1Color_Open()
{
    // The stored colour name is shown as its shown name, and storeColor maps it back, so the
    // settings keep the stored form whatever form the box shows.
    showInBox(Title1Color, shownName(Module1.Title1C, TitleStyle::colorNames(), TitleStyle::NameContext));
}

void Window1::Title2Color_Open()
{
    showInBox(Title2Color, shownName(Module1.Title2C, TitleStyle::colorNames(), TitleStyle::NameContext));
}

void Window1::Title1Color_TextChanged()
{
    storeColor(Title1Color, Module1.Title1C);
    // Once the colour is stored, the focus leaves the box.
    moveFocus();
    refreshSheet();
}

void Window1::Title2Color_TextChanged()
{
    storeColor(Title2Color, Module1.Title2C);
    moveFocus();
    refreshSheet();
}
