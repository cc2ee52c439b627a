#pragma once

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
    static Window1 *existing();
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
    // Handlers are private slots/methods named after control and event (BCTitle1_TextChange, ...).
};
