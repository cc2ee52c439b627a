#include "caller/CheckPanel.h"

#include "caller/CardGrid.h"
#include "caller/GameColours.h"
#include "caller/PlainLabel.h"
#include "caller/WinnersList.h"
#include "game/GameTexts.h"
#include "play/GamePlay.h"
#include "text/QuotedText.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QStyleOptionFrame>
#include <QVBoxLayout>

CheckPanel::CheckPanel(GamePlay &shown, QWidget *parent) : QGroupBox(parent), play(shown)
{
    cardEdit = new QLineEdit;
    cardEdit->setPlaceholderText(QStringLiteral("12-3")); // a card number, the same in every language
    cardEdit->setMaximumWidth(100);
    // Room for the longest card number, which the row's buttons would squeeze out of sight.
    QStyleOptionFrame field;
    field.initFrom(cardEdit);
    field.lineWidth = style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &field, cardEdit);
    const QString longest = QStringLiteral("%1-4").arg(LastGameSheet);
    const QSize text(cardEdit->fontMetrics().horizontalAdvance(longest) + 4, cardEdit->fontMetrics().height());
    cardEdit->setMinimumWidth(style()->sizeFromContents(QStyle::CT_LineEdit, &field, text, cardEdit).width());
    auto *checkButton = new QPushButton(tr("Check"));
    checkButton->setToolTip(tr("B puts the card number field in focus"));
    confirmButton = new QPushButton(tr("Confirm Winner"));
    confirmButton->setToolTip(tr("Records the card checked as a winner of the pattern played"));
    rejectButton = new QPushButton(tr("Reject"));
    rejectButton->setToolTip(tr("The claim is not confirmed, and its player is told so"));
    for (QPushButton *button : {checkButton, confirmButton, rejectButton})
        button->setFocusPolicy(Qt::NoFocus);
    cardEdit->installEventFilter(this);
    connect(checkButton, &QPushButton::clicked, this, &CheckPanel::checkCard);
    connect(confirmButton, &QPushButton::clicked, this, &CheckPanel::confirmWinner);
    connect(rejectButton, &QPushButton::clicked, this, &CheckPanel::rejectClaim);
    claimantLabel = plainLabel();
    cardGrid = new CardGrid;
    verdictLabel = plainLabel();
    verdictLabel->setWordWrap(true);
    // The card beside it is taller than any verdict; height-for-width would let the layout squeeze the card.
    QSizePolicy policy = verdictLabel->sizePolicy();
    policy.setHeightForWidth(false);
    verdictLabel->setSizePolicy(policy);
    QFont verdictFont = verdictLabel->font();
    verdictFont.setPointSizeF(verdictFont.pointSizeF() * 1.25);
    verdictLabel->setFont(verdictFont);
    verdictLabel->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    auto *entry = new QHBoxLayout;
    cardNumberLabel = plainLabel();
    entry->addWidget(cardNumberLabel);
    entry->addWidget(cardEdit);
    entry->addWidget(checkButton);
    entry->addWidget(confirmButton);
    entry->addWidget(rejectButton);
    entry->addStretch();
    auto *words = new QVBoxLayout;
    words->addLayout(entry);
    words->addWidget(claimantLabel);
    words->addWidget(verdictLabel, 1);

    winnersList = new WinnersList;
    auto *winners = new QVBoxLayout;
    winners->addWidget(plainLabel(tr("Winners:")));
    winners->addWidget(winnersList, 1);

    auto *layout = new QHBoxLayout(this);
    layout->addLayout(words, 1);
    layout->addWidget(cardGrid);
    layout->addLayout(winners);

    connect(&play, &GamePlay::claimed, this, [this](qint64, const Claim &claim) { claimArrived(claim); });
    connect(&play, &GamePlay::changed, this, &CheckPanel::showCheck);
    connect(&play, &GamePlay::statusChanged, this, &CheckPanel::showCheck); // taken over, it may be confirmed here
}

void CheckPanel::setGame(const GameSetup &setup, std::shared_ptr<GamePictures> pictures)
{
    const QString cardNoun = kindOf(setup).cardNoun();
    //: %1 is the game's card noun: "card" or "ticket"
    setTitle(tr("Check a %1").arg(cardNoun));
    //: %1 is the game's card noun, capitalised: "Card" or "Ticket"
    cardNumberLabel->setText(tr("%1 number:").arg(capitalised(cardNoun)));
    cardGrid->setPictures(std::move(pictures));
    examined.reset();
    cardGrid->clear(setup);
    confirmButton->setEnabled(false);
    rejectButton->setEnabled(false);
    claimantLabel->clear();
    //: %1 is the game's card noun: "card" or "ticket"
    showVerdict(tr("Type the %1 number a player reads off the %1, as 12-3.").arg(cardNoun));
    winnersList->showWinners(play.game());
}

void CheckPanel::examine(CardNumber card)
{
    examined = card;
    cardEdit->setText(cardNumberText(card));
    showCheck();
}

void CheckPanel::claimArrived(const Claim &claim)
{
    // A phone's Bingo! is shown unless the caller is deciding on another claim now, or typing a card number read
    // out: it waits in the Players' Phones window.
    if (!claim.from.isEmpty() && !openClaim() && !cardEdit->hasFocus())
        examine(claim.card);
}

std::optional<Claim> CheckPanel::openClaim() const
{
    if (!examined)
        return std::nullopt;
    const QString pattern = play.game().currentPattern().cliName;
    for (const Claim &claim : play.claims())
        if (claim.card == *examined && claim.pattern == pattern)
            return claim;
    return std::nullopt;
}

void CheckPanel::examineNextClaim()
{
    const QList<Claim> waiting = play.claims();
    if (!waiting.isEmpty())
        examine(waiting.first().card);
}

void CheckPanel::askCard()
{
    cardEdit->setFocus(Qt::ShortcutFocusReason);
    cardEdit->selectAll();
}

bool CheckPanel::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == cardEdit && event->type() == QEvent::FocusIn)
        play.pauseForClaim(); // a player called out: the card number is about to be typed
    // The field's own Return and Escape: the field would pass them on to the window, which calls on them.
    if (watched == cardEdit && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            checkCard();
            return true;
        }
        if (key == Qt::Key_Escape) {
            emit done(); // the field is left, and Space and Return call again
            return true;
        }
    }
    return QGroupBox::eventFilter(watched, event);
}

void CheckPanel::checkCard()
{
    play.pauseForClaim();
    const Game &game = play.game();
    QString error;
    const CardNumber number = game.kind().readCardNumber(game.setup, cardEdit->text(), &error);
    if (number.sheet == 0) {
        examined.reset();
        cardGrid->clear(game.setup);
        showVerdict(error);
        confirmButton->setEnabled(false);
        return; // the field keeps the focus, to mend the number
    }
    examined = number;
    play.claim(number); // shown as the game in play tells it
    emit done();
}

void CheckPanel::confirmWinner()
{
    // Checked for an earlier stage, the card claims the one played now.
    if (examined && play.check(*examined).state == ClaimState::Wins && play.confirm(play.claim(*examined)))
        examineNextClaim();
}

void CheckPanel::rejectClaim()
{
    const std::optional<Claim> open = openClaim();
    if (!open || !play.reject(open->id))
        return;
    if (!play.claims().isEmpty()) {
        examineNextClaim();
        return;
    }
    // Nothing left to decide: the card goes, and what the room is told stays.
    examined.reset();
    cardGrid->clear(play.game().setup);
    confirmButton->setEnabled(false);
    if (const std::optional<Verdict> rejected = play.verdictOf(open->id))
        showVerdict(roomVerdict(play.game(), *rejected));
}

void CheckPanel::showCheck()
{
    const Game &game = play.game();
    winnersList->showWinners(game);
    const std::optional<Claim> open = openClaim();
    rejectButton->setEnabled(play.owned() && open);
    // A phone's claim carries its player's name, or says it came from a phone.
    const QString from = open ? open->from : QString();
    claimantLabel->setText(from.isEmpty() ? QString() : tr("Bingo! from %1").arg(quotable(from)));
    claimantLabel->setVisible(!from.isEmpty());
    if (!examined) {
        confirmButton->setEnabled(false);
        return;
    }
    const Verdict verdict = play.check(*examined);
    cardGrid->showCard(game.setup, verdict.card, verdict.check);
    const QColor colour = verdict.state == ClaimState::NotMade ? GameColours::warning
        : verdict.check.wins                                   ? GameColours::winning
                                                               : QColor();
    showVerdict(verdict.text, colour);
    confirmButton->setEnabled(play.owned() && verdict.state == ClaimState::Wins);
}

void CheckPanel::showVerdict(const QString &text, const QColor &colour)
{
    QPalette palette = this->palette();
    if (colour.isValid())
        palette.setColor(QPalette::WindowText, colour);
    verdictLabel->setPalette(palette);
    verdictLabel->setText(text);
}
