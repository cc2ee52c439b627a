/*
 * Builds the Caller's row of play controls and keeps it in step with GamePlay. Each change or
 * status change of the play reruns showPlay, which relists the patterns only when their names
 * differ and then sets each control's value, visibility and enabled state from the game. Choices
 * go the other way through GamePlay's own calls (choosePattern, setStagePlay, nextStage). The hall
 * look is only emitted as lookChosen for the Caller to apply. The pattern, stage and next-stage
 * controls are enabled only while play.owned() is true.
 */
#include "caller/PlayRow.h"

#include "caller/PlainLabel.h"
#include "display/PatternPicture.h"
#include "outside/Outside.h"
#include "play/GamePlay.h"
#include "prefs/PrefModule.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QPushButton>

#include <algorithm>

PlayRow::PlayRow(GamePlay &shown, QWidget *parent) : QWidget(parent), play(shown)
{
    patternBox = new QComboBox;
    // The box index is mapped back through game().patterns(), the same list in the same order that
    // listPatterns puts in the box; value() gives a default Pattern for an index outside the list,
    // and its cliName is passed on as it is.
    connect(patternBox, &QComboBox::activated, this,
            [this](int index) { play.choosePattern(play.game().patterns().value(index).cliName); });
    stagesBox = new QCheckBox(tr("Play in stages"));
    connect(stagesBox, &QCheckBox::clicked, &play, &GamePlay::setStagePlay);
    stageLabel = plainLabel();
    nextStageButton = new QPushButton(tr("Next Stage"));
    connect(nextStageButton, &QPushButton::clicked, this, &PlayRow::nextStage);
    lookBox = new QComboBox;
    // The item index is cast straight to and from HallLook here, in setLook and in lookChosen, so
    // the items stay in the order those casts expect.
    for (const HallLook look : {HallLook::Dark, HallLook::Light})
        lookBox->addItem(hallLookShown(look));
    // The starting choice is the saved preference, read through hallLookNamed.
    lookBox->setCurrentIndex(int(hallLookNamed(prefModule.HallLook)));
    lookBox->setToolTip(tr("How the hall display looks: light text on dark, or dark text on light"));
    connect(lookBox, &QComboBox::activated, this, [this](int index) { emit lookChosen(HallLook(index)); });
    for (QWidget *control : {static_cast<QWidget *>(patternBox), static_cast<QWidget *>(stagesBox),
                             static_cast<QWidget *>(nextStageButton), static_cast<QWidget *>(lookBox)})
        control->setFocusPolicy(Qt::NoFocus); // Space and Return belong to calling

    auto *row = new QHBoxLayout(this);
    // No margins, so the row lines up with the rest of the Caller's layout.
    row->setContentsMargins(0, 0, 0, 0);
    row->addWidget(plainLabel(tr("Winning pattern:")));
    row->addWidget(patternBox);
    patternPicture = new PatternPicture;
    row->addWidget(patternPicture);
    row->addSpacing(16);
    row->addWidget(stagesBox);
    row->addWidget(stageLabel);
    row->addWidget(nextStageButton);
    row->addStretch();
    row->addWidget(plainLabel(tr("Hall display:")));
    row->addWidget(lookBox);

    connect(&play, &GamePlay::changed, this, &PlayRow::showPlay);
    connect(&play, &GamePlay::statusChanged, this, &PlayRow::showPlay); // taken over, it may be played here
    // Filled once now, so the row is right before the play first signals a change.
    showPlay();
}

void PlayRow::setLook(HallLook look)
{
    lookBox->setCurrentIndex(int(look));
}

void PlayRow::listPatterns()
{
    const Game &game = play.game();
    const QList<Pattern> patterns = game.patterns(); // patternNamed() points into it
    QStringList names;
    for (const Pattern &pattern : patterns)
        names << pattern.name;
    QStringList listed;
    // The texts the box holds now, to compare with the game's pattern names.
    for (int index = 0; index < patternBox->count(); ++index)
        listed << patternBox->itemText(index);
    if (names != listed) { // the list stays while a choice in it is made
        patternBox->clear();
        patternBox->addItems(names);
    }
    // Stages are named by cliName; each is turned into its shown name, and a stage with no pattern
    // of that name is left out of the tooltip.
    QStringList stageNames;
    for (const QString &stage : game.kind().stages(game.setup))
        if (const Pattern *pattern = patternNamed(patterns, stage))
            stageNames << pattern->name;
    //: Between the stages' names in "One line, then Two lines, then Full house, on the same calls"
    const QString then = tr(", then ");
    //: %1 is the stages' names in order, as "One line, then Two lines, then Full house"
    stagesBox->setToolTip(tr("%1, on the same calls").arg(stageNames.join(then)));
}

void PlayRow::showPlay()
{
    listPatterns();
    const Game &game = play.game();
    const bool owned = play.owned();
    const QStringList stages = game.kind().stages(game.setup);
    // Staged needs both the game's stagePlay flag and a kind that offers stages; a flagged game
    // whose kind has none shows as unstaged.
    const bool staged = game.stagePlay && !stages.isEmpty();
    // The current pattern is found by cliName among the game's patterns; indexOf gives -1 when it
    // is missing, which leaves the box with no item shown.
    patternBox->setCurrentIndex(int(patternCliNames(game.patterns()).indexOf(game.currentPattern().cliName)));
    patternBox->setEnabled(owned && !staged); // the stage decides the pattern
    patternPicture->setPattern(game.kind().grid(game.setup), game.currentPattern());
    stagesBox->setVisible(!stages.isEmpty());
    stagesBox->setChecked(staged);
    stagesBox->setEnabled(owned);
    stageLabel->setVisible(staged);
    // game.stage counts from 0, so stage 0 of three stages reads "Stage 1 of 3".
    stageLabel->setText(tr("Stage %1 of %2").arg(game.stage + 1).arg(stages.size()));
    nextStageButton->setVisible(staged);
    // Enabled only while a later stage exists: with 3 stages, at stage 2 the test is 3 < 3 and the
    // button goes grey.
    nextStageButton->setEnabled(owned && game.stage + 1 < stages.size());
}

void PlayRow::nextStage()
{
    const Game &game = play.game();
    const QStringList stages = game.kind().stages(game.setup);
    // As a public slot this can be reached without the button, so the button's conditions are
    // checked again here.
    if (!play.owned() || !game.stagePlay || game.stage + 1 >= stages.size())
        return;
    const Pattern played = game.currentPattern();
    const QList<Pattern> patterns = game.patterns(); // the pattern found points into it
    const Pattern *next = patternNamed(patterns, stages[game.stage + 1]);
    // The stage counts as won when any confirmed winner's pattern is the cliName of the pattern
    // played now.
    const bool won = std::any_of(game.winners.cbegin(), game.winners.cend(),
                                 [&](const Winner &winner) { return winner.pattern == played.cliName; });
    // The next stage is index stage + 1, shown counting from 1 as stage + 2: from stage 0 of 3 it
    // asks about "stage 2 of 3". When no pattern has the stage's name, the raw stage name is
    // shown.
    const QString ask = tr("Play stage %1 of %2, %3, on the same calls?")
                            .arg(game.stage + 2)
                            .arg(stages.size())
                            .arg(next ? next->name : stages[game.stage + 1]);
    //: %2 is the question "Play stage 2 of 3, Two lines, on the same calls?"
    const QString question = won ? ask : tr("No winner of %1 is confirmed yet. %2").arg(played.name, ask);
    // The play moves on only when the organiser confirms.
    if (outside().confirm(window(), question))
        play.nextStage();
}
