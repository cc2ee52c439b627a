#include "caller/CallerWindow.h"

#include "text/QuotedText.h"

#include "caller/CallBoard.h"
#include "caller/CallLook.h"
#include "caller/CardGrid.h"
#include "caller/GameChoice.h"
#include "caller/GameColours.h"
#include "caller/LatestCall.h"
#include "caller/OpenGameDialog.h"
#include "caller/Speaker.h"
#include "cards/TraditionalCalls.h"
#include "display/HallDisplay.h"
#include "display/PatternPicture.h"
#include "game/GameOwnership.h"
#include "game/GameTexts.h"
#include "game/GameWatch.h"
#include "outside/Outside.h"
#include "prefs/PrefModule.h"
#include "sheet/GamePictures.h"
#include "windows/SingleWindow.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFileInfo>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>
#include <QShortcut>
#include <QSpinBox>
#include <QVBoxLayout>

namespace {

QPointer<CallerWindow> openCaller;

// How many calls before the current one are listed.
constexpr int PreviousShown = 5;
// The size the latest call shows a picture game's picture at.
constexpr int PictureSide = 480;

QLabel *plainLabel(const QString &text = {})
{
    auto *label = new QLabel(text);
    label->setTextFormat(Qt::PlainText);
    return label;
}

QString capitalised(const QString &text)
{
    return text.left(1).toUpper() + text.mid(1);
}

// "Card 12-3: Wins with ..."
QString verdictText(const QString &cardNoun, CardNumber number, const QString &verdict)
{
    return QStringLiteral("%1 %2: %3").arg(capitalised(cardNoun), cardNumberText(number), verdict);
}

// The messages below quote a code or a file name read from the disk.

QString savedInPlaceMessage(const QString &path, const QString &reason)
{
    return QStringLiteral("The game is saved to \"%1\", but %2").arg(quotablePath(path), reason);
}

// Why the game could not be saved, ending in a full stop: a file the user made read-only said as plainly.
QString notSavedReason(const QString &path, const QString &reason)
{
    const QFileInfo file(path);
    return file.exists() && !(file.permissions() & QFileDevice::WriteOwner) ? QStringLiteral("its file is read-only.")
                                                                            : reason;
}

QString notSavedMessage(const QString &path, const QString &reason)
{
    return QStringLiteral("The game could not be saved to \"%1\": %2").arg(quotablePath(path), reason);
}

QString callsNotKeptMessage(const QString &code, const QString &path, const QString &reason)
{
    return QStringLiteral("Game %1 cannot be saved to \"%2\": %3 The calls go on and are shown here, but none of "
                          "them is kept: they are lost when the Caller closes.")
        .arg(code, quotablePath(path), reason);
}

QString followedMessage(const QString &code)
{
    return QStringLiteral("Game %1 is open in another window: shown here read-only, following its calls.").arg(code);
}

QString takenOverMessage(const QString &code)
{
    return QStringLiteral("The window that played game %1 has closed: this window plays it from now on.").arg(code);
}

// "Ticket 12-3 · One line · at call 17 · 19:20"
QString winnerText(const Game &game, const Winner &winner)
{
    const QList<Pattern> patterns = game.patterns(); // the pattern found points into it
    const Pattern *pattern = patternNamed(patterns, winner.pattern);
    return QStringLiteral("%1 %2 \u00b7 %3 \u00b7 at call %4 \u00b7 %5")
        .arg(capitalised(game.kind().cardNoun()), cardNumberText(winner.card), pattern ? pattern->name : winner.pattern)
        .arg(winner.atCall)
        .arg(winner.confirmed.toLocalTime().toString(QStringLiteral("HH:mm")));
}

QString undoWinnersQuestion(const QString &call, const QString &winners)
{
    return QStringLiteral("Undo the last call, %1? Without it these confirmed winners no longer win, and they are "
                          "taken off the winners: %2.")
        .arg(call, winners);
}

// What the room sees once the caller confirms a winner: "Ticket 3-1 wins One line."
QString confirmedText(const QString &cardNoun, CardNumber number, const Pattern &pattern)
{
    return QStringLiteral("%1 %2 wins %3.").arg(capitalised(cardNoun), cardNumberText(number), pattern.name);
}

QString pausedNote(bool forClaim)
{
    return forClaim ? QStringLiteral("Automatic calling is paused for a claim. Press P to go on.")
                    : QStringLiteral("Automatic calling is paused. Press P to go on.");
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
    connect(watch, &GameWatch::ownerGone, this, &CallerWindow::fileChanged);
    play(startGame);
    // Opened whole, the checked card's bottom row included, as far as the screen holds it: a window opens at two
    // thirds of the screen otherwise, and long entries before the latest call then squeeze the card.
    resize(sizeHint().boundedTo(screen()->availableGeometry().size()));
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
    connect(patternBox, &QComboBox::activated, this, &CallerWindow::choosePattern);
    stagesBox = new QCheckBox(QStringLiteral("Play in stages"));
    connect(stagesBox, &QCheckBox::clicked, this, &CallerWindow::setStagePlay);
    stageLabel = plainLabel();
    nextStageButton = new QPushButton(QStringLiteral("Next Stage"));
    connect(nextStageButton, &QPushButton::clicked, this, &CallerWindow::nextStage);
    lookBox = new QComboBox;
    for (const HallLook look : {HallLook::Dark, HallLook::Light})
        lookBox->addItem(hallLookName(look));
    lookBox->setCurrentIndex(int(hallLookNamed(prefModule.HallLook)));
    lookBox->setToolTip(QStringLiteral("How the hall display looks: light text on dark, or dark text on light"));
    connect(lookBox, &QComboBox::activated, this, &CallerWindow::chooseHallLook);
    for (QWidget *control : {static_cast<QWidget *>(patternBox), static_cast<QWidget *>(stagesBox),
                             static_cast<QWidget *>(nextStageButton), static_cast<QWidget *>(lookBox)})
        control->setFocusPolicy(Qt::NoFocus); // Space and Return belong to calling

    // The pattern and how it is played, in one row.
    auto *patternRow = new QHBoxLayout;
    patternRow->addWidget(plainLabel(QStringLiteral("Winning pattern:")));
    patternRow->addWidget(patternBox);
    patternPicture = new PatternPicture;
    patternRow->addWidget(patternPicture);
    patternRow->addSpacing(16);
    patternRow->addWidget(stagesBox);
    patternRow->addWidget(stageLabel);
    patternRow->addWidget(nextStageButton);
    patternRow->addStretch();
    patternRow->addWidget(plainLabel(QStringLiteral("Hall display:")));
    patternRow->addWidget(lookBox);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(headline);
    layout->addLayout(patternRow);
    layout->addWidget(buildCallPanel(), 1);
    layout->addWidget(buildCheckPanel());
}

QWidget *CallerWindow::buildCallPanel()
{
    currentCall = new LatestCall;
    customaryLabel = plainLabel();
    customaryLabel->setAlignment(Qt::AlignCenter);
    customaryLabel->setWordWrap(true);
    QFont customaryFont = customaryLabel->font();
    customaryFont.setPointSizeF(customaryFont.pointSizeF() * 1.25);
    customaryLabel->setFont(customaryFont);
    countLabel = plainLabel();
    countLabel->setAlignment(Qt::AlignCenter);
    QFont countFont = countLabel->font();
    countFont.setPointSizeF(countFont.pointSizeF() * 1.25);
    countLabel->setFont(countFont);
    previousLabel = plainLabel();
    previousLabel->setAlignment(Qt::AlignCenter);
    previousLabel->setWordWrap(true); // entries of a list may be long

    auto *callColumn = new QVBoxLayout;
    callColumn->addStretch();
    callColumn->addWidget(currentCall);
    callColumn->addWidget(customaryLabel);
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
    pauseButton = new QPushButton(QStringLiteral("Pause"));
    pauseButton->setToolTip(QStringLiteral("P"));
    pauseNote = plainLabel();
    speakBox = new QCheckBox(QStringLiteral("Speak calls"));
    speechNote = plainLabel();
    traditionalBox = new QCheckBox(QStringLiteral("Traditional calls"));
    traditionalBox->setChecked(prefModule.TraditionalCalls);
    for (QWidget *control :
         {static_cast<QWidget *>(callButton), static_cast<QWidget *>(undoButton), static_cast<QWidget *>(newButton),
          static_cast<QWidget *>(openButton), static_cast<QWidget *>(automaticBox), static_cast<QWidget *>(pauseButton),
          static_cast<QWidget *>(speakBox), static_cast<QWidget *>(traditionalBox)})
        control->setFocusPolicy(Qt::NoFocus); // Space and Return belong to calling
    connect(callButton, &QPushButton::clicked, this, &CallerWindow::callNext);
    connect(undoButton, &QPushButton::clicked, this, &CallerWindow::undoLastCall);
    connect(newButton, &QPushButton::clicked, this, &CallerWindow::newGame);
    connect(openButton, &QPushButton::clicked, this, &CallerWindow::openGame);
    connect(automaticBox, &QCheckBox::toggled, this, &CallerWindow::setAutomatic);
    connect(pauseButton, &QPushButton::clicked, this, &CallerWindow::togglePause);
    connect(traditionalBox, &QCheckBox::toggled, this, [this](bool on) {
        prefModule.TraditionalCalls = on; // kept with the settings
        showGame();
    });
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
    buttons->addWidget(pauseButton);
    buttons->addSpacing(16);
    buttons->addWidget(speakBox);
    buttons->addWidget(speechNote);
    buttons->addWidget(traditionalBox);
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
    layout->addWidget(pauseNote);
    layout->addWidget(statusLabel);
    return panel;
}

QWidget *CallerWindow::buildCheckPanel()
{
    cardEdit = new QLineEdit;
    cardEdit->setPlaceholderText(QStringLiteral("12-3"));
    cardEdit->setMaximumWidth(100);
    auto *checkButton = new QPushButton(QStringLiteral("Check"));
    checkButton->setToolTip(QStringLiteral("B puts the card number field in focus"));
    confirmButton = new QPushButton(QStringLiteral("Confirm Winner"));
    confirmButton->setToolTip(QStringLiteral("Records the card checked as a winner of the pattern played"));
    for (QPushButton *button : {checkButton, confirmButton})
        button->setFocusPolicy(Qt::NoFocus);
    cardEdit->installEventFilter(this);
    connect(checkButton, &QPushButton::clicked, this, &CallerWindow::checkCard);
    connect(confirmButton, &QPushButton::clicked, this, &CallerWindow::confirmWinner);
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
    entry->addStretch();
    auto *words = new QVBoxLayout;
    words->addLayout(entry);
    words->addWidget(verdictLabel, 1);

    winnersList = new QListWidget;
    winnersList->setFocusPolicy(Qt::NoFocus);
    winnersList->setSelectionMode(QAbstractItemView::NoSelection);
    winnersList->setMinimumWidth(260);
    auto *winners = new QVBoxLayout;
    winners->addWidget(plainLabel(QStringLiteral("Winners:")));
    winners->addWidget(winnersList, 1);

    checkGroup = new QGroupBox;
    auto *layout = new QHBoxLayout(checkGroup);
    layout->addLayout(words, 1);
    layout->addWidget(cardGrid);
    layout->addLayout(winners);
    return checkGroup;
}

bool CallerWindow::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == cardEdit && event->type() == QEvent::FocusIn)
        pauseForClaim(); // a player called out: the card number is about to be typed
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
    const bool plain = !typing && !event->isAutoRepeat() && event->modifiers() == Qt::NoModifier;
    // A held key calls once, not a burst.
    if (calling && plain) {
        callNext();
        return;
    }
    if (key == Qt::Key_P && plain) {
        togglePause();
        return;
    }
    if (key == Qt::Key_B && plain) { // "Bingo!"
        cardEdit->setFocus(Qt::ShortcutFocusReason);
        cardEdit->selectAll();
        return;
    }
    QWidget::keyPressEvent(event);
}

void CallerWindow::closeEvent(QCloseEvent *event)
{
    // The hall display goes with it, keeping the screen it stands on for next time.
    if (HallDisplay *display = hallDisplay())
        display->close();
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
    if (speakBox->isChecked()) {
        const int call = game.calls.last();
        const QString customary = customaryCall(call);
        speaker->say(customary.isEmpty() ? game.kind().callSpoken(game.setup, call) : customary);
    }
    if (!roomCard.isEmpty()) // the claim is over: the calls go on
        showRoomCheck(QString(), QString());
    gameChanged();
}

void CallerWindow::undoLastCall()
{
    if (!ownership || game.calls.isEmpty())
        return;
    if (const QList<Winner> lost = game.winnersNeedingLastCall(); !lost.isEmpty()) {
        const QString call = game.kind().callText(game.setup, game.calls.last());
        if (!outside().confirm(this, undoWinnersQuestion(call, winnerNames(game, lost))))
            return;
    }
    game.undoLastCall();
    showRoomCheck(QString(), QString()); // a verdict given may no longer hold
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
    toldNotSaved = false;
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
    listPatterns();
    traditionalBox->setVisible(hasTraditionalCalls(game.setup));
    const QString cardNoun = game.kind().cardNoun();
    checkGroup->setTitle(QStringLiteral("Check a %1").arg(cardNoun));
    cardNumberLabel->setText(capitalised(cardNoun) + QStringLiteral(" number:"));
    pictures = GamePictures::of(game.code, game.setup);
    board->setGame(game.setup, pictures);
    cardGrid->setPictures(pictures);
    checkedCard.reset();
    cardGrid->clear(game.setup);
    showRoomCheck(QString(), QString());
    showVerdict(QStringLiteral("Type the %1 number a player reads off the %1, as 12-3.").arg(cardNoun));
    if (ownership && !QFileInfo::exists(path)) {
        gameChanged(); // a new game is kept from the start
    } else {
        statusLabel->setText(ownership ? QString() : followedMessage(game.code));
        showGame();
    }
    watch->follow(path);
    watch->watchOwner(!ownership);
    if (const QString gone = gonePatternNote(game); !gone.isEmpty())
        outside().message(this, gone);
    if (pictures && !pictures->problem().isEmpty()) // their names stand in their place
        outside().message(this, QStringLiteral("Game %1: %2").arg(game.code, pictures->problem()));
}

void CallerWindow::listPatterns()
{
    patternBox->clear();
    const QList<Pattern> patterns = game.patterns(); // patternNamed() points into it
    for (const Pattern &pattern : patterns)
        patternBox->addItem(pattern.name);
    QStringList stageNames;
    for (const QString &stage : game.kind().stages(game.setup))
        if (const Pattern *pattern = patternNamed(patterns, stage))
            stageNames << pattern->name;
    stagesBox->setToolTip(stageNames.join(QStringLiteral(", then ")) + QStringLiteral(", on the same calls"));
}

void CallerWindow::ownPatternsChanged()
{
    listPatterns();
    showGame(); // the pattern played may be one of them, drawn anew
}

void CallerWindow::fileChanged()
{
    const QString path = savedGamePath(game.code);
    const bool following = !ownership;
    if (following) { // the other Caller may have closed: then this one plays the game from now on
        auto owner = std::make_unique<GameOwnership>(path);
        if (owner->owned()) {
            ownership = std::move(owner);
            watch->watchOwner(false);
            statusLabel->setText(takenOverMessage(game.code));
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
    pauseForClaim();
    QString error;
    const CardNumber number = game.kind().readCardNumber(game.setup, cardEdit->text(), &error);
    if (number.sheet == 0) {
        checkedCard.reset();
        cardGrid->clear(game.setup);
        showVerdict(error);
        confirmButton->setEnabled(false);
        showRoomCheck(QString(), QString());
        return; // the field keeps the focus, to mend the number
    }
    checkedCard = gameCard(game.code, game.setup, number);
    checkedNumber = number;
    showCheck();
    // A claim that loses is told the room at once; a win waits for the caller to confirm it.
    const Pattern pattern = game.currentPattern();
    if (game.hasWinner(number, pattern.cliName))
        showRoomCheck(cardNumberText(number), confirmedText(game.kind().cardNoun(), number, pattern));
    else
        showRoomCheck(cardNumberText(number), checkedWins ? QString() : checkedVerdict);
    setFocus(); // Space and Return call again
}

void CallerWindow::showCheck()
{
    if (!checkedCard) {
        confirmButton->setEnabled(false);
        return;
    }
    const Pattern pattern = game.currentPattern();
    CardCheck check = ::checkCard(*checkedCard, game.calls, pattern);
    // Nobody holds a card of a sheet that was never made: it is shown with its calls, and that is all there is
    // to say of it.
    const QString unmade = unmadeSheetNote(game, checkedNumber);
    if (!unmade.isEmpty()) {
        check.wins = false;
        check.winningCells = 0;
    }
    cardGrid->showCard(game.setup, *checkedCard, check);
    QString text = !unmade.isEmpty()
        ? unmade
        : verdictText(game.kind().cardNoun(), checkedNumber, checkVerdict(game.setup, check, pattern));
    const bool confirmed = game.hasWinner(checkedNumber, pattern.cliName);
    if (confirmed)
        text += u'\n' + QStringLiteral("Confirmed as a winner of %1.").arg(pattern.name);
    showVerdict(text, !unmade.isEmpty() ? GameColours::warning : check.wins ? GameColours::winning : QColor());
    confirmButton->setEnabled(ownership && check.wins && unmade.isEmpty() && !confirmed);
    checkedVerdict = text;
    checkedWins = check.wins && unmade.isEmpty();
}

void CallerWindow::confirmWinner()
{
    if (!ownership || !checkedCard || !unmadeSheetNote(game, checkedNumber).isEmpty()
        || game.hasWinner(checkedNumber, game.currentPattern().cliName))
        return;
    const CardCheck check = ::checkCard(*checkedCard, game.calls, game.currentPattern());
    if (!check.wins)
        return;
    game.recordWinner(checkedNumber, check.completeAt, outside().now());
    gameChanged();
    showRoomCheck(cardNumberText(checkedNumber),
                  confirmedText(game.kind().cardNoun(), checkedNumber, game.currentPattern()));
    emit winnerConfirmed(cardNumberText(checkedNumber), checkedVerdict);
}

void CallerWindow::showRoomCheck(const QString &card, const QString &verdict)
{
    roomCard = card;
    roomVerdict = verdict;
    emit checkShown(card, verdict);
}

void CallerWindow::nextStage()
{
    const QStringList stages = game.kind().stages(game.setup);
    if (!ownership || !game.stagePlay || game.stage + 1 >= stages.size())
        return;
    const Pattern played = game.currentPattern();
    const QList<Pattern> patterns = game.patterns(); // the pattern found points into it
    const Pattern *next = patternNamed(patterns, stages[game.stage + 1]);
    const bool won = std::any_of(game.winners.cbegin(), game.winners.cend(),
                                 [&](const Winner &winner) { return winner.pattern == played.cliName; });
    const QString question = (won ? QString() : QStringLiteral("No winner of %1 is confirmed yet. ").arg(played.name))
        + QStringLiteral("Play stage %1 of %2, %3, on the same calls?")
              .arg(game.stage + 2)
              .arg(stages.size())
              .arg(next ? next->name : stages[game.stage + 1]);
    if (!outside().confirm(this, question) || !game.nextStage())
        return;
    gameChanged();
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
    if (!ownership || game.stagePlay)
        return;
    game.pattern = game.patterns().at(index).cliName;
    gameChanged();
}

void CallerWindow::setStagePlay(bool on)
{
    if (!ownership)
        return;
    game.stagePlay = on;
    gameChanged();
}

void CallerWindow::setAutomatic(bool on)
{
    paused = false;
    showPause(QString());
    if (on)
        automatic.start();
    else
        automatic.stop();
}

void CallerWindow::togglePause()
{
    if (!automaticBox->isChecked())
        return;
    paused = !paused;
    if (paused)
        automatic.stop();
    else
        automatic.start();
    showPause(paused ? pausedNote(false) : QString());
}

void CallerWindow::pauseForClaim()
{
    if (!automaticBox->isChecked() || paused)
        return;
    paused = true;
    automatic.stop();
    showPause(pausedNote(true));
}

void CallerWindow::showPause(const QString &note)
{
    pauseNote->setText(note);
    pauseButton->setText(paused ? QStringLiteral("Resume") : QStringLiteral("Pause"));
    pauseButton->setEnabled(automaticBox->isChecked());
}

void CallerWindow::speechLost(const QString &reason)
{
    speakBox->setChecked(false);
    speakBox->setEnabled(false);
    speechNote->setText(reason);
}

QString CallerWindow::customaryCall(int call) const
{
    if (!hasTraditionalCalls(game.setup) || !traditionalBox->isChecked())
        return {};
    return traditionalCall(call);
}

void CallerWindow::gameChanged()
{
    // At once, so that a crash or a power cut loses no call.
    const SaveResult kept = keepGame(&game, outside().now());
    const QString path = savedGamePath(game.code);
    const QString reason = kept.saved() ? QString() : notSavedReason(path, kept.reason);
    statusLabel->setText(kept.saved() ? QString() : notSavedMessage(path, reason));
    if (!kept.saved() && !toldNotSaved) {
        toldNotSaved = true; // before the next call, and once: the red line stays
        if (automaticBox->isChecked() && !paused)
            togglePause(); // no call is made unseen while the message is read
        outside().message(this, callsNotKeptMessage(game.code, path, reason));
    }
    if (kept.outcome == SaveOutcome::SavedInPlace && !toldSavedInPlace) {
        toldSavedInPlace = true; // every call is saved so: once is enough
        outside().message(this, savedInPlaceMessage(path, kept.reason));
    }
    showGame();
}

void CallerWindow::showGame()
{
    headline->setText(gameHeadline(game, outside().now()));
    showPlay();
    const GameKind &kind = game.kind();
    const qsizetype count = game.calls.size();
    const int callCount = kind.callCount(game.setup);
    const int latest = count == 0 ? 0 : game.calls.last();
    currentCall->showCall(latest == 0 ? QStringLiteral("–") : kind.callShown(game.setup, latest),
                          latest == 0 || !pictures ? QImage() : pictures->picture(latest, PictureSide));
    customaryLabel->setText(latest == 0 ? QString() : customaryCall(latest));
    customaryLabel->setVisible(!customaryLabel->text().isEmpty());
    countLabel->setText(callProgressText(game));
    const QList<int> previous =
        game.calls.mid(qMax(qsizetype(0), count - 1 - PreviousShown), qMin(count - 1, qsizetype(PreviousShown)));
    const QList<int> latestFirst(previous.crbegin(), previous.crend());
    previousLabel->setText(
        latestFirst.isEmpty() ? QString() : QStringLiteral("Before: ") + kind.callsShown(game.setup, latestFirst));
    board->setCalls(game.calls);
    callButton->setEnabled(ownership && count < callCount);
    undoButton->setEnabled(ownership && count > 0);
    automaticBox->setEnabled(ownership != nullptr);
    showPause(pauseNote->text());
    showCheck();
    emit gameShown(game);
}

void CallerWindow::showPlay()
{
    const QStringList stages = game.kind().stages(game.setup);
    const bool staged = game.stagePlay && !stages.isEmpty();
    patternBox->setCurrentIndex(int(patternCliNames(game.patterns()).indexOf(game.currentPattern().cliName)));
    patternBox->setEnabled(ownership && !staged); // the stage decides the pattern
    patternPicture->setPattern(game.kind().grid(game.setup), game.currentPattern());
    stagesBox->setVisible(!stages.isEmpty());
    stagesBox->setChecked(staged);
    stagesBox->setEnabled(ownership != nullptr);
    stageLabel->setVisible(staged);
    stageLabel->setText(QStringLiteral("Stage %1 of %2").arg(game.stage + 1).arg(stages.size()));
    nextStageButton->setVisible(staged);
    nextStageButton->setEnabled(ownership && game.stage + 1 < stages.size());

    winnersList->clear();
    for (const Winner &winner : game.winners)
        winnersList->addItem(winnerText(game, winner));
    if (game.winners.isEmpty())
        winnersList->addItem(QStringLiteral("None confirmed yet."));
}

HallDisplay *CallerWindow::hallDisplay() const
{
    for (HallDisplay *display : findChildren<HallDisplay *>(Qt::FindDirectChildrenOnly))
        if (display->isVisible())
            return display;
    return nullptr;
}

void CallerWindow::chooseHallLook(int index)
{
    const auto look = HallLook(index);
    if (HallDisplay *display = hallDisplay())
        display->setLook(look);
    else
        prefModule.HallLook = hallLookName(look); // the display opens in it
}

void CallerWindow::toggleHallDisplay()
{
    if (HallDisplay *display = ::toggleHallDisplay(this)) {
        // Its own menu chooses the look too.
        connect(display, &HallDisplay::lookChanged, lookBox,
                [this](HallLook look) { lookBox->setCurrentIndex(int(look)); });
        display->showGame(game);
        display->showCheck(roomCard, roomVerdict);
        connect(this, &CallerWindow::gameShown, display, &HallDisplay::showGame);
        connect(this, &CallerWindow::checkShown, display, &HallDisplay::showCheck);
    }
}
