#pragma once
// The switch beside the Caller's board that turns the players' phones on and off, with how many phones are
// joined and the claims waiting, and the button that opens the Players' Phones window.

#include <QWidget>

class QCheckBox;
class QLabel;
class QPushButton;
class RoomServer;

class PhonesSwitch : public QWidget
{
    Q_OBJECT
public:
    explicit PhonesSwitch(QWidget *parent = nullptr);

    // The room server as it stands (null before it was first turned on) and the claims waiting from phones.
    void showRoom(const RoomServer *room, int claimsWaiting);

signals:
    void switched(bool on);
    void windowAsked();

private:
    QCheckBox *onBox = nullptr;
    QLabel *summary = nullptr;
    QPushButton *windowButton = nullptr;
};
