#include "caller/CallerWindow.h"

#include "caller/CallBoard.h"
#include "caller/CardGrid.h"
#include "caller/GameColours.h"
#include "caller/Speaker.h"
#include "cards/GameCode.h"
#include "outside/Outside.h"
#include "windows/SingleWindow.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace {

QPointer<CallerWindow> openCaller;

// How many calls before the current one are listed.
constexpr int PreviousShown = 5;

QLabel *plainLabel(const QString &text = {})
{
    auto *label = new QLabel(text);
    label->setTextFormat(Qt::PlainText);
    return label;
}

// The code of a new game, asked until the user types one or cancels.
bool askGameCode(QWidget *parent, QString proposed, QString *code)
{
    for (;;) {
        QString typed;
        if (!outside().getText(parent, QStringLiteral("New Game"), QStringLiteral("Code of the new game:"), proposed,
                               &typed))
            return false;
        QString error;
        *code = readGameCode(typed, &error);
        if (!code->isEmpty())
            return true;
        outside().message(parent, error);
        proposed = typed;
    }
}

QString proposalBeside(const QString &proposedCode, const QString &currentCode)
{
    QString error;
    const QString code = readGameCode(proposedCode, &error);
    return code.isEmpty() || code == currentCode ? newGameCode() : code;
}

// The saved game, or a new one when there is none that can be used; false when the user cancelled.
bool startingGame(const QString &proposedCode, Game *game)
{
    QString error;
    const QString path = gameFilePath();
    const GameLoad load = loadGame(path, game, &error);
    if (load == GameLoad::Loaded)
        return true;
    if (load == GameLoad::Damaged)
        outside().message(
            nullptr, QStringLiteral("The saved game in \"%1\" cannot be used: %2 A new game begins.").arg(path, error));
    return askGameCode(nullptr, proposalBeside(proposedCode, QString()), &game->code);
}

} // namespace

CallerWindow *showCaller(const QString &proposedCode)
{
    Game game;
    if (!openWindow(openCaller) && !startingGame(proposedCode, &game))
        return nullptr;
    return &showSingleWindow(openCaller, [&] { return new CallerWindow(game, proposedCode); });
}

CallerWindow::CallerWindow(const Game &startGame, const QString &proposed, QWidget *parent)
    : QWidget(parent, Qt::Window), game(startGame), proposedCode(proposed)
{
    setWindowTitle(QStringLiteral("Caller"));
    setFocusPolicy(Qt::StrongFocus);
    buildControls();
    setFocus(); // the first field would take it otherwise, and with it Space and Return
    connect(&automatic, &QTimer::timeout, this, &CallerWindow::callNext);
    gameChanged(); // a new game is kept from the start
}

void CallerWindow::buildControls()
{
    codeLabel = plainLabel();
    QFont codeFont = codeLabel->font();
    codeFont.setPointSizeF(codeFont.pointSizeF() * 1.5);
    codeFont.setBold(true);
    codeLabel->setFont(codeFont);
    codeLabel->setTextInteractionFlags(Qt::TextSelectableByMouse);

    patternBox = new QComboBox;
    patternBox->setFocusPolicy(Qt::NoFocus); // Space and Return belong to calling
    for (const Pattern &pattern : game.patterns())
        patternBox->addItem(pattern.name);
    connect(patternBox, &QComboBox::activated, this, &CallerWindow::choosePattern);

    auto *top = new QHBoxLayout;
    top->addWidget(codeLabel);
    top->addStretch();
    top->addWidget(plainLabel(QStringLiteral("Winning pattern:")));
    top->addWidget(patternBox);

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(buildCallPanel(), 1);
    layout->addWidget(buildCheckPanel());
}

QWidget *CallerWindow::buildCallPanel()
{
    currentCall = plainLabel();
    currentCall->setAlignment(Qt::AlignCenter);
    QFont callFont = currentCall->font();
    callFont.setPixelSize(72);
    callFont.setBold(true);
    currentCall->setFont(callFont);
    currentCall->setMinimumWidth(220);
    countLabel = plainLabel();
    countLabel->setAlignment(Qt::AlignCenter);
    QFont countFont = countLabel->font();
    countFont.setPointSizeF(countFont.pointSizeF() * 1.25);
    countLabel->setFont(countFont);
    previousLabel = plainLabel();
    previousLabel->setAlignment(Qt::AlignCenter);

    auto *callColumn = new QVBoxLayout;
    callColumn->addStretch();
    callColumn->addWidget(currentCall);
    callColumn->addWidget(countLabel);
    callColumn->addWidget(previousLabel);
    callColumn->addStretch();

    board = new CallBoard;
    board->setGame(game.setup);
    auto *boardRow = new QHBoxLayout;
    boardRow->addLayout(callColumn);
    boardRow->addWidget(board, 1);

    callButton = new QPushButton(QStringLiteral("Call Next"));
    callButton->setDefault(true);
    undoButton = new QPushButton(QStringLiteral("Undo Last Call"));
    auto *newButton = new QPushButton(QStringLiteral("New Game"));
    automaticBox = new QCheckBox(QStringLiteral("Call automatically every"));
    intervalBox = new QSpinBox;
    intervalBox->setRange(2, 60);
    intervalBox->setValue(10);
    intervalBox->setSuffix(QStringLiteral(" s"));
    speakBox = new QCheckBox(QStringLiteral("Speak calls"));
    speechNote = plainLabel();
    for (QWidget *control :
         {static_cast<QWidget *>(callButton), static_cast<QWidget *>(undoButton), static_cast<QWidget *>(newButton),
          static_cast<QWidget *>(automaticBox), static_cast<QWidget *>(speakBox)})
        control->setFocusPolicy(Qt::NoFocus); // Space and Return belong to calling
    connect(callButton, &QPushButton::clicked, this, &CallerWindow::callNext);
    connect(undoButton, &QPushButton::clicked, this, &CallerWindow::undoLastCall);
    connect(newButton, &QPushButton::clicked, this, &CallerWindow::newGame);
    connect(automaticBox, &QCheckBox::toggled, this, &CallerWindow::setAutomatic);
    connect(intervalBox, &QSpinBox::valueChanged, this, [this](int seconds) { automatic.setInterval(seconds * 1000); });
    automatic.setInterval(intervalBox->value() * 1000);

    speaker = new Speaker(QString(), this);
    speakBox->setEnabled(speaker->available());
    speechNote->setText(speaker->unavailableReason());
    connect(speaker, &Speaker::becameUnavailable, this, &CallerWindow::speechLost);

    auto *buttons = new QHBoxLayout;
    buttons->addWidget(callButton);
    buttons->addWidget(undoButton);
    buttons->addWidget(newButton);
    buttons->addSpacing(16);
    buttons->addWidget(automaticBox);
    buttons->addWidget(intervalBox);
    buttons->addSpacing(16);
    buttons->addWidget(speakBox);
    buttons->addWidget(speechNote);
    buttons->addStretch();

    statusLabel = plainLabel();
    QPalette warning = statusLabel->palette();
    warning.setColor(QPalette::WindowText, QColor(0xb0, 0x20, 0x20));
    statusLabel->setPalette(warning);
    auto *panel = new QWidget;
    auto *layout = new QVBoxLayout(panel);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addLayout(boardRow, 1);
    layout->addLayout(buttons);
    layout->addWidget(statusLabel);
    return panel;
}

QWidget *CallerWindow::buildCheckPanel()
{
    cardEdit = new QLineEdit;
    cardEdit->setPlaceholderText(QStringLiteral("12-3"));
    cardEdit->setMaximumWidth(100);
    auto *checkButton = new QPushButton(QStringLiteral("Check"));
    checkButton->setFocusPolicy(Qt::NoFocus);
    connect(cardEdit, &QLineEdit::returnPressed, this, &CallerWindow::checkCard);
    connect(checkButton, &QPushButton::clicked, this, [this] {
        checkCard();
        setFocus(); // Space and Return call again
    });
    cardGrid = new CardGrid;
    verdictLabel = plainLabel(QStringLiteral("Type the card number a player reads off the card, as 12-3."));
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
    entry->addWidget(plainLabel(QStringLiteral("Card number:")));
    entry->addWidget(cardEdit);
    entry->addWidget(checkButton);
    entry->addStretch();
    auto *words = new QVBoxLayout;
    words->addLayout(entry);
    words->addWidget(verdictLabel, 1);

    auto *box = new QGroupBox(QStringLiteral("Check a card"));
    auto *layout = new QHBoxLayout(box);
    layout->addLayout(words, 1);
    layout->addWidget(cardGrid);
    return box;
}

void CallerWindow::keyPressEvent(QKeyEvent *event)
{
    const int key = event->key();
    const bool calling = key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space;
    // Return in the card number or interval field ends the typing there (the field lets the key through).
    const bool typing = focusWidget() == cardEdit || focusWidget() == intervalBox;
    // A held key calls once, not a burst.
    if (calling && !typing && !event->isAutoRepeat() && event->modifiers() == Qt::NoModifier) {
        callNext();
        return;
    }
    QWidget::keyPressEvent(event);
}

void CallerWindow::callNext()
{
    if (!game.callNext()) {
        automaticBox->setChecked(false);
        return;
    }
    if (speakBox->isChecked())
        speaker->say(game.kind().callSpoken(game.setup, game.calls.last()));
    gameChanged();
}

void CallerWindow::undoLastCall()
{
    if (game.undoLastCall())
        gameChanged();
}

void CallerWindow::newGame()
{
    if (!game.calls.isEmpty()
        && !outside().confirm(this,
                              QStringLiteral("Start a new game? The %1 calls of game %2 will be lost.")
                                  .arg(game.calls.size())
                                  .arg(game.code)))
        return;
    QString code;
    if (!askGameCode(this, proposalBeside(proposedCode, game.code), &code))
        return;
    automaticBox->setChecked(false);
    game.code = code;
    game.calls.clear();
    checkedCard.reset();
    cardGrid->clear();
    showVerdict(QString(), false);
    gameChanged();
}

void CallerWindow::checkCard()
{
    QString error;
    const CardNumber number = game.kind().readCardNumber(game.setup, cardEdit->text(), &error);
    if (number.sheet == 0) {
        checkedCard.reset();
        cardGrid->clear();
        showVerdict(error, false);
        return;
    }
    checkedCard = gameCard(game.code, game.setup, number);
    checkedNumber = cardNumberText(number);
    showCheck();
}

void CallerWindow::showCheck()
{
    if (!checkedCard)
        return;
    const Pattern pattern = game.currentPattern();
    const CardCheck check = ::checkCard(*checkedCard, game.calls, pattern);
    cardGrid->showCard(game.setup, *checkedCard, check);
    const QString noun = game.kind().cardNoun();
    showVerdict(QStringLiteral("%1 %2: %3")
                    .arg(noun.left(1).toUpper() + noun.mid(1), checkedNumber, checkVerdict(game.setup, check, pattern)),
                check.wins);
}

void CallerWindow::showVerdict(const QString &text, bool wins)
{
    QPalette palette = this->palette();
    if (wins)
        palette.setColor(QPalette::WindowText, GameColours::winning);
    verdictLabel->setPalette(palette);
    verdictLabel->setText(text);
}

void CallerWindow::choosePattern(int index)
{
    game.pattern = game.patterns().at(index).cliName;
    gameChanged();
}

void CallerWindow::setAutomatic(bool on)
{
    if (on)
        automatic.start();
    else
        automatic.stop();
}

void CallerWindow::speechLost(const QString &reason)
{
    speakBox->setChecked(false);
    speakBox->setEnabled(false);
    speechNote->setText(reason);
}

void CallerWindow::gameChanged()
{
    // At once, so that a crash or a power cut loses no call.
    const QString path = gameFilePath();
    statusLabel->setText(saveGame(path, game) ? QString()
                                              : QStringLiteral("The game could not be saved to \"%1\".").arg(path));
    showGame();
}

void CallerWindow::showGame()
{
    codeLabel->setText(QStringLiteral("Game %1").arg(game.code));
    patternBox->setCurrentIndex(int(patternCliNames(game.patterns()).indexOf(game.currentPattern().cliName)));
    const GameKind &kind = game.kind();
    const qsizetype count = game.calls.size();
    const int callCount = kind.callCount(game.setup);
    currentCall->setText(count == 0 ? QStringLiteral("–") : kind.callShown(game.setup, game.calls.last()));
    countLabel->setText(count == callCount ? QStringLiteral("All %1 called.").arg(kind.callNoun(count))
                            : count == 1   ? QStringLiteral("1 call")
                                           : QStringLiteral("%1 calls").arg(count));
    const QList<int> previous =
        game.calls.mid(qMax(qsizetype(0), count - 1 - PreviousShown), qMin(count - 1, qsizetype(PreviousShown)));
    const QList<int> latestFirst(previous.crbegin(), previous.crend());
    previousLabel->setText(latestFirst.isEmpty() ? QString()
                                                 : QStringLiteral("Before: ") + kind.callList(game.setup, latestFirst));
    board->setCalls(game.calls);
    callButton->setEnabled(count < callCount);
    undoButton->setEnabled(count > 0);
    showCheck();
}
