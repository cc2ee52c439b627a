#pragma once

#include <QWidget>

class QTextEdit;

// The "Help" window. At most one exists: showWindow() creates it on first use or brings the open one
// forward; a closed one is discarded and made anew next time.
class Help : public QWidget
{
    Q_OBJECT
public:
    static Help &showWindow();
    static Help *existing();
    static QString helpText(); // the seventeen paragraphs, translated, separated by two carriage returns
    QTextEdit *EditField1 = nullptr;

private:
    Help();
};
