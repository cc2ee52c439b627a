/*
 * Checks, one widget at a time, whether each visible text in a window has the room it needs.
 * textsWithoutRoom walks the window and everything inside it and hands each widget to the one
 * check function that fits its type. Each check works out the size the text needs and the size it
 * is given, then passes both to Findings::check. Findings keeps a line only when the text is short
 * of room. Most checks compare widths alone and pass 0 for both heights, so only a word-wrapped
 * label or a plain label can fail on height.
 */
#include "TextRoom.h"

#include "windows/WidenForTexts.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QStyleOptionButton>
#include <QStyleOptionComboBox>
#include <QStyleOptionFrame>
#include <QTabBar>
#include <QToolButton>

namespace {

// Collects one readable line for each text that lacks room, each starting with the window name
// given at construction; textsWithoutRoom returns the lines once every widget is checked.
class Findings
{
public:
    explicit Findings(const QString &windowName) : windowName(windowName) {}

    void check(const QWidget *widget, const QString &text, QSize needed, QSize given)
    {
        // Equal sizes pass, and a text fails when either dimension is short. Example: needed 120x0
        // and given 110x0 adds "…needs 120x0, has 110x0", while 0 <= 0 never fails on height.
        if (needed.width() <= given.width() && needed.height() <= given.height())
            return;
        // The widget shows as its class name alone, or as "objectName ClassName" when it has a
        // name. Line breaks in the text are written as \n so each finding stays on one line.
        const QString name = QString::fromLatin1(widget->metaObject()->className());
        // One pass over every argument: a text showing "%4" stays as it is.
        lines << QStringLiteral("%1: %2 \"%3\" needs %4x%5, has %6x%7")
                     .arg(windowName, widget->objectName().isEmpty() ? name : widget->objectName() + u' ' + name,
                          QString(text).replace(u'\n', QStringLiteral("\\n")), QString::number(needed.width()),
                          QString::number(needed.height()), QString::number(given.width()),
                          QString::number(given.height()));
    }

    QStringList lines;

private:
    QString windowName;
};

// Widgets that size their own text to the room they are given.
bool fitsItself(const QWidget *widget)
{
    // inherits() looks through the whole class chain, so subclasses of LatestCall are skipped as
    // well.
    return widget->inherits("LatestCall");
}

void checkLabel(Findings &findings, const QLabel *label)
{
    if (label->text().isEmpty())
        return;
    // A wrapped label keeps its current width, so only its height can fall short. An unwrapped one
    // compares its size hint with its size in both dimensions.
    if (label->wordWrap())
        findings.check(label, label->text(), {label->width(), label->heightForWidth(label->width())}, label->size());
    else
        findings.check(label, label->text(), label->sizeHint(), label->size());
}

// A check box's or radio button's room for its text beside the indicator, against the text's width. The style's
// margin for the focus frame around the text is not counted: the text shows whole without it.
std::pair<int, int> checkTextRoom(const QAbstractButton *button)
{
    // Filled in the way the button is painted, so the style returns the same text rectangle the
    // button draws into.
    QStyleOptionButton option;
    option.initFrom(button);
    option.text = button->text();
    const bool radio = qobject_cast<const QRadioButton *>(button);
    const QRect contents = button->style()->subElementRect(
        radio ? QStyle::SE_RadioButtonContents : QStyle::SE_CheckBoxContents, &option, button);
    // TextShowMnemonic measures the text as it is drawn: a lone '&' takes no width and "&&" takes
    // the width of a single '&'. The first value is the width needed, the second the room.
    return {button->fontMetrics().size(Qt::TextShowMnemonic, button->text()).width(), contents.width()};
}

void checkButton(Findings &findings, const QAbstractButton *button)
{
    if (button->text().isEmpty())
        return;
    if (const auto *push = qobject_cast<const QPushButton *>(button)) {
        findings.check(button, button->text(), {pushButtonTextWidth(push), 0}, {button->width(), 0});
    } else if (qobject_cast<const QCheckBox *>(button) || qobject_cast<const QRadioButton *>(button)) {
        const auto [needed, room] = checkTextRoom(button);
        findings.check(button, button->text(), {needed, 0}, {room, 0});
    } else {
        // Tool buttons and other buttons: the size hint's width against the current width.
        findings.check(button, button->text(), {button->sizeHint().width(), 0}, {button->width(), 0});
    }
}

void checkGroupBox(Findings &findings, const QGroupBox *box)
{
    if (!box->title().isEmpty())
        findings.check(box, box->title(), {box->minimumSizeHint().width(), 0}, {box->width(), 0});
}

void checkComboBox(Findings &findings, const QComboBox *box)
{
    // An editable box measures the room inside its line edit, after that edit's text margins. A
    // box that is not editable uses the style's edit-field rectangle. Every item is measured
    // against this room, not just the current one.
    int room = 0;
    int margins = 0;
    if (const QLineEdit *field = box->lineEdit()) {
        room = field->contentsRect().marginsRemoved(field->textMargins()).width();
        margins = 4; // a line edit's own margin either side of its text
    } else {
        QStyleOptionComboBox option;
        option.initFrom(box);
        option.frame = box->hasFrame();
        room = box->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, box).width();
        margins = 2; // the label's pixel either side
    }
    for (int index = 0; index < box->count(); ++index) {
        const QString text = box->itemText(index);
        int needed = box->fontMetrics().horizontalAdvance(text) + margins;
        // Example: a non-editable box with an 80-pixel item needs 82, and 102 with a 16-pixel
        // icon.
        if (!box->itemIcon(index).isNull())
            needed += box->iconSize().width() + 4;
        findings.check(box, text, {needed, 0}, {room, 0});
    }
}

void checkMenuBar(Findings &findings, const QMenuBar *bar)
{
    // A Qt menu bar folds menus that do not fit behind a tool button with this object name; the
    // pointer is null when the bar has none.
    const auto *extension = bar->findChild<QToolButton *>(QStringLiteral("qt_menubar_ext_button"));
    for (QAction *menu : bar->actions()) {
        if (!menu->isVisible() || menu->isSeparator())
            continue;
        const QRect place = bar->actionGeometry(menu);
        // A menu reaching the visible extension button is reported as needing one pixel more than
        // the bar, so it always fails. Otherwise the need is its right edge plus one, because
        // QRect::right() is inclusive; a menu ending at width−1 fits exactly.
        const bool hidden = extension && extension->isVisible() && place.right() >= extension->x();
        findings.check(bar, menu->text(), {hidden ? bar->width() + 1 : place.right() + 1, 0}, {bar->width(), 0});
    }
}

void checkTabBar(Findings &findings, const QTabBar *bar)
{
    for (int index = 0; index < bar->count(); ++index) {
        const QString text = bar->tabText(index);
        const int needed = bar->fontMetrics().size(Qt::TextShowMnemonic, text).width();
        // The tab's rectangle is clipped to the bar, so any part of a tab running past the bar's
        // edge counts as missing room.
        findings.check(bar, text, {needed, 0}, {bar->tabRect(index).intersected(bar->rect()).width(), 0});
    }
}

void checkPlaceholder(Findings &findings, const QLineEdit *field)
{
    if (field->placeholderText().isEmpty())
        return;
    QStyleOptionFrame option;
    option.initFrom(field);
    // The frame option is rebuilt the way a line edit paints, so SE_LineEditContents matches where
    // the placeholder is drawn.
    option.lineWidth =
        field->hasFrame() ? field->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, field) : 0;
    const QRect contents = field->style()->subElementRect(QStyle::SE_LineEditContents, &option, field);
    const int room = contents.marginsRemoved(field->textMargins()).width() - 4; // its margin either side
    findings.check(field, field->placeholderText(),
                   {field->fontMetrics().horizontalAdvance(field->placeholderText()), 0}, {room, 0});
}

} // namespace

QStringList textsWithoutRoom(QWidget *window, const QString &windowName)
{
    Findings findings(windowName);
    // findChildren returns only descendants, so the window itself is added in front.
    QList<QWidget *> widgets = window->findChildren<QWidget *>();
    widgets.prepend(window);
    for (const QWidget *widget : std::as_const(widgets)) {
        // isVisible() is also false inside a hidden parent, so widgets in hidden pages are
        // skipped. Each widget goes to the first matching check at most; a widget of any other
        // type is not checked.
        if (!widget->isVisible() || fitsItself(widget))
            continue;
        if (const auto *label = qobject_cast<const QLabel *>(widget))
            checkLabel(findings, label);
        else if (const auto *button = qobject_cast<const QAbstractButton *>(widget))
            checkButton(findings, button);
        else if (const auto *box = qobject_cast<const QGroupBox *>(widget))
            checkGroupBox(findings, box);
        else if (const auto *combo = qobject_cast<const QComboBox *>(widget))
            checkComboBox(findings, combo);
        else if (const auto *bar = qobject_cast<const QMenuBar *>(widget))
            checkMenuBar(findings, bar);
        else if (const auto *tabs = qobject_cast<const QTabBar *>(widget))
            checkTabBar(findings, tabs);
        else if (const auto *field = qobject_cast<const QLineEdit *>(widget))
            checkPlaceholder(findings, field);
    }
    return findings.lines;
}
