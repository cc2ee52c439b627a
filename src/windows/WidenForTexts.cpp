#include "windows/WidenForTexts.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStyleOptionButton>
#include <QStyleOptionComboBox>

#include <cmath>

namespace {

// A check box's width for its text beside the indicator.
int checkBoxWidth(const QAbstractButton *box)
{
    QStyleOptionButton option;
    option.initFrom(box);
    option.text = box->text();
    const bool radio = qobject_cast<const QRadioButton *>(box);
    const QRect room = box->style()->subElementRect(
        radio ? QStyle::SE_RadioButtonContents : QStyle::SE_CheckBoxContents, &option, box);
    return box->width() - room.width() + box->fontMetrics().size(Qt::TextShowMnemonic, box->text()).width();
}

// A list box's width for its longest item, in the field the style gives the text (an editable box's line edit
// keeps a margin of its own either side).
int comboBoxWidth(const QComboBox *box)
{
    QStyleOptionComboBox option;
    option.initFrom(box);
    option.editable = box->isEditable();
    option.frame = box->hasFrame();
    const QRect field = box->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, box);
    int longest = 0;
    for (int index = 0; index < box->count(); ++index)
        longest = std::max(longest, box->fontMetrics().horizontalAdvance(box->itemText(index)));
    return box->width() - field.width() + longest + (box->isEditable() ? 4 : 2);
}

// The width `control` needs for its text; 0 for a control without one, or one that wraps it in its place.
int widthForText(const QWidget *control)
{
    if (const auto *label = qobject_cast<const QLabel *>(control)) {
        if (label->text().isEmpty())
            return 0;
        if (!label->wordWrap())
            return label->sizeHint().width();
        // Wrapped onto more lines than its place holds: as wide as its longest line.
        const int frame = label->width() - label->contentsRect().width() + 2 * label->margin();
        return label->heightForWidth(label->width()) > label->height()
            ? label->fontMetrics().size(0, label->text()).width() + frame
            : 0;
    }
    if (const auto *button = qobject_cast<const QPushButton *>(control))
        return button->text().isEmpty() ? 0 : pushButtonTextWidth(button);
    if (qobject_cast<const QCheckBox *>(control) || qobject_cast<const QRadioButton *>(control))
        return checkBoxWidth(static_cast<const QAbstractButton *>(control));
    if (const auto *box = qobject_cast<const QComboBox *>(control))
        return comboBoxWidth(box);
    return 0;
}

} // namespace

bool widenForTexts(QWidget *area, int atLeast)
{
    area->ensurePolished();
    const QList<QWidget *> controls = area->findChildren<QWidget *>(Qt::FindDirectChildrenOnly);
    double factor = double(atLeast) / area->width();
    for (const QWidget *control : controls)
        if (control->width() > 0)
            factor = std::max(factor, double(widthForText(control)) / control->width());
    if (factor <= 1)
        return false;
    for (QWidget *control : controls) {
        const QRect place = control->geometry();
        control->setGeometry(int(std::lround(place.x() * factor)), place.y(), int(std::ceil(place.width() * factor)),
                             place.height());
    }
    area->setFixedWidth(int(std::ceil(area->width() * factor)));
    return true;
}

int pushButtonTextWidth(const QPushButton *button)
{
    QStyleOptionButton option;
    option.initFrom(button);
    option.features = button->autoDefault() ? QStyleOptionButton::AutoDefaultButton : QStyleOptionButton::None;
    if (button->isDefault())
        option.features |= QStyleOptionButton::DefaultButton;
    if (button->isFlat())
        option.features |= QStyleOptionButton::Flat;
    QSize contents = button->fontMetrics().size(Qt::TextShowMnemonic, button->text());
    if (!button->icon().isNull())
        contents.rwidth() += button->iconSize().width() + 4;
    return button->style()->sizeFromContents(QStyle::CT_PushButton, &option, contents, button).width();
}
