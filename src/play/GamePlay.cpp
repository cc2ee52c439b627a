/*
 * Drives one game through its calls, stages, claims and winners, saving its file after each change
 * it makes, or following another program's changes to that file. Methods that change the game's
 * calls, pattern, stages, cards or winners return early without ownership (the file's lock). Each
 * change takes one sequence number, emits its own signal and then changed() with that same number.
 * The verdicts list holds every claim of the game; recheck() derives each one again through
 * checked() after the calls or the file change. Automatic calling is a QTimer wired to callNext(),
 * held by a pause, a claim or the first failed save.
 */
#include "play/GamePlay.h"

#include "game/GameLibrary.h"
#include "game/GameOwnership.h"
#include "game/GameTexts.h"
#include "game/GameWatch.h"
#include "play/PlayTexts.h"

#include <QFileInfo>

#include <algorithm>

QString roomVerdict(const Game &game, const Verdict &verdict)
{
    const QString noun = capitalised(game.kind().cardNoun());
    const QString card = cardNumberText(verdict.claim.card);
    switch (verdict.state) {
    case ClaimState::Wins:
        return {};
    case ClaimState::Confirmed: {
        const QList<Pattern> patterns = game.patterns(); // the pattern found points into it
        // The claim keeps the command-line name; when no pattern of the game carries it any more,
        // that name is shown as it stands.
        const Pattern *pattern = patternNamed(patterns, verdict.claim.pattern);
        //: %1 is the game's card noun ("Card" or "Ticket"), %2 the card's number, %3 the pattern or stage won
        return GamePlay::tr("%1 %2 wins %3.").arg(noun, card, pattern ? pattern->name : verdict.claim.pattern);
    }
    case ClaimState::Rejected:
        //: %1 is the game's card noun ("Card" or "Ticket"), %2 the card's number
        return GamePlay::tr("%1 %2 is not confirmed as a winner.").arg(noun, card);
    // A losing or unmade claim is told in the text checked() built for it.
    case ClaimState::NotYet:
    case ClaimState::NotMade:
        break;
    }
    return verdict.text;
}

GamePlay::GamePlay(std::function<QDateTime()> clock, QObject *parent) : QObject(parent), now(std::move(clock))
{
    // Ten seconds between automatic calls until setIntervalSeconds() changes it.
    timer.setInterval(10 * 1000);
    connect(&timer, &QTimer::timeout, this, &GamePlay::callNext);
    watch = new GameWatch(this);
    connect(watch, &GameWatch::changed, this, &GamePlay::fileChanged);
    // The owner going away is handled as a file change: fileChanged() tries to take the lock
    // before it reads.
    connect(watch, &GameWatch::ownerGone, this, &GamePlay::fileChanged);
}

GamePlay::~GamePlay() = default;

void GamePlay::play(const Game &next)
{
    // Also clears a pause or claim hold left from the previous game.
    setAutomatic(false);
    ownership.reset();
    // Reset so that the new game's first unsaved change is told again.
    toldNotSaved = false;
    current = next;
    verdicts.clear();
    shownClaim = 0;
    const QString path = savedGamePath(current.code);
    auto owner = std::make_unique<GameOwnership>(path);
    // Only an owner reads the file here; a follower plays the game as passed in until
    // fileChanged() reads it.
    if (owner->owned()) {
        ownership = std::move(owner);
        // Another program may have played it between its reading and the taking over.
        Game latest;
        QString ignored;
        // Taken only when fully loaded and still the same code; otherwise the game as passed in
        // stands.
        if (loadGame(path, &latest, &ignored) == GameLoad::Loaded && latest.code == current.code)
            current = latest;
    }
    // Owned with no file yet: keep() writes it and sets the status itself. Otherwise the status is
    // cleared when owned, or says the game is followed.
    if (ownership && !QFileInfo::exists(path))
        keep(); // a new game is kept from the start
    else
        setStatus(ownership ? QString() : followedMessage(current.code));
    watch->follow(path);
    // The owner is watched only while following, so that its going can be noticed and the game
    // taken over.
    watch->watchOwner(!ownership);
    // One number for both signals, so a view sees them as one change.
    const qint64 sequence = nextSequence();
    emit gameReplaced(sequence);
    emit changed(sequence);
    if (const QString gone = gonePatternNote(current); !gone.isEmpty())
        emit told(gone);
}

QList<Claim> GamePlay::claims() const
{
    QList<Claim> open;
    for (const Verdict &verdict : verdicts)
        if (verdict.open())
            open << verdict.claim;
    return open;
}

std::optional<Verdict> GamePlay::verdictOf(int id) const
{
    const qsizetype at = indexOfClaim(id);
    return at < 0 ? std::nullopt : std::optional<Verdict>(verdicts[at]);
}

qsizetype GamePlay::indexOfClaim(int id) const
{
    const auto found = std::find_if(verdicts.cbegin(), verdicts.cend(),
                                    [id](const Verdict &verdict) { return verdict.claim.id == id; });
    return found == verdicts.cend() ? -1 : found - verdicts.cbegin();
}

// Id 0 matches no claim, since ids start at 1, and the verdict is not added to the list.
Verdict GamePlay::check(CardNumber card) const
{
    return checked({0, card, current.currentPattern().cliName, QString()});
}

bool GamePlay::callNext()
{
    // A follower, or a game with every call made, stops automatic calling; setAutomatic(false)
    // does nothing when it is already off and not paused.
    if (!ownership || !current.callNext(now())) {
        setAutomatic(false);
        return false;
    }
    // Saved before any view is told, so a told call is already in the file.
    keep();
    shownClaim = 0; // the claim is over: the calls go on
    const qint64 sequence = nextSequence();
    emit called(sequence, current.calls.last());
    // recheck() emits with the current sequence, the one just taken, and before changed().
    recheck();
    emit changed(sequence);
    return true;
}

bool GamePlay::undoLastCall()
{
    if (!ownership || current.calls.isEmpty())
        return false;
    // Read before the undo, which removes it.
    const int call = current.calls.last();
    current.undoLastCall();
    keep();
    shownClaim = 0; // a verdict given may no longer hold
    const qint64 sequence = nextSequence();
    emit undone(sequence, call);
    recheck();
    emit changed(sequence);
    return true;
}

void GamePlay::choosePattern(const QString &cliName)
{
    // The pattern cannot be chosen during stage play, and choosing the same one saves nothing.
    if (!ownership || current.stagePlay || current.pattern == cliName)
        return;
    current.pattern = cliName;
    keep();
    tellPlayChanged();
}

void GamePlay::setStagePlay(bool on)
{
    if (!ownership || current.stagePlay == on)
        return;
    current.stagePlay = on;
    keep();
    tellPlayChanged();
}

bool GamePlay::nextStage()
{
    if (!ownership || !current.nextStage())
        return false;
    keep();
    tellPlayChanged();
    return true;
}

// Nothing in the game changes, so neither ownership nor a save is needed.
void GamePlay::ownPatternsChanged()
{
    tellPlayChanged(); // the pattern played may be one of them, drawn anew
}

void GamePlay::tellPlayChanged()
{
    const qint64 sequence = nextSequence();
    emit playChanged(sequence);
    emit changed(sequence);
}

void GamePlay::setAutomatic(bool on)
{
    // Returns only when nothing would change: setAutomatic(true) while paused resumes calling, and
    // setAutomatic(false) while paused clears the pause.
    if (on == automaticOn && !isPaused)
        return;
    automaticOn = on;
    isPaused = false;
    heldForClaim = false;
    if (on)
        timer.start();
    else
        timer.stop();
    emit callingChanged();
}

void GamePlay::setIntervalSeconds(int seconds)
{
    // Milliseconds for the timer: 15 seconds becomes 15000.
    timer.setInterval(seconds * 1000);
}

void GamePlay::togglePause()
{
    if (automaticOn)
        setPaused(!isPaused, false);
}

void GamePlay::pauseForClaim()
{
    // A pause the caller already made stays the caller's and is not turned into a claim hold.
    if (automaticOn && !isPaused)
        setPaused(true, true);
}

void GamePlay::setPaused(bool on, bool forClaim)
{
    isPaused = on;
    // Letting calling go on always clears the claim hold.
    heldForClaim = on && forClaim;
    if (on)
        timer.stop();
    else
        timer.start();
    emit callingChanged();
}

// No ownership check: a follower takes and checks claims too, and claims are not saved.
int GamePlay::claim(CardNumber card, const QString &from)
{
    pauseForClaim();
    const QString pattern = current.currentPattern().cliName;
    qint64 sequence = 0;
    // One open claim per card and pattern: the same card claiming again has that claim checked
    // again, with no claimed() signal.
    auto open = std::find_if(verdicts.begin(), verdicts.end(), [&](const Verdict &verdict) {
        return verdict.open() && verdict.claim.card == card && verdict.claim.pattern == pattern;
    });
    if (open == verdicts.end()) {
        // Ids come from the list's size, and the list only grows until play() clears it: the third
        // claim of a game gets id 3.
        const Claim made{int(verdicts.size()) + 1, card, pattern, from};
        verdicts << checked(made);
        open = verdicts.end() - 1;
        sequence = nextSequence();
        emit claimed(sequence, made);
    } else {
        *open = checked(open->claim);
        sequence = nextSequence();
    }
    const Verdict verdict = *open;
    shownClaim = verdict.claim.id;
    emit verdictGiven(sequence, verdict);
    emit changed(sequence);
    return verdict.claim.id;
}

QList<CardNumber> GamePlay::dealToPhone(int count, const QString &name)
{
    if (!ownership)
        return {};
    const QList<CardNumber> dealt = current.dealToPhone(count, name);
    // Saved only when cards were dealt; no signal is emitted here.
    if (!dealt.isEmpty())
        keep();
    return dealt;
}

bool GamePlay::confirm(int id)
{
    const qsizetype at = indexOfClaim(id);
    // Only a Wins verdict for the pattern or stage played now: a claim made before nextStage()
    // cannot be confirmed afterwards.
    if (!ownership || at < 0 || verdicts[at].state != ClaimState::Wins
        || verdicts[at].claim.pattern != current.currentPattern().cliName)
        return false;
    current.recordWinner(verdicts[at].claim.card, verdicts[at].check.completeAt, now());
    keep();
    // Checked again now that the winner is recorded, so hasWinner() makes it Confirmed.
    verdicts[at] = checked(verdicts[at].claim);
    const Verdict verdict = verdicts[at];
    shownClaim = id;
    const qint64 sequence = nextSequence();
    emit verdictGiven(sequence, verdict);
    // The winner just recorded is the last one.
    emit winnerConfirmed(sequence, verdict.claim, current.winners.last());
    emit changed(sequence);
    return true;
}

bool GamePlay::reject(int id)
{
    const qsizetype at = indexOfClaim(id);
    // Only open claims: a confirmed winner cannot be rejected.
    if (!ownership || at < 0 || !verdicts[at].open())
        return false;
    verdicts[at].state = ClaimState::Rejected;
    // A rejection is the caller's own decision, not a recheck.
    verdicts[at].rechecked = false;
    const Verdict verdict = verdicts[at];
    shownClaim = id;
    const qint64 sequence = nextSequence();
    emit verdictGiven(sequence, verdict);
    emit changed(sequence);
    return true;
}

Verdict GamePlay::checked(const Claim &claim) const
{
    Verdict verdict;
    verdict.claim = claim;
    verdict.card = gameCard(current.code, current.setup, claim.card);
    const QList<Pattern> patterns = current.patterns(); // the pattern found points into it
    const Pattern *named = patternNamed(patterns, claim.pattern);
    // A claim for a pattern no longer offered is checked against the pattern played now.
    const Pattern pattern = named ? *named : current.currentPattern();
    verdict.check = checkCard(verdict.card, current.calls, pattern);
    // Nobody holds a card of a sheet that was never made: it is shown with its calls, and that is all there is
    // to say of it.
    const QString unmade = unmadeSheetNote(current, claim.card);
    if (!unmade.isEmpty()) {
        verdict.check.wins = false;
        verdict.check.winningCells = 0;
        verdict.state = ClaimState::NotMade;
        verdict.text = unmade;
        return verdict;
    }
    //: "Card 12-3: Wins with Any line …": %1 is the game's card noun ("Card" or "Ticket"), %2 the card's number,
    //: %3 the check's verdict
    verdict.text = tr("%1 %2: %3")
                       .arg(capitalised(current.kind().cardNoun()), cardNumberText(claim.card),
                            checkVerdict(current.setup, verdict.check, pattern));
    // A recorded winner is Confirmed whatever the check says; otherwise the check alone chooses
    // between Wins and NotYet.
    if (current.hasWinner(claim.card, pattern.cliName)) {
        verdict.state = ClaimState::Confirmed;
        verdict.text += u'\n' + tr("Confirmed as a winner of %1.").arg(pattern.name);
    } else {
        verdict.state = verdict.check.wins ? ClaimState::Wins : ClaimState::NotYet;
    }
    return verdict;
}

void GamePlay::recheck()
{
    for (Verdict &verdict : verdicts) {
        // Rejected claims stay rejected. A Confirmed one is checked again, so an undo that takes
        // back its winner returns it to Wins or NotYet.
        if (verdict.state == ClaimState::Rejected)
            continue;
        const ClaimState before = verdict.state;
        verdict = checked(verdict.claim);
        verdict.rechecked = true;
        // Only a change of state is told, with the current sequence number.
        if (verdict.state != before)
            emit verdictGiven(changes, verdict);
    }
}

void GamePlay::fileChanged()
{
    const QString path = savedGamePath(current.code);
    // Captured before the takeover below, so a game just taken over still reads the whole file
    // once.
    const bool following = !ownership;
    if (following) { // the other program may have closed: then this one plays the game from now on
        auto owner = std::make_unique<GameOwnership>(path);
        if (owner->owned()) {
            ownership = std::move(owner);
            watch->watchOwner(false);
            setStatus(takenOverMessage(current.code));
        }
    }
    Game onDisk;
    QString ignored; // a file damaged meanwhile is not taken in: the game goes on as it stood
    // A file for another game, or the same code with a different setup, is ignored.
    if (loadGame(path, &onDisk, &ignored) != GameLoad::Loaded || onDisk.code != current.code
        || onDisk.setup != current.setup)
        return;
    Game read = current;
    if (following) {
        read = onDisk;
    } else { // only the sheets made are another program's to change
        read.made = onDisk.made;
        read.firstMade = onDisk.firstMade;
        read.lastMade = onDisk.lastMade;
    }
    // An unchanged reading emits nothing and takes no sequence number.
    if (read == current)
        return;
    current = read;
    const qint64 sequence = nextSequence();
    emit gameReplaced(sequence);
    recheck();
    emit changed(sequence);
}

void GamePlay::keep()
{
    // At once, so that a crash or a power cut loses no call.
    const SaveResult kept = keepGame(&current, now());
    const QString path = savedGamePath(current.code);
    // A read-only file is reported as such by notSavedReason(); any other failure keeps
    // keepGame()'s reason.
    const QString reason = kept.saved() ? QString() : notSavedReason(path, kept.reason);
    // A saved game clears the status; an unsaved one shows it as a problem.
    setStatus(kept.saved() ? QString() : notSavedMessage(path, reason), !kept.saved());
    if (!kept.saved() && !toldNotSaved) {
        toldNotSaved = true; // before the next call, and once: the red line stays
        // Only a running, unpaused calling is paused; the pause is the caller's to lift, not a
        // claim hold.
        if (automaticOn && !isPaused)
            togglePause(); // no call is made unseen while the message is read
        emit told(callsNotKeptMessage(current.code, path, reason));
    }
    // Not reset by play(), so it is told once for each GamePlay.
    if (kept.outcome == SaveOutcome::SavedInPlace && !toldSavedInPlace) {
        toldSavedInPlace = true; // every call is saved so: once is enough
        emit told(savedInPlaceMessage(path, kept.reason));
    }
}

void GamePlay::setStatus(const QString &text, bool problem)
{
    // Unchanged text and flag emit nothing, so saves that keep succeeding do not signal at every
    // call.
    if (text == statusText && problem == statusProblem)
        return;
    statusText = text;
    statusProblem = problem;
    emit statusChanged();
}
