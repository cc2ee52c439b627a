#pragma once
// The Caller's check of a claim: the card number a player reads out, typed after B, or a phone's Bingo!, checked
// against the calls by the game in play and shown with its cells marked; the caller confirms a win or rejects the
// claim, and the next claim waiting is shown; the winners listed beside.

#include "game/Game.h"
#include "play/GamePlay.h"
#include "sheet/GamePictures.h"

#include <QGroupBox>

#include <memory>
#include <optional>

class CardGrid;
class GamePlay;
class QLabel;
class QLineEdit;
class QPushButton;
class WinnersList;

class CheckPanel : public QGroupBox
{
    Q_OBJECT
public:
    explicit CheckPanel(GamePlay &play, QWidget *parent = nullptr);

    // Another game: nothing checked yet. `pictures` are a picture game's.
    void setGame(const GameSetup &setup, std::shared_ptr<GamePictures> pictures);
    // The card number field, ready for a number read out.
    void askCard();
    // Shows `card` checked, with the claim it has open.
    void examine(CardNumber card);

public slots:
    void checkCard();
    void confirmWinner();
    void rejectClaim();

signals:
    // The check is made or the field left: Space and Return call again.
    void done();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void showCheck();
    std::optional<Claim> openClaim() const; // the examined card's open claim of the pattern played
    void examineNextClaim();                // after a decision: the first claim still waiting, if any
    void claimArrived(const Claim &claim);
    void showVerdict(const QString &text, const QColor &colour = {}); // the palette's colour when none

    GamePlay &play;
    // The card checked here, checked again at every change for the pattern or stage played.
    std::optional<CardNumber> examined;
    QLabel *cardNumberLabel = nullptr;
    QLineEdit *cardEdit = nullptr;
    QPushButton *confirmButton = nullptr;
    QPushButton *rejectButton = nullptr;
    QLabel *claimantLabel = nullptr;
    CardGrid *cardGrid = nullptr;
    QLabel *verdictLabel = nullptr;
    WinnersList *winnersList = nullptr;
};
