#include "panel/Window1.h"

#include "panel/PickerBox.h"
#include "panel/SingleLineValidator.h"
#include "prefs/PrefModule.h"
#include "settings/Module1.h"
#include "sheet/MyOverlay1.h"
#include "sheet/Pictures.h"
#include "sheet/TitleStyle.h"
#include "sheet/Window2.h"
#include "text/SettingText.h"
#include "windows/SingleWindow.h"
#include "windows/WidenForTexts.h"
#include "windows/WindowParts.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>

QPointer<Window1> Window1::self;

namespace {

constexpr int ContentWidth = 268;
constexpr int ContentHeight = 377;
constexpr int SheetGap = 10; // between the panel's right edge and the sheet window

// A stored position may be anything a 32-bit number holds, and sums with it could overflow. Window systems
// place windows in 16-bit coordinates (X11), so a window is put at the nearest point they can take; Qt's
// own sums with its edges then stay in range too.
QPoint windowPosition(qint64 left, qint64 top)
{
    constexpr qint64 lowest = -32768;
    constexpr qint64 highest = 32767;
    return QPoint(int(std::clamp(left, lowest, highest)), int(std::clamp(top, lowest, highest)));
}

void makeBlack(QWidget *widget, QPalette::ColorRole role)
{
    QPalette palette = widget->palette();
    palette.setColor(role, Qt::black);
    widget->setPalette(palette);
}

// The captions' boxes were laid out for a narrow system font; with a wider one the captions shrink rather
// than being cut off, all to the one size at which the widest fits its box, so that they read as a set.
void fitTogether(const QList<QLabel *> &captions)
{
    QFont font = captions.first()->font();
    const auto allFit = [&font, &captions] {
        const QFontMetrics metrics(font);
        return std::all_of(captions.begin(), captions.end(), [&metrics](const QLabel *label) {
            return metrics.horizontalAdvance(label->text()) <= label->width();
        });
    };
    while (!allFit() && font.pointSizeF() > 7)
        font.setPointSizeF(font.pointSizeF() - 0.5);
    for (QLabel *label : captions)
        label->setFont(font);
}

QLabel *caption(QWidget *parent, const QString &text, const QRect &geometry, Qt::Alignment alignment)
{
    QLabel *label = boldLabel(parent, text, geometry, alignment);
    makeBlack(label, QPalette::WindowText);
    return label;
}

QLineEdit *titleField(QWidget *parent, const QRect &geometry)
{
    auto *field = new QLineEdit(parent);
    field->setGeometry(geometry);
    field->setMaxLength(TitleStyle::TitleLimit);
    field->setAlignment(Qt::AlignCenter);
    field->setValidator(new SingleLineValidator(field));
    makeBold(field);
    QPalette palette = field->palette();
    palette.setColor(QPalette::Text, Qt::black);
    palette.setColor(QPalette::Base, Qt::white);
    field->setPalette(palette);
    return field;
}

QFrame *separator(QWidget *parent, const QRect &geometry)
{
    auto *line = new QFrame(parent);
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    line->setGeometry(geometry);
    return line;
}

} // namespace

Window1 &Window1::instance(QMenuBar *menuBar)
{
    if (!openWindow(self)) {
        self = new Window1(menuBar);
        self->setAttribute(Qt::WA_DeleteOnClose);
        // The sheet window exists from here on; its refresh reads the background box.
        Window2::instance().setBackgroundBox(self->BCPicture);
        self->Event_Open();
        self->show();
    }
    return *self;
}

Window1 *Window1::existing()
{
    return openWindow(self);
}

Window1::~Window1() = default;

Window1::Window1(QMenuBar *menuBar)
    : QWidget(nullptr,
              Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                  | Qt::WindowCloseButtonHint | Qt::WindowMinimizeButtonHint)
{
    setWindowTitle(QStringLiteral("Quillbrook")); // the program's name, the same in every language

    content = new QWidget(this);
    content->setFixedSize(ContentWidth, ContentHeight);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    if (menuBar)
        layout->setMenuBar(menuBar);
    layout->addWidget(content);

    createControls();
    setTabOrder();
    runOpenHandlers();
    connectHandlers();
    layout->activate();
}

void Window1::createControls()
{
    BCPicture =
        pickerBox(content, shownNames(Pictures::backgroundNames(), Pictures::NameContext), QRect(20, 271, 92, 20));
    StaticText2 = caption(content, tr("Background"), QRect(20, 246, 94, 20), Qt::AlignHCenter);
    // The focus holder lies below the visible content on purpose: it takes keys nobody should see.
    ComboBox2 = pickerBox(content, {}, QRect(14, 410, 80, 20));
    BCTitle1 = titleField(content, QRect(22, 34, 226, 22));
    BCTitle1->setText(tr("Title 1"));
    StaticText3 = caption(content, tr("Title 1 (up to %n characters)", nullptr, TitleStyle::TitleLimit),
                          QRect(20, 11, 228, 20), Qt::AlignHCenter);
    BCTitle2 = titleField(content, QRect(22, 151, 226, 22));
    BCTitle2->setText(tr("Title 2"));
    StaticText4 = caption(content, tr("Title 2 (up to %n characters)", nullptr, TitleStyle::TitleLimit),
                          QRect(22, 129, 226, 20), Qt::AlignHCenter);
    MyPrint = boldButton<QPushButton>(content, tr("Print Sheet"), QRect(153, 303, 95, 20));
    MyPrint->setDefault(true); // drawn as the default; Return reaches it through keyPressEvent
    Title1FontSize = pickerBox(content, TitleStyle::sizeTexts(), QRect(22, 86, 61, 20));
    StaticText1 = caption(content, tr("Font Size"), QRect(22, 62, 61, 20), Qt::AlignLeft);
    Title2FontSize = pickerBox(content, TitleStyle::sizeTexts(), QRect(22, 204, 61, 20));
    StaticText6 = caption(content, tr("Font Size"), QRect(22, 179, 61, 20), Qt::AlignLeft);
    Title1Bold = boldButton<QCheckBox>(content, tr("Bold"), QRect(181, 62, 53, 20));
    Title2Bold = boldButton<QCheckBox>(content, tr("Bold"), QRect(181, 179, 53, 20));
    Title1Italic = boldButton<QCheckBox>(content, tr("Italic"), QRect(181, 87, 58, 20));
    Title2Italic = boldButton<QCheckBox>(content, tr("Italic"), QRect(181, 202, 58, 20));
    Title1Color =
        pickerBox(content, shownNames(TitleStyle::colorNames(), TitleStyle::NameContext), QRect(97, 86, 70, 20));
    StaticText7 = caption(content, tr("Font Color"), QRect(97, 62, 70, 20), Qt::AlignLeft);
    Title2Color =
        pickerBox(content, shownNames(TitleStyle::colorNames(), TitleStyle::NameContext), QRect(97, 201, 70, 20));
    StaticText8 = caption(content, tr("Font Color"), QRect(97, 179, 70, 20), Qt::AlignLeft);
    FSPicture =
        pickerBox(content, shownNames(Pictures::freeSpaceNames(), Pictures::NameContext), QRect(124, 271, 124, 20));
    StaticText9 = caption(content, tr("Free Space Picture"), QRect(126, 246, 122, 20), Qt::AlignLeft);
    fitTogether(
        {StaticText1, StaticText2, StaticText3, StaticText4, StaticText6, StaticText7, StaticText8, StaticText9});
    Separator1 = separator(content, QRect(20, 118, 228, 6));
    Separator2 = separator(content, QRect(22, 235, 226, 6));
    TitleUpdate = new QTimer(this);
    TitleUpdate->setInterval(100);
    UseJPG = boldButton<QPushButton>(content, tr("Use JPG"), QRect(20, 303, 91, 20));
    CheckBox1 = boldButton<QCheckBox>(content, tr("Retina Display"), QRect(75, 335, 122, 20));

    const std::pair<QObject *, const char *> names[] = {
        {BCPicture, "BCPicture"},           {StaticText2, "StaticText2"},
        {ComboBox2, "ComboBox2"},           {BCTitle1, "BCTitle1"},
        {StaticText3, "StaticText3"},       {BCTitle2, "BCTitle2"},
        {StaticText4, "StaticText4"},       {MyPrint, "MyPrint"},
        {Title1FontSize, "Title1FontSize"}, {StaticText1, "StaticText1"},
        {Title2FontSize, "Title2FontSize"}, {StaticText6, "StaticText6"},
        {Title1Bold, "Title1Bold"},         {Title2Bold, "Title2Bold"},
        {Title1Italic, "Title1Italic"},     {Title2Italic, "Title2Italic"},
        {Title1Color, "Title1Color"},       {StaticText7, "StaticText7"},
        {Title2Color, "Title2Color"},       {StaticText8, "StaticText8"},
        {FSPicture, "FSPicture"},           {StaticText9, "StaticText9"},
        {Separator1, "Separator1"},         {Separator2, "Separator2"},
        {TitleUpdate, "TitleUpdate"},       {UseJPG, "UseJPG"},
        {CheckBox1, "CheckBox1"},           {content, "content"}};
    for (const auto &[control, name] : names)
        control->setObjectName(QLatin1String(name));

    // A translation's longer texts widen the panel, and the menu bar's too; English fits as laid out. Once it
    // widens, the captions shrunk to the narrower panel's room widen it at their full size as well.
    const auto *bar = findChild<QMenuBar *>(QString(), Qt::FindDirectChildrenOnly);
    if (widenForTexts(content, bar ? bar->sizeHint().width() : 0)) {
        const QList<QLabel *> captions = content->findChildren<QLabel *>();
        for (QLabel *label : captions) {
            label->setFont(content->font());
            makeBold(label);
        }
        widenForTexts(content);
        fitTogether(captions);
    }
}

void Window1::setTabOrder()
{
    const QList<QWidget *> order{BCPicture,      ComboBox2,  BCTitle1,   BCTitle2,     MyPrint,      Title1FontSize,
                                 Title2FontSize, Title1Bold, Title2Bold, Title1Italic, Title2Italic, Title1Color,
                                 Title2Color,    UseJPG,     FSPicture,  CheckBox1};
    for (qsizetype i = 1; i < order.size(); ++i)
        QWidget::setTabOrder(order[i - 1], order[i]);
}

// Fills the controls from the shared settings before any change handler listens, so the loaded settings
// come out unchanged (apart from a picture name rewritten in its table's spelling).
void Window1::runOpenHandlers()
{
    BCPicture_Open();
    BCTitle1_Open();
    BCTitle2_Open();
    Title1FontSize_Open();
    Title2FontSize_Open();
    Title1Bold_Open();
    Title2Bold_Open();
    Title1Italic_Open();
    Title2Italic_Open();
    Title1Color_Open();
    Title2Color_Open();
    FSPicture_Open();
    CheckBox1_Open();
}

void Window1::connectHandlers()
{
    connect(BCPicture, &QComboBox::currentIndexChanged, this, &Window1::BCPicture_Change);
    connect(BCTitle1, &QLineEdit::textChanged, this, &Window1::BCTitle1_TextChange);
    connect(BCTitle2, &QLineEdit::textChanged, this, &Window1::BCTitle2_TextChange);
    connect(MyPrint, &QPushButton::clicked, this, &Window1::MyPrint_Action);
    connect(Title1FontSize, &QComboBox::editTextChanged, this, &Window1::Title1FontSize_TextChanged);
    connect(Title1FontSize, &QComboBox::currentIndexChanged, this, &Window1::Title1FontSize_Change);
    connect(Title2FontSize, &QComboBox::editTextChanged, this, &Window1::Title2FontSize_TextChanged);
    connect(Title2FontSize, &QComboBox::currentIndexChanged, this, &Window1::Title2FontSize_Change);
    connect(Title1Bold, &QCheckBox::clicked, this, &Window1::Title1Bold_Action);
    connect(Title2Bold, &QCheckBox::clicked, this, &Window1::Title2Bold_Action);
    connect(Title1Italic, &QCheckBox::clicked, this, &Window1::Title1Italic_Action);
    connect(Title2Italic, &QCheckBox::clicked, this, &Window1::Title2Italic_Action);
    connect(Title1Color, &QComboBox::editTextChanged, this, &Window1::Title1Color_TextChanged);
    connect(Title2Color, &QComboBox::editTextChanged, this, &Window1::Title2Color_TextChanged);
    connect(FSPicture, &QComboBox::editTextChanged, this, &Window1::FSPicture_TextChanged);
    connect(TitleUpdate, &QTimer::timeout, this, &Window1::TitleUpdate_Action);
    connect(UseJPG, &QPushButton::clicked, this, &Window1::UseJPG_Action);
    connect(CheckBox1, &QCheckBox::clicked, this, &Window1::CheckBox1_Action);
    TitleUpdate->start();
}

void Window1::Event_Open()
{
    // The stored values themselves stay as they are; only the windows are kept where a window can stand.
    const qint64 left = prefModule.Window1Left;
    const qint64 top = prefModule.Window1Top;
    setGeometry(QRect(windowPosition(left, top), size()));

    Window2 &sheet = Window2::instance();
    sheet.setGeometry(QRect(windowPosition(left + width() + SheetGap, top), sheet.size()));

    HandleTitles();
    // The first refresh gives the sheet its backdrop and free-space pictures from the loaded settings.
    refreshSheet();
    if (Module1.o)
        Module1.o->Draw();
}

void Window1::moveEvent(QMoveEvent *event)
{
    QWidget::moveEvent(event);
    Event_Moved();
}

void Window1::Event_Moved()
{
    // Still where the stored position put it (as near as a window can get): that position stays stored.
    if (geometry().topLeft() == windowPosition(prefModule.Window1Left, prefModule.Window1Top))
        return;
    prefModule.Window1Top = geometry().top();
    prefModule.Window1Left = geometry().left();
}

void Window1::closeEvent(QCloseEvent *event)
{
    event->accept();
    Event_Close();
}

void Window1::Event_Close()
{
    // The sheet window refuses every close but the one at quit; left open, it would veto the quit.
    if (Window2 *sheet = Window2::existing())
        sheet->closeAtQuit();
    QCoreApplication::quit();
}

void Window1::keyPressEvent(QKeyEvent *event)
{
    // Return or Enter that no control has used presses the default button, as in a dialog.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        MyPrint->click();
        event->accept();
        return;
    }
    QWidget::keyPressEvent(event);
}

void Window1::moveFocus()
{
    ComboBox2->setFocus();
}

void Window1::refreshSheet()
{
    Window2::instance().DoRefresh();
}
