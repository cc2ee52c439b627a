#include "caller/CallerWindow.h"

#include "caller/CallBoard.h"
#include "caller/CardGrid.h"
#include "caller/GameChoice.h"
#include "caller/GameColours.h"
#include "caller/OpenGameDialog.h"
#include "caller/Speaker.h"
#include "display/HallDisplay.h"
#include "display/PatternPicture.h"
#include "game/GameOwnership.h"
#include "game/GameTexts.h"
#include "game/GameWatch.h"
#include "outside/Outside.h"
#include "windows/SingleWindow.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShortcut>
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

// "Card 12-3: Wins with ..."
QString verdictText(const QString &cardNoun, CardNumber number, const QString &verdict)
{
    return QStringLiteral("%1 %2: %3")
        .arg(cardNoun.left(1).toUpper() + cardNoun.mid(1), cardNumberText(number), verdict);
}

// The messages below quote a code or a file name read from the disk.

QString notSavedMessage(const QString &path)
{
    return QStringLiteral("The game could not be saved to \"%1\".").arg(QDir::toNativeSeparators(path));
}

QString followedMessage(const QString &code)
{
    return QStringLiteral("Game %1 is open in another window: shown here read-only, following its calls.").arg(code);
}

} // namespace

CallerWindow *showCaller()
{
    std::optional<Game> game;
    if (!openWindow(openCaller) && !(game = startingGame()))
        return nullptr;
    return &showSingleWindow(openCaller, [&] { return new CallerWindow(*game); });
}

CallerWindow::CallerWindow(const Game &startGame, QWidget *parent) : QWidget(parent, Qt::Window), game(startGame)
{
    setWindowTitle(QStringLiteral("Caller"));
    setFocusPolicy(Qt::StrongFocus);
    buildControls();
    setFocus(); // the first field would take it otherwise, and with it Space and Return
    connect(&automatic, &QTimer::timeout, this, &CallerWindow::callNext);
    // A text field takes Ctrl+Z for itself before the shortcut sees it.
    connect(new QShortcut(QKeySequence::Undo, this), &QShortcut::activated, this, &CallerWindow::undoLastCall);
    connect(new QShortcut(Qt::Key_F5, this), &QShortcut::activated, this, &CallerWindow::toggleHallDisplay);
    watch = new GameWatch(this);
    connect(watch, &GameWatch::changed, this, &CallerWindow::fileChanged);
    play(startGame);
}

CallerWindow::~CallerWindow() = default;

void CallerWindow::buildControls()
{
    headline = plainLabel();
    QFont headlineFont = headline->font();
    headlineFont.setPointSizeF(headlineFont.pointSizeF() * 1.5);
    headlineFont.setBold(true);
    headline->setFont(headlineFont);
    headline->setTextInteractionFlags(Qt::TextSelectableByMouse);

    patternBox = new QComboBox;
    patternBox->setFocusPolicy(Qt::NoFocus); // Space and Return belong to calling
    connect(patternBox, &QComboBox::activated, this, &CallerWindow::choosePattern);

    auto *top = new QHBoxLayout;
    top->addWidget(headline);
    top->addStretch();
    top->addWidget(plainLabel(QStringLiteral("Winning pattern:")));
    top->addWidget(patternBox);
    patternPicture = new PatternPicture;
    top->addWidget(patternPicture);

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
    undoButton->setToolTip(QKeySequence(QKeySequence::Undo).toString(QKeySequence::NativeText));
    auto *newButton = new QPushButton(QStringLiteral("New Game"));
    auto *openButton = new QPushButton(QStringLiteral("Open Game..."));
    automaticBox = new QCheckBox(QStringLiteral("Call automatically every"));
    intervalBox = new QSpinBox;
    intervalBox->setRange(2, 60);
    intervalBox->setValue(10);
    intervalBox->setSuffix(QStringLiteral(" s"));
    speakBox = new QCheckBox(QStringLiteral("Speak calls"));
    speechNote = plainLabel();
    for (QWidget *control :
         {static_cast<QWidget *>(callButton), static_cast<QWidget *>(undoButton), static_cast<QWidget *>(newButton),
          static_cast<QWidget *>(openButton), static_cast<QWidget *>(automaticBox), static_cast<QWidget *>(speakBox)})
        control->setFocusPolicy(Qt::NoFocus); // Space and Return belong to calling
    connect(callButton, &QPushButton::clicked, this, &CallerWindow::callNext);
    connect(undoButton, &QPushButton::clicked, this, &CallerWindow::undoLastCall);
    connect(newButton, &QPushButton::clicked, this, &CallerWindow::newGame);
    connect(openButton, &QPushButton::clicked, this, &CallerWindow::openGame);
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
    buttons->addWidget(openButton);
    buttons->addSpacing(16);
    buttons->addWidget(automaticBox);
    buttons->addWidget(intervalBox);
    buttons->addSpacing(16);
    buttons->addWidget(speakBox);
    buttons->addWidget(speechNote);
    buttons->addStretch();

    statusLabel = plainLabel();
    QPalette warning = statusLabel->palette();
    warning.setColor(QPalette::WindowText, GameColours::warning);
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
    cardEdit->installEventFilter(this);
    connect(checkButton, &QPushButton::clicked, this, &CallerWindow::checkCard);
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

bool CallerWindow::eventFilter(QObject *watched, QEvent *event)
{
    // The field's own Return and Escape: the field would pass them on to the window, which calls on them.
    if (watched == cardEdit && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            checkCard();
            return true;
        }
        if (key == Qt::Key_Escape) {
            setFocus(); // the field is left, and Space and Return call again
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void CallerWindow::keyPressEvent(QKeyEvent *event)
{
    const int key = event->key();
    const bool calling = key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space;
    // Return in the interval field ends the typing there (the field lets the key through).
    const bool typing = focusWidget() == cardEdit || focusWidget() == intervalBox;
    // A held key calls once, not a burst.
    if (calling && !typing && !event->isAutoRepeat() && event->modifiers() == Qt::NoModifier) {
        callNext();
        return;
    }
    QWidget::keyPressEvent(event);
}

void CallerWindow::closeEvent(QCloseEvent *event)
{
    automaticBox->setChecked(false);
    ownership.reset(); // another Caller may take the game on at once
    watch->follow(QString());
    QWidget::closeEvent(event);
}

void CallerWindow::callNext()
{
    if (!ownership || !game.callNext(outside().now())) {
        automaticBox->setChecked(false);
        return;
    }
    if (speakBox->isChecked())
        speaker->say(game.kind().callSpoken(game.setup, game.calls.last()));
    gameChanged();
}

void CallerWindow::undoLastCall()
{
    if (ownership && game.undoLastCall())
        gameChanged();
}

void CallerWindow::newGame()
{
    // The game played stays saved, to be opened again.
    if (const std::optional<Game> next = askNewGame(this, QString(), game.code))
        play(*next);
}

void CallerWindow::openGame()
{
    const std::optional<QList<SavedGame>> games = savedGamesTold(this);
    if (!games)
        return;
    auto *dialog = new OpenGameDialog(*games, this);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    connect(dialog, &OpenGameDialog::chosen, this, [this](const QString &code) {
        if (const std::optional<Game> chosen = openSavedGame(this, code))
            play(*chosen);
    });
    dialog->open();
}

void CallerWindow::play(const Game &next)
{
    automaticBox->setChecked(false);
    ownership.reset();
    game = next;
    const QString path = savedGamePath(game.code);
    auto owner = std::make_unique<GameOwnership>(path);
    if (owner->owned()) {
        ownership = std::move(owner);
        // Another Caller may have played it between its reading and the taking over.
        Game latest;
        QString ignored;
        if (loadGame(path, &latest, &ignored) == GameLoad::Loaded && latest.code == game.code)
            game = latest;
    }
    patternBox->clear();
    for (const Pattern &pattern : game.patterns())
        patternBox->addItem(pattern.name);
    board->setGame(game.setup);
    checkedCard.reset();
    cardGrid->clear();
    showVerdict(QStringLiteral("Type the card number a player reads off the card, as 12-3."));
    if (ownership && !QFileInfo::exists(path)) {
        gameChanged(); // a new game is kept from the start
    } else {
        statusLabel->setText(ownership ? QString() : followedMessage(game.code));
        showGame();
    }
    watch->follow(path);
}

void CallerWindow::fileChanged()
{
    const QString path = savedGamePath(game.code);
    const bool following = !ownership;
    if (following) { // the other Caller may have closed: then this one plays the game from now on
        auto owner = std::make_unique<GameOwnership>(path);
        if (owner->owned()) {
            ownership = std::move(owner);
            statusLabel->clear();
        }
    }
    Game onDisk;
    QString ignored;
    if (loadGame(path, &onDisk, &ignored) == GameLoad::Loaded && onDisk.code == game.code
        && onDisk.setup == game.setup) {
        if (following) {
            game = onDisk;
        } else { // only the sheets made are another program's to change
            game.made = onDisk.made;
            game.firstMade = onDisk.firstMade;
            game.lastMade = onDisk.lastMade;
        }
    }
    showGame();
}

void CallerWindow::checkCard()
{
    QString error;
    const CardNumber number = game.kind().readCardNumber(game.setup, cardEdit->text(), &error);
    if (number.sheet == 0) {
        checkedCard.reset();
        cardGrid->clear();
        showVerdict(error);
        return; // the field keeps the focus, to mend the number
    }
    checkedCard = gameCard(game.code, game.setup, number);
    checkedNumber = number;
    emit checkShown(cardNumberText(number), QString());
    showCheck();
    setFocus(); // Space and Return call again
}

void CallerWindow::showCheck()
{
    if (!checkedCard)
        return;
    const Pattern pattern = game.currentPattern();
    const CardCheck check = ::checkCard(*checkedCard, game.calls, pattern);
    cardGrid->showCard(game.setup, *checkedCard, check);
    QString text = verdictText(game.kind().cardNoun(), checkedNumber, checkVerdict(game.setup, check, pattern));
    // Nobody holds a card of a sheet that was never made: it is shown all the same, but wins nothing.
    const QString unmade = unmadeSheetNote(game, checkedNumber);
    if (!unmade.isEmpty())
        text += u'\n' + unmade;
    showVerdict(text, !unmade.isEmpty() ? GameColours::warning : check.wins ? GameColours::winning : QColor());
}

void CallerWindow::showVerdict(const QString &text, const QColor &colour)
{
    QPalette palette = this->palette();
    if (colour.isValid())
        palette.setColor(QPalette::WindowText, colour);
    verdictLabel->setPalette(palette);
    verdictLabel->setText(text);
}

void CallerWindow::choosePattern(int index)
{
    if (!ownership)
        return;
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
    statusLabel->setText(keepGame(&game, outside().now()) ? QString() : notSavedMessage(savedGamePath(game.code)));
    showGame();
}

void CallerWindow::showGame()
{
    headline->setText(gameHeadline(game, outside().now()));
    patternBox->setCurrentIndex(int(patternCliNames(game.patterns()).indexOf(game.currentPattern().cliName)));
    patternBox->setEnabled(ownership != nullptr);
    patternPicture->setPattern(game.kind().grid(game.setup), game.currentPattern());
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
    callButton->setEnabled(ownership && count < callCount);
    undoButton->setEnabled(ownership && count > 0);
    automaticBox->setEnabled(ownership != nullptr);
    showCheck();
    emit gameShown(game);
}

void CallerWindow::toggleHallDisplay()
{
    if (HallDisplay *display = ::toggleHallDisplay(this)) {
        display->showGame(game);
        connect(this, &CallerWindow::gameShown, display, &HallDisplay::showGame);
        connect(this, &CallerWindow::checkShown, display, &HallDisplay::showCheck);
    }
}
