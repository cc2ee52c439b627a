// A claim in the Caller: stages played one after another on the same calls, moving on only when the caller
// agrees; stage play chosen for a 75-ball game; automatic calling paused by a claim (B, the card field, a
// check) and by P, and going on only with P.

#include "caller/CallerWindow.h"
#include "game/GameLibrary.h"

#include "CallerGames.h"
#include "CallerParts.h"
#include "support/FakeOutside.h"
#include "support/TestEnvironment.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QListWidget>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>

#include <memory>

namespace {

// Reads the game back from where the Caller saved it, so checks see what was written and not only
// the window's state.
Game keptGame()
{
    return savedGame(GameCode).game;
}

} // namespace

class CallerClaimsTest : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void stagesMoveOn();
    void stagePlayIsAChoice();
    void undoOfAWinnersCallAsksFirst_data();
    void undoOfAWinnersCallAsksFirst();
    void claimPausesCalling_data();
    void claimPausesCalling();
    void pauseKeyHoldsCalling();

private:
    std::unique_ptr<TestEnvironment> environment;
    std::unique_ptr<FakeOutside> fake;
};

void CallerClaimsTest::init()
{
    // Each test gets a fresh environment and a fresh fake. The fake records questions and messages
    // and answers every question with confirmAnswer.
    environment = std::make_unique<TestEnvironment>();
    fake = std::make_unique<FakeOutside>();
}

void CallerClaimsTest::cleanup()
{
    // Windows are closed and their pending deletions run before the fake and the environment go,
    // so no window from this test lives on into the next.
    for (QWidget *window : QApplication::topLevelWidgets())
        window->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    fake.reset();
    environment.reset();
}

void CallerClaimsTest::stagesMoveOn()
{
    // A 90-ball game is played in stages from the start.
    const GameSetup setup = setupOf(GameKindId::Numbers90);
    const QList<int> calls = firstLineThenMore(setup);
    QVERIFY(saveCallerGame(setup, calls));
    CallerWindow *window = showCaller();
    QVERIFY(window);
    auto *patternBox = window->findChild<QComboBox *>();
    auto *stages = child<QCheckBox>(window, QStringLiteral("Play in stages"));
    auto *next = child<QPushButton>(window, QStringLiteral("Next Stage"));
    QVERIFY(stages->isChecked());
    QVERIFY(child<QLabel>(window, QStringLiteral("Stage 1 of 3")));
    QCOMPARE(patternBox->currentText(), QStringLiteral("One line"));
    QVERIFY(!patternBox->isEnabled()); // the stage decides

    // Moving on before anyone won is asked, and a no keeps the stage.
    fake->confirmAnswer = false;
    QTest::mouseClick(next, Qt::LeftButton);
    QCOMPARE(fake->questions.value(0),
             QStringLiteral("No winner of One line is confirmed yet. Play stage 2 of 3, "
                            "Two lines, on the same calls?"));
    // The stage is counted from 0, so stage 0 is the one shown as Stage 1 of 3.
    QCOMPARE(keptGame().stage, 0);

    // Card 1-1 is checked with Return. Its first line completes at call 5 of the 6 made, so it can
    // be confirmed.
    QTest::keyClicks(cardField(window), QStringLiteral("1-1"));
    QTest::keyClick(cardField(window), Qt::Key_Return);
    QTest::mouseClick(child<QPushButton>(window, QStringLiteral("Confirm Winner")), Qt::LeftButton);
    fake->confirmAnswer = true;
    QTest::mouseClick(next, Qt::LeftButton);
    // With a winner confirmed, the question drops its warning. The earlier question stays at index
    // 0.
    QCOMPARE(fake->questions.value(1), QStringLiteral("Play stage 2 of 3, Two lines, on the same calls?"));
    QVERIFY(child<QLabel>(window, QStringLiteral("Stage 2 of 3")));
    QCOMPARE(patternBox->currentText(), QStringLiteral("Two lines"));
    // The same calls, the ticket checked again for the new stage, which it has not won.
    QCOMPARE(window->currentGame().calls, calls);
    QVERIFY(child<QLabel>(window, QStringLiteral("Ticket 1-1: Does not win yet")));
    QVERIFY(!child<QPushButton>(window, QStringLiteral("Confirm Winner"))->isEnabled());
    const Game kept = keptGame();
    QCOMPARE(kept.stage, 1);
    QVERIFY(kept.stagePlay);
    QCOMPARE(kept.winners.size(), 1);
    // The winner is stored under the pattern's short name, with the call it won at and the fake
    // clock's 14:05.
    QCOMPARE(kept.winners[0].pattern, QStringLiteral("one-line"));
    QCOMPARE(window->findChild<QListWidget *>()->item(0)->text(),
             QStringLiteral("Ticket 1-1 \u00b7 One line \u00b7 at call 5 \u00b7 %1").arg(shortTime(14, 5)));

    // confirmAnswer is still true, so moving on from stage 2 without a winner is accepted.
    QTest::mouseClick(next, Qt::LeftButton);
    QVERIFY(child<QLabel>(window, QStringLiteral("Stage 3 of 3")));
    QCOMPARE(patternBox->currentText(), QStringLiteral("Full house"));
    QVERIFY(!next->isEnabled()); // the last stage
}

void CallerClaimsTest::stagePlayIsAChoice()
{
    // An own-words game is not played in stages unless the user chooses it, and its pattern box
    // stays open to the user.
    QVERIFY(saveCallerGame(setupOf(GameKindId::Words), {}));
    CallerWindow *window = showCaller();
    auto *patternBox = window->findChild<QComboBox *>();
    auto *stages = child<QCheckBox>(window, QStringLiteral("Play in stages"));
    QVERIFY(!stages->isChecked());
    QVERIFY(patternBox->isEnabled());
    QVERIFY(!child<QPushButton>(window, QStringLiteral("Next Stage"))->isVisibleTo(window));
    // activated is the signal a user's pick sends, and the choice is saved at once as corners.
    emit patternBox->activated(int(patternBox->findText(QStringLiteral("Four corners"))));
    QCOMPARE(keptGame().pattern, QStringLiteral("corners"));

    // Turning stages on replaces the chosen pattern with stage 1's, Any line. The user's choice is
    // kept for when stages are turned off.
    stages->click();
    QVERIFY(keptGame().stagePlay);
    QCOMPARE(patternBox->currentText(), QStringLiteral("Any line"));
    QVERIFY(child<QLabel>(window, QStringLiteral("Stage 1 of 3")));
    stages->click(); // back to the pattern chosen
    QVERIFY(!keptGame().stagePlay);
    QCOMPARE(patternBox->currentText(), QStringLiteral("Four corners"));
}

void CallerClaimsTest::undoOfAWinnersCallAsksFirst_data()
{
    // Whether the caller agrees to undo a call that a confirmed winner needs.
    QTest::addColumn<bool>("answer");
    QTest::newRow("undone") << true;
    QTest::newRow("cancelled") << false;
}

void CallerClaimsTest::undoOfAWinnersCallAsksFirst()
{
    QFETCH(bool, answer);
    const GameSetup setup = setupOf(GameKindId::Numbers90);
    const QList<int> calls = firstLineThenMore(setup); // the line at call 5, then one call more
    QVERIFY(saveCallerGame(setup, calls));
    CallerWindow *window = showCaller();
    QVERIFY(window);
    QTest::keyClicks(cardField(window), QStringLiteral("1-1"));
    QTest::keyClick(cardField(window), Qt::Key_Return);
    QTest::mouseClick(child<QPushButton>(window, QStringLiteral("Confirm Winner")), Qt::LeftButton);
    QCOMPARE(keptGame().winners.size(), 1);
    auto *winners = window->findChild<QListWidget *>();

    // The call after the line is nobody's win: it goes without a question.
    window->undoLastCall();
    QVERIFY(fake->questions.isEmpty());
    QCOMPARE(keptGame().winners.size(), 1);

    fake->confirmAnswer = answer;
    // This undo takes the fifth call, calls[4], the one the line completed at, so the Caller asks
    // first.
    window->undoLastCall();
    const QString called = kindOf(setup).callText(setup, calls[4]);
    QCOMPARE(fake->questions,
             QStringList{QStringLiteral("Undo the last call, %1? Without it these confirmed winners no longer win, "
                                        "and they are taken off the winners: ticket 1-1 (One line).")
                             .arg(called)});
    const Game kept = keptGame();
    // If agreed, 4 calls remain and the winner is gone. If refused, the 5 calls left by the first
    // undo stay, with the winner.
    QCOMPARE(kept.calls, calls.first(answer ? 4 : 5));
    QCOMPARE(kept.winners.size(), answer ? 0 : 1);
    // The window's game and the saved one agree in both cases.
    QCOMPARE(window->currentGame(), kept);
    QCOMPARE(winners->item(0)->text(),
             answer ? QStringLiteral("None confirmed yet.")
                    : QStringLiteral("Ticket 1-1 \u00b7 One line \u00b7 at call 5 \u00b7 %1").arg(shortTime(14, 5)));
}

void CallerClaimsTest::claimPausesCalling_data()
{
    // Three ways a claim begins: the B key, a click in the card field, or a card checked.
    QTest::addColumn<QString>("claim");
    QTest::newRow("B for Bingo") << "B";
    QTest::newRow("the card field clicked") << "click";
    QTest::newRow("a check") << "check";
}

void CallerClaimsTest::claimPausesCalling()
{
    QFETCH(QString, claim);
    // A game with no calls yet, so the first call comes from automatic calling.
    QVERIFY(saveCallerGame(GameSetup(), {}));
    CallerWindow *window = showCaller();
    // The window is shown and made active, because focus, which is checked below, is held only in
    // an active window.
    window->show();
    window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window));
    auto *automatic = child<QCheckBox>(window, QStringLiteral("Call automatically every"));
    // An interval of 2 makes the first automatic call come soon; the test waits up to 60000 ms for
    // it.
    window->findChild<QSpinBox *>()->setValue(2);
    automatic->setChecked(true);
    QTRY_VERIFY_WITH_TIMEOUT(!window->currentGame().calls.isEmpty(), 60000);

    QLineEdit *field = cardField(window);
    if (claim == u"B") {
        // B on the window moves the focus to the card field.
        QTest::keyClick(window, Qt::Key_B);
        QVERIFY(field->hasFocus());
        QTest::keyClick(field, Qt::Key_B); // in the field, a letter is typed
        QCOMPARE(field->text(), QStringLiteral("b"));
    } else if (claim == u"click") {
        QTest::mouseClick(field, Qt::LeftButton);
        QVERIFY(field->hasFocus());
    } else {
        field->setText(QStringLiteral("1-1"));
        QTest::mouseClick(child<QPushButton>(window, QStringLiteral("Check")), Qt::LeftButton);
    }
    // Calling is paused, yet automatic calling stays checked: the pause holds it without turning
    // it off.
    QVERIFY(window->callingPaused());
    QVERIFY(automatic->isChecked());
    QVERIFY(child<QLabel>(window, QStringLiteral("Automatic calling is paused for a claim. Press P to go on.")));
    QVERIFY(child<QPushButton>(window, QStringLiteral("Resume")));

    // Leaving the field does not go on; P does.
    window->setFocus();
    QVERIFY(window->callingPaused());
    // The calls made so far, to show that P lets another one come.
    const qsizetype before = window->currentGame().calls.size();
    QTest::keyClick(window, Qt::Key_P);
    QVERIFY(!window->callingPaused());
    QVERIFY(!child<QLabel>(window, QStringLiteral("Automatic calling is paused")));
    QTRY_VERIFY_WITH_TIMEOUT(window->currentGame().calls.size() > before, 60000);
    // Turned off so that no further call comes while the test ends.
    automatic->setChecked(false);
}

void CallerClaimsTest::pauseKeyHoldsCalling()
{
    QVERIFY(saveCallerGame(GameSetup(), {}));
    CallerWindow *window = showCaller();
    auto *pause = child<QPushButton>(window, QStringLiteral("Pause"));
    QVERIFY(!pause->isEnabled()); // nothing to hold without automatic calling
    // P does nothing when there is nothing to hold.
    QTest::keyClick(window, Qt::Key_P);
    QVERIFY(!window->callingPaused());

    auto *automatic = child<QCheckBox>(window, QStringLiteral("Call automatically every"));
    automatic->setChecked(true);
    // With automatic calling on, P pauses it and the button turns into Resume; a click on Resume
    // goes on again.
    QTest::keyClick(window, Qt::Key_P);
    QVERIFY(window->callingPaused());
    QVERIFY(child<QLabel>(window, QStringLiteral("Automatic calling is paused. Press P to go on.")));
    QCOMPARE(pause->text(), QStringLiteral("Resume"));
    QTest::mouseClick(pause, Qt::LeftButton);
    QVERIFY(!window->callingPaused());
    QCOMPARE(pause->text(), QStringLiteral("Pause"));
    // P pauses once more, so the next step shows that turning automatic calling off clears the
    // pause.
    QTest::keyClick(window, Qt::Key_P);
    automatic->setChecked(false); // turned off, nothing is held
    QVERIFY(!window->callingPaused());
    QVERIFY(!pause->isEnabled());
}

QTEST_MAIN(CallerClaimsTest)
#include "caller_claims.moc"
