#pragma once
// The Players' Phones window, beside the Caller while the room server is on: where phones join (the addresses
// and a QR code of the first), why plain HTTP is enough, the phones with their cards (a card released at the
// organiser's word), the claims waiting in order of arrival, and the printed cards of a game without check
// codes waiting for the organiser's approval. Names come from phones: shown as plain text.

#include "cards/Card.h"

#include <QTimer>
#include <QWidget>

class GamePlay;
class QLabel;
class QListWidget;
class QPushButton;
class QSpinBox;
class QTreeWidget;
class RoomServer;
class JoinCodeView;

class PhonesWindow : public QWidget
{
    Q_OBJECT
public:
    // A window of `parent` (the Caller), following `room` and `play`, which outlive it.
    PhonesWindow(GamePlay &play, RoomServer &room, QWidget *parent);

signals:
    // A claim waiting was chosen: the Caller checks its card.
    void claimChosen(CardNumber card);

private:
    void showRoom();      // the addresses and the code
    void showPhones();    // the phones and their cards
    void showClaims();    // the claims waiting
    void showApprovals(); // the printed cards waiting for approval
    void releaseCard();
    void decideApproval(bool approved);

    GamePlay &play;
    RoomServer &room;
    QLabel *stateLabel = nullptr;
    QLabel *addressLabel = nullptr;
    JoinCodeView *codeView = nullptr;
    QSpinBox *portBox = nullptr;
    QTreeWidget *phoneList = nullptr;
    QPushButton *releaseButton = nullptr;
    QListWidget *claimList = nullptr;
    QListWidget *approvalList = nullptr;
    QPushButton *approveButton = nullptr;
    QPushButton *refuseButton = nullptr;
    QTimer phonesShownAgain; // a few times a second at most, however fast phones join
};
