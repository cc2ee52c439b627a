/*
 * Builds the Caller's row of controls and ties them to a GamePlay. Buttons and boxes call GamePlay
 * slots directly. GamePlay's changed, callingChanged and statusChanged signals all run
 * showControls, which reads the game back and sets what is enabled, checked and written. Each call
 * GamePlay announces is spoken through a Speaker while the box is ticked. Undo goes through
 * undoLastCall, which asks first when confirmed winners need the last call. New game, open game
 * and a traditional-calls change are passed out as signals for the owning window to act on.
 */
#include "caller/CallControls.h"

#include "caller/CallPanel.h"
#include "caller/GameColours.h"
#include "caller/PlainLabel.h"
#include "caller/Speaker.h"
#include "game/GameTexts.h"
#include "language/Translations.h"
#include "outside/Outside.h"
#include "play/GamePlay.h"
#include "prefs/PrefModule.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace {

// %1 is the call's text and %2 the names of the winners who would lose it.
QString undoWinnersQuestion(const QString &call, const QString &winners)
{
    return CallControls::tr("Undo the last call, %1? Without it these confirmed winners no longer win, and they are "
                            "taken off the winners: %2.")
        .arg(call, winners);
}

QString pausedNote(bool forClaim)
{
    return forClaim ? CallControls::tr("Automatic calling is paused for a claim. Press P to go on.")
                    : CallControls::tr("Automatic calling is paused. Press P to go on.");
}

} // namespace

CallControls::CallControls(GamePlay &shown, QWidget *parent) : QWidget(parent), play(shown)
{
    callButton = new QPushButton(tr("Call Next"));
    callButton->setDefault(true);
    undoButton = new QPushButton(tr("Undo Last Call"));
    undoButton->setToolTip(QKeySequence(QKeySequence::Undo).toString(QKeySequence::NativeText));
    auto *newButton = new QPushButton(tr("New Game"));
    auto *openButton = new QPushButton(tr("Open Game..."));
    automaticBox = new QCheckBox(tr("Call automatically every"));
    intervalBox = new QSpinBox;
    // The interval runs from 2 to 60 seconds and starts at GamePlay's current value.
    intervalBox->setRange(2, 60);
    intervalBox->setValue(play.intervalSeconds());
    //: After the interval of automatic calling, in seconds
    intervalBox->setSuffix(tr(" s"));
    pauseButton = new QPushButton(tr("Pause"));
    pauseButton->setToolTip(QStringLiteral("P"));
    pauseNote = plainLabel();
    speakBox = new QCheckBox(tr("Speak calls"));
    speechNote = plainLabel();
    traditionalBox = new QCheckBox(tr("Traditional calls"));
    // The box starts from the stored preference, and its toggle below writes back to it.
    traditionalBox->setChecked(prefModule.TraditionalCalls);
    for (QWidget *control :
         {static_cast<QWidget *>(callButton), static_cast<QWidget *>(undoButton), static_cast<QWidget *>(newButton),
          static_cast<QWidget *>(openButton), static_cast<QWidget *>(automaticBox), static_cast<QWidget *>(pauseButton),
          static_cast<QWidget *>(speakBox), static_cast<QWidget *>(traditionalBox)})
        control->setFocusPolicy(Qt::NoFocus); // Space and Return belong to calling
    connect(callButton, &QPushButton::clicked, &play, &GamePlay::callNext);
    connect(undoButton, &QPushButton::clicked, this, &CallControls::undoLastCall);
    connect(newButton, &QPushButton::clicked, this, &CallControls::newGameAsked);
    connect(openButton, &QPushButton::clicked, this, &CallControls::openGameAsked);
    connect(automaticBox, &QCheckBox::toggled, &play, &GamePlay::setAutomatic);
    connect(pauseButton, &QPushButton::clicked, &play, &GamePlay::togglePause);
    // The preference is written before the signal is emitted, so listeners that show the calls
    // anew read the new value.
    connect(traditionalBox, &QCheckBox::toggled, this, [this](bool on) {
        prefModule.TraditionalCalls = on; // kept with the settings
        emit traditionalChanged();
    });
    connect(intervalBox, &QSpinBox::valueChanged, &play, &GamePlay::setIntervalSeconds);

    // The speak box is usable only when the Speaker is available; speechNote shows the Speaker's
    // own note either way.
    speaker = new Speaker(currentLanguage(), {}, this);
    speakBox->setEnabled(speaker->available());
    speechNote->setText(speaker->note());
    // Speech can also be lost later while running; speechLost then turns the box off.
    connect(speaker, &Speaker::becameUnavailable, this, &CallControls::speechLost);

    auto *buttons = new QHBoxLayout;
    for (QWidget *control : {static_cast<QWidget *>(callButton), static_cast<QWidget *>(undoButton),
                             static_cast<QWidget *>(newButton), static_cast<QWidget *>(openButton)})
        buttons->addWidget(control);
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
    // The status text is shown in the warning colour.
    QPalette warning = statusLabel->palette();
    warning.setColor(QPalette::WindowText, GameColours::warning);
    statusLabel->setPalette(warning);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addLayout(buttons);
    layout->addWidget(pauseNote);
    layout->addWidget(statusLabel);

    // The first argument of called is ignored; only the call is spoken.
    connect(&play, &GamePlay::called, this, [this](qint64, int call) { speak(call); });
    connect(&play, &GamePlay::changed, this, &CallControls::showControls);
    connect(&play, &GamePlay::callingChanged, this, &CallControls::showControls);
    connect(&play, &GamePlay::statusChanged, this, &CallControls::showControls);
    // Run once here so the controls match the game before GamePlay sends any signal.
    showControls();
}

void CallControls::showTraditional(bool shown)
{
    traditionalBox->setVisible(shown);
}

void CallControls::undoLastCall()
{
    const Game &game = play.game();
    // The guard repeats the undo button's enabled rule for callers of this public slot other than
    // the button.
    if (!play.owned() || game.calls.isEmpty())
        return;
    // When the last call decides confirmed winners, the user must confirm; refusing leaves the
    // game untouched.
    if (const QList<Winner> lost = game.winnersNeedingLastCall(); !lost.isEmpty()) {
        const QString call = game.kind().callText(game.setup, game.calls.last());
        if (!outside().confirm(window(), undoWinnersQuestion(call, winnerNames(game, lost))))
            return;
    }
    play.undoLastCall();
}

void CallControls::showControls()
{
    const Game &game = play.game();
    const bool owned = play.owned();
    // Calling stops at the kind's call count; in a 75-number game the button is disabled after the
    // 75th call.
    callButton->setEnabled(owned && game.calls.size() < game.kind().callCount(game.setup));
    undoButton->setEnabled(owned && !game.calls.isEmpty());
    automaticBox->setEnabled(owned);
    // Blocking the signal stops setChecked from firing toggled, which would call setAutomatic back
    // on GamePlay.
    const QSignalBlocker quiet(automaticBox); // told, not asked
    automaticBox->setChecked(play.automatic());
    pauseNote->setText(play.paused() ? pausedNote(play.pausedForClaim()) : QString());
    pauseButton->setText(play.paused() ? tr("Resume") : tr("Pause"));
    // Pause is offered only while automatic calling is on.
    pauseButton->setEnabled(play.automatic());
    statusLabel->setText(play.status());
}

void CallControls::speak(int call)
{
    // Calls made while the box is off are not spoken.
    if (!speakBox->isChecked())
        return;
    const Game &game = play.game();
    // The traditional calls are English: another language speaks the call alone.
    const QString customary = speaker->inEnglish() ? customaryCall(game, call) : QString();
    // When there is no traditional call, or the Speaker is not in English, the kind's spoken form
    // of the call is used.
    speaker->say(customary.isEmpty() ? game.kind().callSpoken(game.setup, call) : customary);
}

void CallControls::speechLost(const QString &reason)
{
    // The box is unticked and disabled, and the reason replaces the note; nothing here enables it
    // again.
    speakBox->setChecked(false);
    speakBox->setEnabled(false);
    speechNote->setText(reason);
}
