// Evenings played on the game in play without a window: calls, claims from the Caller and from phones,
// confirms, rejects, undos, stages, patterns and sheets recorded by another program, and what every view is
// told of each, in order, with sequence numbers that only grow.

#include "play/GameInPlay.h"
#include "play/GamePlay.h"

#include "PlayLog.h"
#include "game/GameLibrary.h"
#include "game/GameOwnership.h"
#include "support/TestEnvironment.h"

#include <QSignalSpy>
#include <QTest>

namespace {

// A fixed clock: every GamePlay here gets a lambda returning it, so saved call times are
// predictable.
const QDateTime Evening(QDate(2026, 12, 13), QTime(19, 0));

// Parses "sheet-card" text such as "12-1" into {12, 1}; a missing or non-numeric part becomes 0
// through value() and toInt().
CardNumber cardNumber(const QString &text)
{
    const QStringList parts = text.split(u'-');
    return {parts.value(0).toInt(), parts.value(1).toInt()};
}

// Runs one step of an evening: "call", "undo", "claim 1-1", "claim 2-1 Anna" (from a phone), "confirm 1",
// "reject 1", "stages on", "next stage", "pattern full", "made 11-20" (another program records sheets made),
// "own patterns".
bool step(GamePlay &play, const QString &what)
{
    // Steps split on single spaces; words[1] is read without a check, so steps that use it must
    // have an argument.
    const QStringList words = what.split(u' ');
    const QString verb = words[0];
    if (verb == u"call")
        return play.callNext();
    if (verb == u"undo")
        return play.undoLastCall();
    // claim returns the new claim's id, so an id above 0 counts as success; words.value(2) gives
    // an empty sender for a claim made at the Caller.
    if (verb == u"claim")
        return play.claim(cardNumber(words[1]), words.value(2)) > 0;
    if (verb == u"confirm")
        return play.confirm(words[1].toInt());
    if (verb == u"reject")
        return play.reject(words[1].toInt());
    // Two-word steps are matched on the whole text, since "stages" and "next" alone are not verbs
    // here.
    if (what == u"stages on") {
        play.setStagePlay(true);
        return true;
    }
    if (what == u"next stage")
        return play.nextStage();
    if (verb == u"pattern") {
        play.choosePattern(words[1]);
        return true;
    }
    // "made 11-20" records first sheet 11 and count 20 - 11 + 1 = 10 through the library, as
    // another program would.
    if (verb == u"made") {
        const QStringList range = words[1].split(u'-');
        const int first = range[0].toInt();
        QString error;
        const qint64 before = play.sequence();
        if (!recordPrintedSheets({PlayCode, GameSetup(), first, range[1].toInt() - first + 1}, Evening, &error))
            return false;
        // The play notices the file change on its own; a sequence above the one before shows it
        // has taken the new game, or the wait gives up after 60 seconds.
        return QTest::qWaitFor([&] { return play.sequence() > before; }, 60000);
    }
    if (what == u"own patterns") {
        play.ownPatternsChanged();
        return true;
    }
    // evenings() ignores step results, so an unknown step stops the run instead of passing
    // silently.
    qFatal("unknown step %s", qPrintable(what));
}

} // namespace

class PlayEveningsTest : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void evenings_data();
    void evenings();
    void automaticCallingPausesForAClaim();
    void viewsShareOneGameInPlay();

private:
    // Made in init and dropped in cleanup, so each test function runs in its own TestEnvironment.
    std::unique_ptr<TestEnvironment> environment;
};

void PlayEveningsTest::init()
{
    environment = std::make_unique<TestEnvironment>();
}

void PlayEveningsTest::cleanup()
{
    environment.reset();
}

// Each row gives the steps run in order, the exact log lines they must produce, the card numbers
// of the claims still open in arrival order, and the number of winners recorded.
void PlayEveningsTest::evenings_data()
{
    // The game's calls complete card 1-1's top row at call 5; card 2-1 does not win.
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QStringList>("told");
    QTest::addColumn<QStringList>("open"); // the claims still open, in order of arrival
    QTest::addColumn<int>("winners");

    QTest::newRow("a claim confirmed") << QStringList{"claim 1-1", "confirm 1"}
                                       << QStringList{"claimed 1 1-1 line", "verdict 1 Wins", "verdict 1 Confirmed",
                                                      "winner 1-1 line at 5"}
                                       << QStringList{} << 1;
    // A claim whose verdict is NotYet cannot be confirmed: no Confirmed line or winner follows,
    // and the claim stays open.
    QTest::newRow("a claim that loses cannot be confirmed")
        << QStringList{"claim 2-1", "confirm 1"} << QStringList{"claimed 1 2-1 line", "verdict 1 NotYet"}
        << QStringList{"2-1"} << 0;
    QTest::newRow("a claim rejected") << QStringList{"claim 1-1", "reject 1", "confirm 1"}
                                      << QStringList{"claimed 1 1-1 line", "verdict 1 Wins", "verdict 1 Rejected"}
                                      << QStringList{} << 0;
    // A second claim for a card already open adds no "claimed" line and no new id; only the
    // verdict is told again.
    QTest::newRow("one open claim a card, from the Caller or a phone")
        << QStringList{"claim 1-1 Anna", "claim 1-1"}
        << QStringList{"claimed 1 1-1 line from Anna", "verdict 1 Wins", "verdict 1 Wins"} << QStringList{"1-1"} << 0;
    QTest::newRow("claims in order of arrival") << QStringList{"claim 2-1 Anna", "claim 1-1 Ben", "confirm 2"}
                                                << QStringList{"claimed 1 2-1 line from Anna", "verdict 1 NotYet",
                                                               "claimed 2 1-1 line from Ben",  "verdict 2 Wins",
                                                               "verdict 2 Confirmed",          "winner 1-1 line at 5"}
                                                << QStringList{"2-1"} << 1;
    QTest::newRow("a call keeps a win a win")
        << QStringList{"claim 1-1", "call"} << QStringList{"claimed 1 1-1 line", "verdict 1 Wins", "called"}
        << QStringList{"1-1"} << 0;
    // The undo re-checks the open claim against the shortened calls, so its verdict line ends in "
    // again".
    QTest::newRow("an undo takes the win from a claim")
        << QStringList{"claim 1-1", "undo"}
        << QStringList{"claimed 1 1-1 line", "verdict 1 Wins", "undone", "verdict 1 NotYet again"} << QStringList{"1-1"}
        << 0;
    QTest::newRow("an undo takes back a confirmed winner")
        << QStringList{"claim 1-1", "confirm 1", "undo"}
        << QStringList{"claimed 1 1-1 line",   "verdict 1 Wins", "verdict 1 Confirmed",
                       "winner 1-1 line at 5", "undone",         "verdict 1 NotYet again"}
        << QStringList{"1-1"} << 0;
    // next stage moves to the two-lines pattern and lets card 1-1 claim again with id 2; a further
    // claim for the same card in that stage only repeats the verdict.
    QTest::newRow("stages: a card claims each stage once")
        << QStringList{"stages on", "claim 1-1", "confirm 1", "next stage", "claim 1-1", "claim 1-1"}
        << QStringList{"play",
                       "claimed 1 1-1 line",
                       "verdict 1 Wins",
                       "verdict 1 Confirmed",
                       "winner 1-1 line at 5",
                       "play",
                       "claimed 2 1-1 two-lines",
                       "verdict 2 NotYet",
                       "verdict 2 NotYet"}
        << QStringList{"1-1"} << 1;
    QTest::newRow("a pattern chosen") << QStringList{"pattern full", "claim 1-1"}
                                      << QStringList{"play", "claimed 1 1-1 full", "verdict 1 NotYet"}
                                      << QStringList{"1-1"} << 0;
    QTest::newRow("own patterns changed") << QStringList{"own patterns"} << QStringList{"play"} << QStringList{} << 0;
    // Card 12-1 is NotMade until sheets 11-20 are recorded; the replaced game then re-checks the
    // claim to NotYet.
    QTest::newRow("sheets recorded by another program")
        << QStringList{"claim 12-1", "made 11-20"}
        << QStringList{"claimed 1 12-1 line", "verdict 1 NotMade", "replaced", "verdict 1 NotYet again"}
        << QStringList{"12-1"} << 0;
}

void PlayEveningsTest::evenings()
{
    QFETCH(QStringList, steps);
    QFETCH(QStringList, told);
    QFETCH(QStringList, open);
    QFETCH(int, winners);

    const Game saved = savedFirstLineGame();
    GamePlay play([] { return Evening; });
    play.play(saved);
    QVERIFY(play.owned());
    QCOMPARE(play.game().calls, saved.calls);
    // Attached after play(), so the log holds only what the steps cause, not the loading of the
    // saved game.
    auto *log = new PlayLog(&play);
    for (const QString &each : steps)
        step(play, each);

    // The order of lines is compared exactly, including which verdicts are repeated.
    QCOMPARE(log->lines, told);
    // Each change is told under one sequence number, then changed() under it; the numbers only grow.
    for (qsizetype i = 1; i < log->sequences.size(); ++i)
        QVERIFY(log->sequences[i] >= log->sequences[i - 1]);
    for (qsizetype i = 1; i < log->changes.size(); ++i)
        QVERIFY(log->changes[i] > log->changes[i - 1]);
    // The last changed() number is the play's current sequence, so a view that saw it has missed
    // nothing.
    QCOMPARE(log->changes.constLast(), play.sequence());
    // The whole state, for a view that missed some.
    QStringList openCards;
    for (const Claim &claim : play.claims())
        openCards << cardNumberText(claim.card);
    QCOMPARE(openCards, open);
    QCOMPARE(play.game().winners.size(), winners);
    // Every change was kept at once.
    QCOMPARE(savedGame(PlayCode).game.calls, play.game().calls);
    QCOMPARE(savedGame(PlayCode).game.winners, play.game().winners);
    QCOMPARE(savedGame(PlayCode).game.stage, play.game().stage);
    // No row leads the play to tell the user anything.
    QCOMPARE(log->told, QStringList());
}

// With calls every 2 seconds, a claim from a phone pauses automatic calling for the claim. A
// toggle resumes it and the next toggle is an ordinary pause, and turning automatic off clears any
// pause.
void PlayEveningsTest::automaticCallingPausesForAClaim()
{
    savedFirstLineGame();
    GamePlay play([] { return Evening; });
    play.play(savedGame(PlayCode).game);
    QSignalSpy calling(&play, &GamePlay::callingChanged);
    QSignalSpy called(&play, &GamePlay::called);
    play.setIntervalSeconds(2);
    play.setAutomatic(true);
    // Waits for the first automatic call, up to 60 seconds.
    QVERIFY(called.wait(60000));
    QVERIFY(!play.paused());

    // A phone's claim holds it until the caller goes on.
    play.claim({2, 1}, QStringLiteral("Anna"));
    QVERIFY(play.pausedForClaim());
    const qsizetype calls = play.game().calls.size();
    play.togglePause();
    QVERIFY(!play.paused());
    // At least one more call must come after the resume.
    QTRY_VERIFY_WITH_TIMEOUT(play.game().calls.size() > calls, 60000);
    play.togglePause();
    QVERIFY(play.paused() && !play.pausedForClaim());
    play.setAutomatic(false);
    QVERIFY(!play.automatic() && !play.paused());
    // Five state changes are driven above (automatic on, paused for the claim, resumed, paused,
    // automatic off), so callingChanged fired at least five times.
    QVERIFY(calling.size() >= 5);
}

// newGameInPlay and gameInPlay hand out shared pointers to one GamePlay; it outlives any single
// view, and only when the last pointer goes is the game file free for another GameOwnership.
void PlayEveningsTest::viewsShareOneGameInPlay()
{
    const Game saved = savedFirstLineGame();
    QVERIFY(!gameInPlay());
    std::shared_ptr<GamePlay> caller = newGameInPlay([] { return Evening; });
    caller->play(saved);
    std::shared_ptr<GamePlay> display = gameInPlay();
    QCOMPARE(display.get(), caller.get());

    // The Caller closes: the display keeps the game in play, and the Caller opened again finds it as it was.
    caller->claim({1, 1});
    // Dropping the Caller's pointer leaves the game alive through the display's, with its open
    // claim.
    caller.reset();
    caller = gameInPlay();
    QCOMPARE(caller.get(), display.get());
    QCOMPARE(caller->claims().size(), 1);

    // The last view closed lets the game's lock go.
    caller.reset();
    // Only after both pointers are released does gameInPlay return null and the file become
    // ownable again.
    display.reset();
    QVERIFY(!gameInPlay());
    GameOwnership another(savedGamePath(PlayCode));
    QVERIFY(another.owned());
}

QTEST_GUILESS_MAIN(PlayEveningsTest)
#include "play_evenings.moc"
