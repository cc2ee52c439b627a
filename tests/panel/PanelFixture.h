#pragma once
// A fresh control panel and sheet window per test: temporary config home, faked dialogs, default settings
// as loaded with no preference file, and the built-in pictures of the build.

#include "support/FakeOutside.h"
#include "support/TestEnvironment.h"

class QCheckBox;
class QComboBox;
class QLineEdit;
class TitleLabel;
class Window1;
class Window2;

class PanelFixture
{
public:
    PanelFixture();
    ~PanelFixture();

    // Creates (or returns) the panel, which opens the sheet window, and makes the panel the active window.
    Window1 &openPanel();
    Window2 &sheet();
    // Destroys both windows, as at the end of a run.
    static void closeWindows();

    TestEnvironment env;
    FakeOutside fake;
};

// Everything that belongs to one title, in the panel, on the sheet and in the settings.
struct TitleParts {
    QLineEdit *field;
    QComboBox *size;
    QComboBox *color;
    QCheckBox *bold;
    QCheckBox *italic;
    TitleLabel *label;
    QString &myTitle;
    int &fontSize;
    QString &fontBold;
    QString &fontItalic;
    QString &fontColor;
};
TitleParts titleParts(Window1 &panel, int title);
