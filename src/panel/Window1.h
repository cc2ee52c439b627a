#pragma once

#include <QPointer>
#include <QWidget>

class QCheckBox;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QMenuBar;
class QPushButton;
class QTimer;

// The control panel: the titles and their style, the background and free-space pictures, "Use JPG",
// "Retina Display" and "Print Sheet". The program's first window; closing it quits.
// Its content (below the menu bar, if any) is 268 x 377. Its stored position is that of its client area.
class Window1 : public QWidget
{
    Q_OBJECT
public:
    // The one control panel, created, opened and shown on first use. It carries `menuBar` when one is
    // given at creation (the application's MenuBar1).
    static Window1 &instance(QMenuBar *menuBar = nullptr);
    static Window1 *existing(); // see SingleWindow.h
    ~Window1() override;

    void HandleTitles();

    // Controls, by name.
    QComboBox *BCPicture = nullptr;
    QLabel *StaticText2 = nullptr;
    QComboBox *ComboBox2 = nullptr;
    QLineEdit *BCTitle1 = nullptr;
    QLabel *StaticText3 = nullptr;
    QLineEdit *BCTitle2 = nullptr;
    QLabel *StaticText4 = nullptr;
    QPushButton *MyPrint = nullptr;
    QComboBox *Title1FontSize = nullptr;
    QLabel *StaticText1 = nullptr;
    QComboBox *Title2FontSize = nullptr;
    QLabel *StaticText6 = nullptr;
    QCheckBox *Title1Bold = nullptr;
    QCheckBox *Title2Bold = nullptr;
    QCheckBox *Title1Italic = nullptr;
    QCheckBox *Title2Italic = nullptr;
    QComboBox *Title1Color = nullptr;
    QLabel *StaticText7 = nullptr;
    QComboBox *Title2Color = nullptr;
    QLabel *StaticText8 = nullptr;
    QComboBox *FSPicture = nullptr;
    QLabel *StaticText9 = nullptr;
    QFrame *Separator1 = nullptr;
    QFrame *Separator2 = nullptr;
    QTimer *TitleUpdate = nullptr;
    QPushButton *UseJPG = nullptr;
    QCheckBox *CheckBox1 = nullptr;
    QWidget *content = nullptr; // the 268 x 377 area holding the controls

protected:
    void moveEvent(QMoveEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    explicit Window1(QMenuBar *menuBar);
    static QPointer<Window1> self;

    // Building (Window1.cpp).
    void createControls();
    void setTabOrder();
    void runOpenHandlers();
    void connectHandlers();

    // The window's own events (Window1.cpp).
    void Event_Open();
    void Event_Moved();
    void Event_Close();

    // The titles (Window1Titles.cpp).
    void BCTitle1_Open();
    void BCTitle2_Open();
    void BCTitle1_TextChange();
    void BCTitle2_TextChange();
    void Title1FontSize_Open();
    void Title2FontSize_Open();
    void Title1FontSize_TextChanged();
    void Title2FontSize_TextChanged();
    void Title1FontSize_Change();
    void Title2FontSize_Change();
    void Title1Bold_Open();
    void Title2Bold_Open();
    void Title1Bold_Action();
    void Title2Bold_Action();
    void Title1Italic_Open();
    void Title2Italic_Open();
    void Title1Italic_Action();
    void Title2Italic_Action();
    void Title1Color_Open();
    void Title2Color_Open();
    void Title1Color_TextChanged();
    void Title2Color_TextChanged();
    void TitleUpdate_Action();

    // The pictures, the Retina switch and printing (Window1Pictures.cpp).
    void BCPicture_Open();
    void BCPicture_Change();
    void FSPicture_Open();
    void FSPicture_TextChanged();
    void UseJPG_Action();
    void CheckBox1_Open();
    void CheckBox1_Action();
    void MyPrint_Action();

    // Takes the keyboard focus away from the picker just used.
    void moveFocus();
    static void refreshSheet();
};
