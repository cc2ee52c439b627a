#pragma once
// The Caller's check of a claim: the card number a player reads out, typed after B, checked against the calls
// by the game in play and shown with its cells marked; the caller confirms a win; the winners listed beside.

#include "game/Game.h"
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

public slots:
    void checkCard();
    void confirmWinner();

signals:
    // The check is made or the field left: Space and Return call again.
    void done();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void showCheck();
    void showVerdict(const QString &text, const QColor &colour = {}); // the palette's colour when none

    GamePlay &play;
    // The card checked here, checked again at every change for the pattern or stage played.
    std::optional<CardNumber> examined;
    QLabel *cardNumberLabel = nullptr;
    QLineEdit *cardEdit = nullptr;
    QPushButton *confirmButton = nullptr;
    CardGrid *cardGrid = nullptr;
    QLabel *verdictLabel = nullptr;
    WinnersList *winnersList = nullptr;
};
