/*
 * Runs the Players' Phones window: the join addresses and QR code, the port setting, the phones
 * and their cards, the claims waiting and the cards waiting for approval. Each list is rebuilt
 * from scratch by its show method, driven by a signal: runningChanged for the addresses,
 * phonesChanged through a 200 ms single-shot timer for the phones, approvalsChanged for approvals
 * and the game's changed for claims. Buttons act on the room server directly; double-clicking a
 * claim emits claimChosen for the Caller to check its card.
 */
#include "caller/PhonesWindow.h"

#include "caller/PlainLabel.h"
#include "display/QrPicture.h"
#include "game/GameTexts.h"
#include "play/GamePlay.h"
#include "prefs/PrefModule.h"
#include "room/RoomServer.h"
#include "text/QuotedText.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QSpinBox>
#include <QTreeWidget>
#include <QVBoxLayout>

// The join address as a QR code, as large as the window lets it be.
class JoinCodeView : public QWidget
{
public:
    // The code never shrinks below 180 pixels square.
    JoinCodeView() { setMinimumSize(180, 180); }
    void setAddress(const QString &address)
    {
        // The code is built from the address's UTF-8 bytes and painted on the next update.
        code = QrCode(address.toUtf8());
        update();
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        paintQrPicture(painter, rect(), code);
    }
    // Height follows width, so the layout keeps the code square.
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override { return width; }

private:
    // Built from empty data until setAddress() is first called.
    QrCode code{QByteArrayView()};
};

namespace {

// A name from a phone, every control character in it made visible.
QString phoneName(const QString &name)
{
    // An empty name shows as "(no name)" instead of a blank cell.
    return name.isEmpty() ? PhonesWindow::tr("(no name)") : quotable(name);
}

QString claimState(ClaimState state)
{
    switch (state) {
    case ClaimState::Wins:
        return PhonesWindow::tr("wins, to confirm");
    case ClaimState::NotYet:
        return PhonesWindow::tr("does not win yet");
    case ClaimState::NotMade:
        return PhonesWindow::tr("of a sheet never made");
    case ClaimState::Confirmed:
        return PhonesWindow::tr("confirmed");
    case ClaimState::Rejected:
        return PhonesWindow::tr("rejected");
    }
    // Reached only for a value outside the cases above, which then shows no state text.
    return {};
}

// Item data roles: the card's sheet and number on phone and claim rows, the request id on approval
// rows.
constexpr int CardRole = Qt::UserRole;
constexpr int SheetRole = Qt::UserRole + 1;
constexpr int IdRole = Qt::UserRole + 2;

} // namespace

PhonesWindow::PhonesWindow(GamePlay &shown, RoomServer &server, QWidget *parent)
    : QWidget(parent, Qt::Window), play(shown), room(server)
{
    setWindowTitle(tr("Players' Phones"));
    stateLabel = plainLabel();
    stateLabel->setWordWrap(true);
    addressLabel = plainLabel();
    addressLabel->setTextInteractionFlags(Qt::TextSelectableByMouse);
    QFont addressFont = addressLabel->font();
    // The address is drawn a quarter larger than the label's font, and bold.
    addressFont.setPointSizeF(addressFont.pointSizeF() * 1.25);
    addressFont.setBold(true);
    addressLabel->setFont(addressFont);
    codeView = new JoinCodeView;
    QLabel *note = plainLabel(tr("Phones join over plain HTTP, as every game on a local network does. The join key "
                                 "in the address and the check codes printed beside the card numbers are what keep "
                                 "strangers out: only someone in the room, who sees the code on the screen, can "
                                 "join, and only the holder of a printed card can take it."));
    note->setWordWrap(true);
    portBox = new QSpinBox;
    portBox->setRange(1024, 65535);
    // The port is read from the preferences, and each change of the box is written straight back
    // to them.
    portBox->setValue(prefModule.PhonesPort);
    portBox->setToolTip(tr("The port phones join on, from the next time the phones are turned on. At 8775, the "
                           "next free one when it is taken. Open it in the firewall."));
    connect(portBox, &QSpinBox::valueChanged, this, [](int port) { prefModule.PhonesPort = port; });

    auto *joinBox = new QGroupBox(tr("Joining"));
    auto *joinText = new QVBoxLayout;
    joinText->addWidget(stateLabel);
    joinText->addWidget(addressLabel);
    joinText->addWidget(note);
    auto *portRow = new QHBoxLayout;
    portRow->addWidget(plainLabel(tr("Port:")));
    portRow->addWidget(portBox);
    portRow->addStretch();
    joinText->addLayout(portRow);
    joinText->addStretch();
    auto *joinRow = new QHBoxLayout(joinBox);
    joinRow->addLayout(joinText, 1);
    joinRow->addWidget(codeView);

    phoneList = new QTreeWidget;
    phoneList->setHeaderLabels({tr("Player"), tr("Card"), tr("Connected")});
    phoneList->setRootIsDecorated(false);
    phoneList->header()->setSectionResizeMode(0, QHeaderView::Stretch);
    releaseButton = new QPushButton(tr("Release Card"));
    releaseButton->setToolTip(tr("The phone lets the card chosen go, so another phone can take it"));
    connect(releaseButton, &QPushButton::clicked, this, &PhonesWindow::releaseCard);
    // Release Card is enabled only on a row that holds a card: rows of phones without cards carry
    // no sheet, which reads as 0.
    connect(phoneList, &QTreeWidget::itemSelectionChanged, this, [this] {
        releaseButton->setEnabled(phoneList->currentItem() && phoneList->currentItem()->data(0, SheetRole).toInt() > 0);
    });
    auto *phonesBox = new QGroupBox(tr("Phones"));
    auto *phonesColumn = new QVBoxLayout(phonesBox);
    phonesColumn->addWidget(phoneList, 1);
    phonesColumn->addWidget(releaseButton, 0, Qt::AlignLeft);

    claimList = new QListWidget;
    claimList->setToolTip(tr("Double-click a claim to check its card in the Caller"));
    // The claim's card is rebuilt from the row's sheet and card roles.
    connect(claimList, &QListWidget::itemActivated, this, [this](QListWidgetItem *item) {
        emit claimChosen({item->data(SheetRole).toInt(), item->data(CardRole).toInt()});
    });
    auto *claimsBox = new QGroupBox(tr("Claims waiting, in order of arrival"));
    (new QVBoxLayout(claimsBox))->addWidget(claimList);

    approvalList = new QListWidget;
    approveButton = new QPushButton(tr("Approve"));
    refuseButton = new QPushButton(tr("Refuse"));
    connect(approveButton, &QPushButton::clicked, this, [this] { decideApproval(true); });
    connect(refuseButton, &QPushButton::clicked, this, [this] { decideApproval(false); });
    connect(approvalList, &QListWidget::itemSelectionChanged, this, [this] {
        approveButton->setEnabled(approvalList->currentItem());
        refuseButton->setEnabled(approvalList->currentItem());
    });
    auto *approvalsBox = new QGroupBox(tr("Printed cards waiting for approval (a game without check codes)"));
    auto *approvalsColumn = new QVBoxLayout(approvalsBox);
    approvalsColumn->addWidget(approvalList);
    auto *approvalButtons = new QHBoxLayout;
    approvalButtons->addWidget(approveButton);
    approvalButtons->addWidget(refuseButton);
    approvalButtons->addStretch();
    approvalsColumn->addLayout(approvalButtons);

    auto *lists = new QHBoxLayout;
    lists->addWidget(phonesBox, 3);
    auto *waiting = new QVBoxLayout;
    waiting->addWidget(claimsBox);
    waiting->addWidget(approvalsBox);
    lists->addLayout(waiting, 2);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(joinBox);
    layout->addLayout(lists, 1);

    connect(&room, &RoomServer::runningChanged, this, &PhonesWindow::showRoom);
    // A hall of phones joining at once changes the list thousands of times a second; drawing every row each
    // time would hold the Caller up.
    phonesShownAgain.setSingleShot(true);
    // The first change starts the timer and changes while it runs are ignored; showPhones() reads
    // the room when it fires, so changes arriving within the 200 ms still show, and the list is
    // redrawn at most five times a second.
    phonesShownAgain.setInterval(200);
    connect(&phonesShownAgain, &QTimer::timeout, this, &PhonesWindow::showPhones);
    connect(&room, &RoomServer::phonesChanged, this, [this] {
        if (!phonesShownAgain.isActive())
            phonesShownAgain.start();
    });
    connect(&room, &RoomServer::approvalsChanged, this, &PhonesWindow::showApprovals);
    // Claims and their verdicts come from the game in play, so any change of it redraws them.
    connect(&play, &GamePlay::changed, this, &PhonesWindow::showClaims);
    // Fills every part once, as the signals above only come on a later change.
    showRoom();
    showPhones();
    showClaims();
    showApprovals();
    resize(760, 620);
}

void PhonesWindow::showRoom()
{
    // The addresses are shown whether or not the server runs; when there are none, both the label
    // and the QR code are hidden.
    const QStringList addresses = room.joinAddresses();
    if (!room.running()) {
        stateLabel->setText(tr("The phones are off: turn them on beside the Caller's board or in Game > Players' "
                               "Phones."));
    } else {
        stateLabel->setText(addresses.size() > 1 ? tr("Players join at any of these addresses, or by the QR code:")
                                                 : tr("Players join at this address, or by the QR code:"));
    }
    addressLabel->setText(addresses.join(u'\n'));
    addressLabel->setVisible(!addresses.isEmpty());
    // Only the first address becomes a QR code; value(0) gives an empty string when there is none,
    // and the view is hidden then.
    codeView->setAddress(addresses.value(0));
    codeView->setVisible(!addresses.isEmpty());
}

void PhonesWindow::showPhones()
{
    const QString noun = capitalised(play.game().kind().cardNoun());
    // The whole list is rebuilt from room.phones() each time, which is why phonesChanged goes
    // through the timer.
    phoneList->clear();
    for (const RoomServer::Phone &phone : room.phones()) {
        const QString connected = phone.connected ? tr("yes") : tr("no");
        // A phone with no card yet gets a single row with no card data; a phone with several cards
        // gets one row per card, its name repeated.
        if (phone.cards.isEmpty())
            phoneList->addTopLevelItem(new QTreeWidgetItem({phoneName(phone.name), tr("none yet"), connected}));
        for (const CardNumber card : phone.cards) {
            //: %1 is the game's card noun ("Card" or "Ticket"), %2 the card's number
            auto *item =
                new QTreeWidgetItem({phoneName(phone.name), tr("%1 %2").arg(noun, cardNumberText(card)), connected});
            item->setData(0, SheetRole, card.sheet);
            item->setData(0, CardRole, card.card);
            phoneList->addTopLevelItem(item);
        }
    }
    // The rebuilt list has nothing chosen, so release waits for a new choice.
    releaseButton->setEnabled(false);
}

void PhonesWindow::showClaims()
{
    const Game &game = play.game();
    const QString noun = capitalised(game.kind().cardNoun());
    claimList->clear();
    // Claims are listed in the order play.claims() gives them; a claim with no verdict yet shows
    // only its card and where it came from.
    for (const Claim &claim : play.claims()) {
        const std::optional<Verdict> verdict = play.verdictOf(claim.id);
        //: %1 is the game's card noun ("Card" or "Ticket"), %2 the card's number
        QStringList parts{tr("%1 %2").arg(noun, cardNumberText(claim.card)),
                          claim.from.isEmpty() ? tr("typed in the Caller") : phoneName(claim.from)};
        if (verdict)
            parts << claimState(verdict->state);
        const QString text = parts.join(QStringLiteral(" \u00b7 "));
        auto *item = new QListWidgetItem(text);
        item->setData(SheetRole, claim.card.sheet);
        item->setData(CardRole, claim.card.card);
        claimList->addItem(item);
    }
    // An empty list gets a "None." row so the box is not blank.
    if (claimList->count() == 0)
        claimList->addItem(tr("None."));
}

void PhonesWindow::showApprovals()
{
    // The noun stays lowercase here, since it sits mid-sentence.
    const QString noun = play.game().kind().cardNoun();
    approvalList->clear();
    for (const RoomServer::Approval &approval : room.approvalsWaiting()) {
        auto *item = new QListWidgetItem(
            //: %1 is the player's name, %2 the game's card noun ("card" or "ticket"), %3 the card's number
            tr("%1 asks to take %2 %3").arg(phoneName(approval.name), noun, cardNumberText(approval.card)));
        // The request's id is what approve() and refuse() take.
        item->setData(IdRole, approval.id);
        approvalList->addItem(item);
    }
    // Approve and Refuse wait for a row to be chosen in the rebuilt list.
    approveButton->setEnabled(false);
    refuseButton->setEnabled(false);
}

void PhonesWindow::releaseCard()
{
    const QTreeWidgetItem *item = phoneList->currentItem();
    // The row is checked again for a card before anything is sent to the room.
    if (item && item->data(0, SheetRole).toInt() > 0)
        room.release({item->data(0, SheetRole).toInt(), item->data(0, CardRole).toInt()});
}

void PhonesWindow::decideApproval(bool approved)
{
    const QListWidgetItem *item = approvalList->currentItem();
    // Nothing chosen, nothing sent. The list is not changed here; it is redrawn when the room
    // emits approvalsChanged.
    if (!item)
        return;
    const int id = item->data(IdRole).toInt();
    if (approved)
        room.approve(id);
    else
        room.refuse(id);
}
