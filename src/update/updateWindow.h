#pragma once

#include <QWidget>

class QLabel;
class QNetworkAccessManager;
class QNetworkReply;
class QProgressBar;
class QPushButton;

// The "Update" window: fetches the update feed as it opens and reports the outcome.
class updateWindow : public QWidget
{
    Q_OBJECT
public:
    static updateWindow &showWindow(); // at most one; a second call brings it forward
    static updateWindow *existing();

    QLabel *StaticText1 = nullptr;
    QProgressBar *ProgressBar1 = nullptr;
    QPushButton *PushButton1 = nullptr;

private:
    updateWindow();
};
