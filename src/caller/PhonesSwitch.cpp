/*
 * Mirrors the room server in a checkbox, a summary label and a window button. showRoom() is given
 * the server's current state and redraws all three, while clicks on the box and the button are
 * passed on as switched and windowAsked.
 */
#include "caller/PhonesSwitch.h"

#include "caller/PlainLabel.h"
#include "room/RoomServer.h"

#include <QCheckBox>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

PhonesSwitch::PhonesSwitch(QWidget *parent) : QWidget(parent)
{
    onBox = new QCheckBox(tr("Players' phones"));
    onBox->setToolTip(tr("Serves the game to the players' phones in the room over the local network"));
    summary = plainLabel();
    windowButton = new QPushButton(tr("Players' Phones..."));
    for (QWidget *control : {static_cast<QWidget *>(onBox), static_cast<QWidget *>(windowButton)})
        control->setFocusPolicy(Qt::NoFocus); // Space and Return belong to calling
    // Told by clicks alone: showRoom() sets it without asking anything.
    connect(onBox, &QCheckBox::clicked, this, &PhonesSwitch::switched);
    connect(windowButton, &QPushButton::clicked, this, &PhonesSwitch::windowAsked);
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(onBox);
    column->addWidget(summary);
    column->addWidget(windowButton, 0, Qt::AlignLeft);
    // Starts as with no server: unchecked, "Off", the button disabled.
    showRoom(nullptr, 0);
}

void PhonesSwitch::showRoom(const RoomServer *room, int claimsWaiting)
{
    const bool on = room && room->running();
    onBox->setChecked(on);
    // The window can be opened whenever a server exists, running or not.
    windowButton->setEnabled(room != nullptr);
    if (!on) {
        summary->setText(tr("Off"));
        return;
    }
    const QList<RoomServer::Phone> phones = room->phones();
    // Only connected phones are counted: 5 listed with 2 disconnected gives "3 phones joined".
    const auto connected =
        std::count_if(phones.cbegin(), phones.cend(), [](const RoomServer::Phone &phone) { return phone.connected; });
    QString text = tr("%n phones joined", nullptr, int(connected));
    // The claims line is added only when at least one claim waits.
    if (claimsWaiting > 0)
        text += u'\n' + tr("%n claims waiting", nullptr, claimsWaiting);
    summary->setText(text);
}
