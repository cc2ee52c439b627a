// The background and free-space boxes, "Use JPG", "Retina Display" and "Print Sheet".

#include "panel/Window1.h"

#include "outside/Outside.h"
#include "panel/PickerBox.h"
#include "panel/UserPicture.h"
#include "prefs/PrefModule.h"
#include "print/SheetPrint.h"
#include "settings/Module1.h"
#include "sheet/Pictures.h"
#include "text/SettingText.h"

#include <QCheckBox>
#include <QComboBox>

namespace {

// The free-space names the handlers accept: the list's seven and "Custom", which leaves the centres blank.
const QStringList &acceptedFreeSpaceNames()
{
    static const QStringList names =
        Pictures::freeSpaceNames() + QStringList{QLatin1String(QT_TRANSLATE_NOOP("Pictures", "Custom"))};
    return names;
}

} // namespace

void Window1::BCPicture_Open()
{
    showInBox(BCPicture, shownName(Module1.Background, Pictures::backgroundNames(), Pictures::NameContext));
}

void Window1::BCPicture_Change()
{
    const QString name = matchShownName(BCPicture->currentText(), Pictures::backgroundNames(), Pictures::NameContext);
    if (!name.isEmpty()) {
        moveFocus();
        Module1.Background = name;
    }
    refreshSheet();
}

void Window1::FSPicture_Open()
{
    showInBox(FSPicture, shownName(Module1.FreeSPicture, acceptedFreeSpaceNames(), Pictures::NameContext));
    const QString name = matchShownName(FSPicture->currentText(), acceptedFreeSpaceNames(), Pictures::NameContext);
    if (!name.isEmpty())
        Module1.FreeSPicture = name;
}

void Window1::FSPicture_TextChanged()
{
    const QString name = matchShownName(FSPicture->currentText(), acceptedFreeSpaceNames(), Pictures::NameContext);
    if (!name.isEmpty())
        Module1.FreeSPicture = name;
    moveFocus();
    refreshSheet();
}

void Window1::UseJPG_Action()
{
    // Only .jpg files, in any letter case (the dialog's patterns are case-sensitive on Linux).
    //: The patterns in brackets stay as they are.
    const QString filter = tr("JPEG pictures (*.jpg *.jpG *.jPg *.jPG *.Jpg *.JpG *.JPg *.JPG)");
    const QString file = outside().getOpenFileName(this, tr("Use JPG"), filter);
    if (file.isEmpty())
        return;
    const QImage picture = UserPicture::readJpeg(file);
    if (picture.isNull()) {
        // The sheet keeps whatever background it has.
        outside().message(this, UserPicture::unreadableMessage(file));
        return;
    }
    Module1.P = picture;
    Module1.P2 = UserPicture::stretchedOverSheet(Module1.P);
    Module1.UseJPGFlag = true;
    refreshSheet();
}

void Window1::CheckBox1_Open()
{
    CheckBox1->setChecked(prefModule.RetinaDisplay);
}

void Window1::CheckBox1_Action()
{
    prefModule.RetinaDisplay = CheckBox1->isChecked();
}

void Window1::MyPrint_Action()
{
    printSheet(CheckBox1->isChecked());
}
