// The Caller window driven in-process, with its games in a temporary data folder: calls and undo kept at
// once, a restart going on with the game printed or played last, damaged and unreadable files, new and
// opened games, a game open in another Caller followed read-only, the keys, and the card check.

#include "caller/CallBoard.h"
#include "caller/CallerWindow.h"
#include "caller/CardGrid.h"
#include "caller/GameColours.h"
#include "caller/OpenGameDialog.h"
#include "caller/Speaker.h"
#include "cards/GameCode.h"
#include "game/GameLibrary.h"
#include "game/GameOwnership.h"
#include "play/GamePlay.h"

#include "CallerParts.h"
#include "support/FakeOutside.h"
#include "support/Files.h"
#include "support/PermissionsEnforced.h"
#include "support/TestEnvironment.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QLockFile>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>
#include <QTreeWidget>

#include <csignal>
#include <memory>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// The kind of game the default GameSetup plays; the tests build the expected call texts,
// previous-call lists and patterns from it, exactly as the window shows them.
const GameKind &numbers = kindOf(GameSetup()); // the Caller opens a 75-ball game

// The game printed or played last, as its file keeps it; an empty code when there is none that reads.
Game keptGame()
{
    // The load error is not looked at: any state other than Loaded gives a default Game, whose
    // code and calls are empty.
    QString error;
    const SavedGame current = currentGame(&error);
    return current.state == GameLoad::Loaded ? current.game : Game{};
}

// Writes raw bytes straight to a game's saved path, so tests can plant hand-written or damaged
// files instead of going through the game's own saving. The games folder is created first.
bool writeGameFile(const QString &code, const QByteArray &bytes)
{
    QDir().mkpath(gamesFolder());
    return writeFile(savedGamePath(code), bytes);
}

// Sheets printed at `when` (the fake clock's time when not given).
bool printed(const QString &code, int first, int count, const QDateTime &when = {})
{
    QString error;
    // A default QDateTime is invalid, so leaving `when` out records the sheets at outside().now(),
    // the fake clock's time.
    return recordPrintedSheets({code, GameSetup(), first, count}, when.isValid() ? when : outside().now(), &error);
}

// A point inside the board's disc for `number`, clear of its digits.
QPoint discPoint(CallBoard *board, int number)
{
    // The point sits in the disc's horizontal centre, one eighth of its height plus one pixel
    // below its top; for example, a disc at top 100 and 40 high is sampled at y = 106.
    const QRect disc = board->callRect(number);
    return QPoint(disc.center().x(), disc.top() + disc.height() / 8 + 1);
}

} // namespace

// Every test starts from a fresh environment and a fresh FakeOutside, and its windows are closed
// and deleted afterwards. Games left on disc by one test are therefore never seen by the next.
class CallerWindowTest : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void newGameAsksForItsCode();
    void cancelledNewGameOpensNothing();
    void mistypedCodeIsAskedAgain();
    void callsAndUndoAreSavedAtOnce();
    void restartGoesOnWithTheSavedGame();
    void reopenedAtOnceGoesOnWithTheGame();
    void opensTheGamePrintedLast();
    void newGameOffersTheNewestPrintedGame();
    void newGameKeepsThePlayedGame();
    void openGameResumesASavedGame();
    void damagedFileIsMovedAside_data();
    void damagedFileIsMovedAside();
    void unreadableGamesAreSaidSo();
    void gameOfAGoneOwnPatternPlaysOn();
    void unsavedGameIsSaidSo_data();
    void unsavedGameIsSaidSo();
    void gameInAReadOnlyFolderIsSavedAndSaidOnce();
    void gameOpenInAnotherCallerIsFollowed();
    void lockOfAGoneProcessIsTakenOver();
    void followerTakesOverWhenItsOwnerDies();
    void allNumbersCalled();
    void automaticCalling();
    void checksACard_data();
    void checksACard();
    void checkedCardFollowsTheCalls();
    void keysAfterACheck();
    void speechNeverBlocksCalling();

private:
    // Queues `typed` as the answer to the new-game question before the window asks it. This only
    // matters when no saved or printed game is found.
    CallerWindow *open(const QString &typed = QStringLiteral("ABC234"));
    // Closes every top-level window and runs the deferred deletes. The next showCaller then builds
    // a new window from the saved files, as a restart of the program would.
    void restart();

    std::unique_ptr<TestEnvironment> environment;
    std::unique_ptr<FakeOutside> fake;
};

void CallerWindowTest::init()
{
    // The fake is made after the environment and is reset before it in cleanup, so it never
    // outlives the folders it works in.
    environment = std::make_unique<TestEnvironment>();
    fake = std::make_unique<FakeOutside>();
}

void CallerWindowTest::cleanup()
{
    // The windows are closed before the folder permissions are put back, so no window is still
    // saving while they change.
    restart();
    fake.reset();
    // Some tests take read, write or execute away from the games folder; the owner's bits are
    // given back here before the environment goes.
    if (QFileInfo::exists(gamesFolder()))
        QFile::setPermissions(gamesFolder(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    environment.reset();
}

// Opens the Caller with no game saved: `typed` answers the new game's question.
CallerWindow *CallerWindowTest::open(const QString &typed)
{
    // Answers are used in order. With none queued the question counts as cancelled, as
    // cancelledNewGameOpensNothing shows.
    fake->textAnswers << typed;
    return showCaller();
}

void CallerWindowTest::restart()
{
    for (QWidget *window : QApplication::topLevelWidgets())
        window->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void CallerWindowTest::newGameAsksForItsCode()
{
    // A lower-case code with a dash is accepted: it is read as K7MP2Q, upper-cased with the dash
    // dropped.
    fake->textAnswers << QStringLiteral("k7m-p2q");
    CallerWindow *window = showCaller();
    QVERIFY(window);
    // The code proposed in the question must itself read as a valid game code.
    QCOMPARE(fake->textProposals.size(), 1);
    QString error;
    QVERIFY2(!readGameCode(fake->textProposals[0], &error).isEmpty(), qPrintable(fake->textProposals[0]));

    QVERIFY(child<QLabel>(window, QStringLiteral("Game K7MP2Q \u00b7 no sheets recorded \u00b7 no calls yet")));
    QCOMPARE(keptGame().code, QStringLiteral("K7MP2Q")); // kept before the first call
    QVERIFY(keptGame().calls.isEmpty());
    QVERIFY(window->playsGame());
    // A second showCaller returns the same window without asking again; the proposal count stays
    // at one.
    QCOMPARE(showCaller(), window); // one Caller at a time, asked once
    QCOMPARE(fake->textProposals.size(), 1);
}

void CallerWindowTest::cancelledNewGameOpensNothing()
{
    // No answer is queued, so the question is cancelled: no window opens, and not even the games
    // folder is created.
    QVERIFY(!showCaller());
    QCOMPARE(fake->calls, QStringList{"text"});
    QVERIFY(!QFileInfo::exists(gamesFolder()));
}

void CallerWindowTest::mistypedCodeIsAskedAgain()
{
    // "ABC1" is refused with a message and offered back for mending; "ABC2 34" then reads as
    // ABC234 once the space is dropped.
    fake->textAnswers << QStringLiteral("ABC1") << QStringLiteral("ABC2 34");
    CallerWindow *window = showCaller();
    QVERIFY(window);
    QCOMPARE(fake->messages.size(), 1);
    QVERIFY2(fake->messages[0].contains(QStringLiteral("\"ABC1\" is not a game code")), qPrintable(fake->messages[0]));
    QCOMPARE(fake->textProposals.value(1), QStringLiteral("ABC1"));
    QCOMPARE(window->currentGame().code, QStringLiteral("ABC234"));
}

void CallerWindowTest::callsAndUndoAreSavedAtOnce()
{
    CallerWindow *window = open();
    QVERIFY(window);
    auto *board = window->findChild<CallBoard *>();
    auto *callButton = child<QPushButton>(window, QStringLiteral("Call Next"));
    QVERIFY(board && callButton);
    QVERIFY(callButton->isDefault());
    // Opened, the window itself holds the focus, so the keys call rather than go into a field.
    window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window));
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(window));

    // Return, Space, Enter and a click on Call Next must each add exactly one call. Each call is
    // saved at once with the fake clock's time and shown as the latest disc, while the call before
    // it turns to lit.
    const QList<std::function<void()>> ways = {
        [&] { QTest::keyClick(window, Qt::Key_Return); },
        [&] { QTest::keyClick(window, Qt::Key_Space); },
        [&] { QTest::keyClick(window, Qt::Key_Enter); },
        [&] { QTest::mouseClick(callButton, Qt::LeftButton); },
    };
    for (const auto &call : ways) {
        const qsizetype before = window->currentGame().calls.size();
        call();
        const QList<int> calls = window->currentGame().calls;
        QCOMPARE(calls.size(), before + 1);
        QCOMPARE(keptGame().calls, calls);
        QCOMPARE(keptGame().callTimes.last(), fake->clock);
        QVERIFY(child<QLabel>(window, numbers.callShown(GameSetup(), calls.last())));
        QCOMPARE(colourAt(board, discPoint(board, calls.last())), GameColours::latest);
        if (calls.size() > 1)
            QCOMPARE(colourAt(board, discPoint(board, calls[calls.size() - 2])), GameColours::lit);
    }
    // The four calls are all different numbers.
    QCOMPARE(QSet<int>(window->currentGame().calls.begin(), window->currentGame().calls.end()).size(), 4);
    QVERIFY(child<QLabel>(window, QStringLiteral("4 calls")));
    QVERIFY(child<QLabel>(window, QStringLiteral("Game ABC234 \u00b7 no sheets recorded \u00b7 4 calls")));

    const QList<int> calls = window->currentGame().calls;
    // Undo drops the last call from the file and unlights its disc; calls[2] becomes the latest
    // again. "Before:" then lists the earlier calls newest first: calls[1], then calls[0].
    QTest::mouseClick(child<QPushButton>(window, QStringLiteral("Undo Last Call")), Qt::LeftButton);
    QCOMPARE(keptGame().calls, calls.first(3));
    QCOMPARE(colourAt(board, discPoint(board, calls.last())), GameColours::unlit);
    QCOMPARE(colourAt(board, discPoint(board, calls[2])), GameColours::latest);
    QVERIFY(child<QLabel>(window, numbers.callShown(GameSetup(), calls[2])));
    QVERIFY(child<QLabel>(window, QStringLiteral("Before: ") + numbers.callList(GameSetup(), {calls[1], calls[0]})));

    // Return and Space in the card number field belong to the field.
    auto *cardEdit = cardField(window);
    cardEdit->setFocus();
    // "1 -1" with a space still reads as card 1-1. Return here checks the card instead of calling,
    // so the count stays at the three calls left after the undo.
    QTest::keyClicks(cardEdit, QStringLiteral("1 -1"));
    QTest::keyClick(cardEdit, Qt::Key_Return);
    QCOMPARE(window->currentGame().calls.size(), 3);
    QVERIFY(child<QLabel>(window, QStringLiteral("Card 1-1: ")));
}

void CallerWindowTest::restartGoesOnWithTheSavedGame()
{
    CallerWindow *window = open();
    for (int i = 0; i < 3; ++i)
        window->callNext();
    // Emitting activated chooses the pattern as a user pick would; index 4 is the pattern that
    // comes back as "Outside edge" after the restart.
    emit window->findChild<QComboBox *>()->activated(4);
    const QList<int> calls = window->currentGame().calls;
    restart();

    window = showCaller();
    QVERIFY(window);
    // The count is still one, so the restart asked nothing.
    QCOMPARE(fake->textProposals.size(), 1); // only the first time
    QCOMPARE(window->currentGame().code, QStringLiteral("ABC234"));
    QCOMPARE(window->currentGame().calls, calls);
    QCOMPARE(window->findChild<QComboBox *>()->currentText(), QStringLiteral("Outside edge"));
    window->callNext();
    // The file's first three calls are the earlier ones; the fourth is the call just made.
    QCOMPARE(keptGame().calls.first(3), calls);
}

void CallerWindowTest::reopenedAtOnceGoesOnWithTheGame()
{
    CallerWindow *window = open();
    window->callNext();
    const QList<int> calls = window->currentGame().calls;
    // Opened again before the closed window is gone: the game in play is the same, still played here.
    window->close();
    window = showCaller();
    QVERIFY(window && window->playsGame());
    QCOMPARE(window->currentGame().calls, calls);
    window->callNext();
    QCOMPARE(keptGame().calls.size(), 2);
    // Once the old window is really deleted, the new one still plays. A fresh GameOwnership of the
    // same file cannot take it, because the window holds the game.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(window->playsGame());
    QVERIFY(!GameOwnership(savedGamePath(QStringLiteral("ABC234"))).owned());
}

void CallerWindowTest::opensTheGamePrintedLast()
{
    // Last week's game, printed and called; then this week's sheets are printed.
    QVERIFY(printed(QStringLiteral("AAA222"), 1, 40, fake->clock.addDays(-7)));
    CallerWindow *window = showCaller();
    for (int i = 0; i < 17; ++i)
        window->callNext();
    restart();
    QVERIFY(printed(QStringLiteral("BBB333"), 1, 5, fake->clock.addSecs(60)));

    window = showCaller();
    QVERIFY(window);
    // The calls list is empty, so no question was asked: the newest printed game opens by itself.
    QCOMPARE(fake->calls, QStringList()); // nothing asked
    QCOMPARE(window->currentGame().code, QStringLiteral("BBB333"));
    QVERIFY(window->currentGame().calls.isEmpty());
    QVERIFY(child<QLabel>(window, QStringLiteral("Game BBB333 \u00b7 sheets 1-5 printed today \u00b7 no calls yet")));
    window->callNext();
    QVERIFY(child<QLabel>(window, QStringLiteral("Game BBB333 \u00b7 sheets 1-5 printed today \u00b7 1 call")));
    // More sheets printed while it is open: the heading follows.
    QVERIFY(printed(QStringLiteral("BBB333"), 6, 2));
    // The window picks up the new record with no action from the test. The long timeout leaves
    // room for it to notice the file changing.
    QTRY_VERIFY_WITH_TIMEOUT(child<QLabel>(window, QStringLiteral("Game BBB333 \u00b7 sheets 1-7 printed today")),
                             60000);
    // AAA222 keeps its 17 calls in its own file after the switch.
    QCOMPARE(savedGame(QStringLiteral("AAA222")).game.calls.size(), 17);
}

void CallerWindowTest::newGameOffersTheNewestPrintedGame()
{
    CallerWindow *window = open(QStringLiteral("AAA222"));
    window->callNext();
    auto *newButton = child<QPushButton>(window, QStringLiteral("New Game"));
    // Printed after the Caller opened, from the menu or the command line.
    QVERIFY(printed(QStringLiteral("BBB333"), 1, 10, fake->clock.addSecs(60)));
    QTest::mouseClick(newButton, Qt::LeftButton);
    QCOMPARE(fake->textProposals.last(), QStringLiteral("BBB333"));
    QVERIFY(printed(QStringLiteral("CCC444"), 1, 10, fake->clock.addSecs(120)));
    QTest::mouseClick(newButton, Qt::LeftButton);
    QCOMPARE(fake->textProposals.last(), QStringLiteral("CCC444"));

    fake->textAnswers << QStringLiteral("CCC444");
    QTest::mouseClick(newButton, Qt::LeftButton);
    QCOMPARE(window->currentGame().code, QStringLiteral("CCC444"));
    QCOMPARE(window->currentGame().made.text(), QStringLiteral("1-10")); // the printed game, not a blank one
    // With CCC444 now played, the proposal falls back to BBB333, the newest printed game that is
    // not in play.
    QTest::mouseClick(newButton, Qt::LeftButton);                        // never the game being played
    QCOMPARE(fake->textProposals.last(), QStringLiteral("BBB333"));
}

void CallerWindowTest::newGameKeepsThePlayedGame()
{
    CallerWindow *window = open();
    auto *newButton = child<QPushButton>(window, QStringLiteral("New Game"));
    window->callNext();
    window->callNext();
    const QList<int> calls = window->currentGame().calls;

    // With no answer queued the question is cancelled.
    QTest::mouseClick(newButton, Qt::LeftButton); // the question is cancelled: nothing changes
    QCOMPARE(window->currentGame().calls, calls);

    fake->textAnswers << QStringLiteral("zzz222");
    QTest::mouseClick(newButton, Qt::LeftButton);
    // The old game is already saved, so switching to ZZZ222 asks no confirmation and leaves
    // ABC234's calls in its file.
    QCOMPARE(fake->questions, QStringList()); // nothing is lost, so nothing to confirm
    QCOMPARE(keptGame().code, QStringLiteral("ZZZ222"));
    QVERIFY(keptGame().calls.isEmpty());
    QVERIFY(child<QLabel>(window, QStringLiteral("Game ZZZ222")));
    QCOMPARE(savedGame(QStringLiteral("ABC234")).game.calls, calls);

    // Typing the code of a saved game resumes that game with its calls, instead of starting it
    // blank.
    fake->textAnswers << QStringLiteral("ABC234"); // a saved game's code goes on with it
    QTest::mouseClick(newButton, Qt::LeftButton);
    QCOMPARE(window->currentGame().calls, calls);
}

void CallerWindowTest::openGameResumesASavedGame()
{
    // AAA222 was printed a week back and called today; BBB333 is printed tomorrow. The dialog
    // lists the most recently changed game first, with the columns code, time changed, sheets and
    // number of calls.
    QVERIFY(printed(QStringLiteral("AAA222"), 1, 40, fake->clock.addDays(-7)));
    CallerWindow *window = showCaller();
    for (int i = 0; i < 17; ++i)
        window->callNext();
    const QList<int> calls = window->currentGame().calls;
    QVERIFY(printed(QStringLiteral("BBB333"), 1, 5, fake->clock.addDays(1)));

    QTest::mouseClick(child<QPushButton>(window, QStringLiteral("Open Game...")), Qt::LeftButton);
    auto *dialog = window->findChild<OpenGameDialog *>();
    QVERIFY(dialog && dialog->isVisible());
    auto *list = dialog->findChild<QTreeWidget *>();
    QCOMPARE(list->topLevelItemCount(), 2);
    const auto row = [&](int index) {
        QStringList texts;
        for (int column = 0; column < 4; ++column)
            texts << list->topLevelItem(index)->text(column);
        return texts;
    };
    // When each was changed last, in the desktop's own format: BBB333 printed tomorrow, AAA222 called today.
    const auto shown = [](const QDateTime &time) { return QLocale().toString(time, QLocale::ShortFormat); };
    QCOMPARE(row(0), (QStringList{"BBB333", shown(fake->clock.addDays(1)), "1-5", "0"}));
    QCOMPARE(row(1), (QStringList{"AAA222", shown(fake->clock), "1-40", "17"}));
    list->setCurrentItem(list->topLevelItem(1));
    // The chosen row opens through the Open button, which closes the dialog.
    QTest::mouseClick(dialog->findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Open), Qt::LeftButton);
    QVERIFY(!dialog->isVisible());
    QCOMPARE(window->currentGame().code, QStringLiteral("AAA222"));
    QCOMPARE(window->currentGame().calls, calls);
    QVERIFY(window->playsGame());

    // Opened the other way round.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); // the dialog closed
    QTest::mouseClick(child<QPushButton>(window, QStringLiteral("Open Game...")), Qt::LeftButton);
    dialog = window->findChild<OpenGameDialog *>();
    QVERIFY(dialog && dialog->isVisible());
    list = dialog->findChild<QTreeWidget *>();
    // Activating a row (a double-click or Enter) opens it without the Open button.
    emit list->itemActivated(list->topLevelItem(0), 0);
    QCOMPARE(window->currentGame().code, QStringLiteral("BBB333"));
}

void CallerWindowTest::damagedFileIsMovedAside_data()
{
    // clang-format off
    QTest::addColumn<QString>("name"); // in the data folder
    // The file's bytes, a piece of the message expected, and the code proposed once the file has
    // been moved aside.
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QString>("reason");
    QTest::addColumn<QString>("offered"); // empty: a fresh code
    // Each row plants a file that is refused as it loads: an unreadable call, a repeated call, an
    // unknown stage, a bad code, an older single game.txt, and a file of two million bytes.
    QTest::newRow("one typo among the calls") << "games/ABC234.txt"
        << QByteArray("#code ABC234\n#pattern line\n#calls B12 I22 B22 N40\n") << "\"B22\"" << "ABC234";
    QTest::newRow("duplicate calls") << "games/ABC234.txt" << QByteArray("#code ABC234\n#pattern line\n#calls 12 12\n")
                                     << "called twice" << "ABC234";
    QTest::newRow("unknown stage") << "games/ABC234.txt"
                                   << QByteArray("#code ABC234\n#pattern line\n#stage <b>star</b>\n#calls 1\n")
                                   << "<b>star</b>" << "ABC234";
    QTest::newRow("bad code, named by the file") << "games/ABC234.txt"
                                                 << QByteArray("#code ABC\n#pattern line\n#calls 1\n")
                                                 << "is not a game code" << "ABC234";
    QTest::newRow("older version's file") << "game.txt" << QByteArray("#code XYZ789\n#pattern line\n#calls 12 99\n")
                                          << "\"99\"" << "XYZ789";
    // The code cannot be taken from either the file or its name, so a fresh code is proposed.
    QTest::newRow("older version's file, bad code") << "game.txt" << QByteArray("#code ABC\n#pattern line\n")
                                                    << "is not a game code" << "";
    QTest::newRow("huge") << "games/ABC234.txt" << QByteArray(2000000, '#') << "far too large" << "ABC234";
    // clang-format on
}

void CallerWindowTest::damagedFileIsMovedAside()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, file);
    QFETCH(QString, reason);
    QFETCH(QString, offered);
    // The file is placed under the data home's quillbrook folder, at the name the row gives.
    const QString path = environment->dataHome() + QStringLiteral("/quillbrook/") + name;
    QVERIFY(QDir().mkpath(QFileInfo(path).path()));
    QVERIFY(writeFile(path, file));
    CallerWindow *window = open(QStringLiteral("ZZZ222"));
    QVERIFY(window);

    // The moved copy keeps its folder and base name, with a damaged suffix before ".txt"; for
    // example, games/ABC234.txt goes to games/ABC234-damaged-… .
    const QString moved =
        QFileInfo(path).path() + u'/' + QFileInfo(path).completeBaseName() + QStringLiteral("-damaged-2026-12-13.txt");
    QCOMPARE(fileBytes(moved), file); // kept whole
    QVERIFY(!QFile::exists(path));
    QCOMPARE(fake->messages.size(), 1);
    // The single message must give the reason, the old path and the new one, and end with the
    // new-game sentence. A reason ending in a full stop must not leave "..".
    QVERIFY2(fake->messages[0].contains(reason) && fake->messages[0].contains(path)
                 && fake->messages[0].contains(QStringLiteral("It was moved to \"%1\".").arg(moved))
                 && fake->messages[0].endsWith(QStringLiteral(". A new game begins."))
                 && !fake->messages[0].contains(QStringLiteral("..")),
             qPrintable(fake->messages[0]));
    QString error;
    // An empty `offered` means a fresh code is expected; any valid one passes. Otherwise the code
    // taken from the file is proposed.
    if (offered.isEmpty())
        QVERIFY(!readGameCode(fake->textProposals[0], &error).isEmpty());
    else
        QCOMPARE(fake->textProposals[0], offered);
    // Answering ZZZ222 begins a new, empty game, which is saved at once.
    QCOMPARE(window->currentGame().code, QStringLiteral("ZZZ222"));
    QVERIFY(window->currentGame().calls.isEmpty());
    QCOMPARE(keptGame().code, QStringLiteral("ZZZ222"));
}

void CallerWindowTest::gameOfAGoneOwnPatternPlaysOn()
{
    // Copied from another computer: its file keeps the shape of the own pattern it is played for.
    QVERIFY(writeGameFile(QStringLiteral("PAT234"),
                          "#code PAT234\n#own-pattern \"Letter T\" XXXXX/..X../..X../..X../..X..\n"
                          "#pattern Letter T\n#calls 1\n"));
    CallerWindow *window = showCaller();
    QVERIFY(window && window->playsGame());
    QCOMPARE(window->currentGame().currentPattern().name, QStringLiteral("Letter T"));
    QCOMPARE(fake->messages, QStringList());
    restart();

    // An older version's file, which does not keep it: played on with the first pattern, and said so.
    QVERIFY(writeGameFile(QStringLiteral("PAT234"), "#code PAT234\n#pattern <b>Letter T</b>\n#calls 1 2\n"));
    window = showCaller();
    QVERIFY(window && window->playsGame());
    QCOMPARE(window->currentGame().code, QStringLiteral("PAT234"));
    QCOMPARE(window->currentGame().calls, (QList<int>{1, 2}));
    QCOMPARE(window->currentGame().currentPattern().cliName, QStringLiteral("line"));
    QCOMPARE(fake->messages,
             QStringList{"Game PAT234 is played for the pattern \"<b>Letter T</b>\", which is no "
                         "longer among the patterns: it goes on with Any line."});
    QVERIFY(QFile::exists(savedGamePath(QStringLiteral("PAT234"))));
    QCOMPARE(QDir(gamesFolder()).entryList({QStringLiteral("*damaged*")}), QStringList()); // nothing moved aside
}

void CallerWindowTest::unreadableGamesAreSaidSo()
{
    QVERIFY(printed(QStringLiteral("AAA222"), 1, 10));
    // Write-only permission makes the saved file unreadable. PermissionsEnforced is scoped, so the
    // check holds only while the window opens.
    QVERIFY(QFile::setPermissions(savedGamePath(QStringLiteral("AAA222")), QFile::WriteOwner));
    {
        const PermissionsEnforced enforced;
        QVERIFY(open(QStringLiteral("ZZZ222")));
    }
    // One message: the file could not be read, and the error text contains "ermission".
    QCOMPARE(fake->messages.size(), 1);
    QVERIFY2(
        fake->messages[0].startsWith(
            QStringLiteral("The saved game in \"%1\" cannot be read: ").arg(savedGamePath(QStringLiteral("AAA222"))))
            && fake->messages[0].contains(QLatin1String("ermission")),
        qPrintable(fake->messages[0]));
    restart();

    // Without read permission on the folder the games cannot be listed. Opening then says so once,
    // and Open Game says it again instead of showing a dialog.
    QVERIFY(QFile::setPermissions(gamesFolder(), QFile::WriteOwner | QFile::ExeOwner));
    {
        const PermissionsEnforced enforced;
        CallerWindow *window = open(QStringLiteral("ZZZ222"));
        QVERIFY(window);
        // Nor is there a list of games to show.
        QTest::mouseClick(child<QPushButton>(window, QStringLiteral("Open Game...")), Qt::LeftButton);
        QVERIFY(!window->findChild<OpenGameDialog *>());
    }
    // Index 0 is from the first part; 1 comes from opening and 2 from the Open Game click, both
    // with the same text.
    QCOMPARE(fake->messages.size(), 3);
    QCOMPARE(fake->messages[2], fake->messages[1]);
    QVERIFY2(
        fake->messages[1].startsWith(QStringLiteral("The saved games in \"%1\" cannot be read: ").arg(gamesFolder()))
            && fake->messages[1].contains(QLatin1String("ermission")),
        qPrintable(fake->messages[1]));
}

void CallerWindowTest::unsavedGameIsSaidSo_data()
{
    QTest::addColumn<bool>("gameFile");
    QTest::addColumn<QString>("reason");
    // The reason changes with the cause: with no file, writing into the read-only folder is
    // denied; with a read-only file the window says so itself.
    QTest::newRow("a read-only folder, no game file yet") << false << "Permission denied.";
    QTest::newRow("a read-only game file") << true << "its file is read-only.";
}

void CallerWindowTest::unsavedGameIsSaidSo()
{
    QFETCH(bool, gameFile);
    QFETCH(QString, reason);
    const QString path = savedGamePath(QStringLiteral("ABC234"));
    QVERIFY(QDir().mkpath(gamesFolder()));
    if (gameFile) {
        QVERIFY(printed(QStringLiteral("ABC234"), 1, 10));
        QVERIFY(QFile::setPermissions(path, QFile::ReadOwner));
    }
    QVERIFY(QFile::setPermissions(gamesFolder(), QFile::ReadOwner | QFile::ExeOwner));
    const PermissionsEnforced enforced;
    // With the file present, showCaller opens it without a question; otherwise open() answers
    // ABC234.
    CallerWindow *window = gameFile ? showCaller() : open();
    QVERIFY(window);
    auto *automatic = child<QCheckBox>(window, QStringLiteral("Call automatically every"));
    automatic->setChecked(true);
    window->callNext();
    // Automatic calling is held while it is told at the first call; a new game is told as it opens.
    QCOMPARE(window->callingPaused(), gameFile);
    automatic->setChecked(false);
    const QString warning = QStringLiteral("The game could not be saved to \"%1\": %2").arg(path, reason);
    QVERIFY2(child<QLabel>(window, warning), qPrintable(warning));
    // Said once, plainly, before the next call; calling goes on, and the warning stays.
    const QStringList told{QStringLiteral("Game ABC234 cannot be saved to \"%1\": %2 The calls go on and are shown "
                                          "here, but none of them is kept: they are lost when the Caller closes.")
                               .arg(path, reason)};
    QCOMPARE(fake->messages, told);
    // The second call brings no further message, but the warning label stays.
    window->callNext();
    QCOMPARE(window->currentGame().calls.size(), 2);
    QVERIFY(child<QLabel>(window, warning));
    QCOMPARE(fake->messages, told);
}

void CallerWindowTest::gameInAReadOnlyFolderIsSavedAndSaidOnce()
{
    QVERIFY(printed(QStringLiteral("ABC234"), 1, 10));
    // The folder is read-only but the file is writable, so every save still lands in the file, and
    // one message says how.
    QVERIFY(QFile::setPermissions(gamesFolder(), QFile::ReadOwner | QFile::ExeOwner));
    {
        const PermissionsEnforced enforced;
        CallerWindow *window = open();
        QVERIFY(window);
        for (int call = 0; call < 3; ++call)
            window->callNext();
        QCOMPARE(keptGame().calls, window->currentGame().calls);
    }
    QVERIFY(QFile::setPermissions(gamesFolder(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    QCOMPARE(keptGame().calls.size(), 3);
    QCOMPARE(fake->messages,
             QStringList{QStringLiteral("The game is saved to \"%1\", but its folder is read-only, so it was "
                                        "rewritten in place.")
                             .arg(savedGamePath(QStringLiteral("ABC234")))});
}

void CallerWindowTest::gameOpenInAnotherCallerIsFollowed()
{
    QVERIFY(printed(QStringLiteral("ABC234"), 1, 10));
    // The other window, in another program: it holds the game's lock and saves its calls.
    auto other = std::make_unique<GameOwnership>(savedGamePath(QStringLiteral("ABC234")));
    QVERIFY(other->owned());
    Game played = savedGame(QStringLiteral("ABC234")).game;

    CallerWindow *window = showCaller();
    QVERIFY(window);
    QVERIFY(!window->playsGame());
    QVERIFY(child<QLabel>(
        window, QStringLiteral("Game ABC234 is open in another window: shown here read-only, following its calls.")));
    const auto callButton = child<QPushButton>(window, QStringLiteral("Call Next"));
    QVERIFY(!callButton->isEnabled());
    QVERIFY(!window->findChild<QComboBox *>()->isEnabled());
    // Space and callNext both do nothing while the window only follows.
    QTest::keyClick(window, Qt::Key_Space);
    window->callNext();
    QVERIFY(window->currentGame().calls.isEmpty());

    // Every save replaces the file by a rename: the window follows each one.
    for (int call = 1; call <= 3; ++call) {
        // Each keepGame saves a call from the owning side; the window must show the same calls and
        // the newest one.
        played.callNext(fake->clock);
        QVERIFY(keepGame(&played, fake->clock).saved());
        QTRY_COMPARE_WITH_TIMEOUT(window->currentGame().calls, played.calls, 60000);
        QVERIFY(child<QLabel>(window, numbers.callShown(GameSetup(), played.calls.last())));
    }
    QCOMPARE(savedGame(QStringLiteral("ABC234")).game.calls, played.calls); // it never wrote

    // Once the other window is closed, this one plays the game.
    other.reset();
    QTRY_VERIFY_WITH_TIMEOUT(window->playsGame(), 60000);
    QVERIFY(callButton->isEnabled());
    QVERIFY(!child<QLabel>(window, QStringLiteral("Game ABC234 is open in another window")));
    window->callNext();
    QCOMPARE(keptGame().calls.size(), 4);
    QCOMPARE(keptGame().calls.first(3), played.calls);
}

void CallerWindowTest::lockOfAGoneProcessIsTakenOver()
{
    QVERIFY(printed(QStringLiteral("ABC234"), 1, 10));
    // A Caller that crashed: its process took the lock and is gone, the lock file left behind.
    const pid_t child = fork();
    if (child == 0) {
        QLockFile lock(savedGamePath(QStringLiteral("ABC234")) + QStringLiteral(".lock"));
        _exit(lock.tryLock(0) ? 0 : 1);
    }
    int status = -1;
    QCOMPARE(waitpid(child, &status, 0), child);
    QVERIFY(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    QVERIFY(QFile::exists(savedGamePath(QStringLiteral("ABC234")) + QStringLiteral(".lock")));
    // The lock's process no longer exists, so the window takes the game over and plays it.
    CallerWindow *window = showCaller();
    QVERIFY(window && window->playsGame());
    window->callNext();
    QCOMPARE(keptGame().calls.size(), 1);
}

void CallerWindowTest::followerTakesOverWhenItsOwnerDies()
{
    QVERIFY(printed(QStringLiteral("ABC234"), 1, 10));
    // The Caller that plays the game, in another program, until it is killed.
    int told[2];
    QCOMPARE(::pipe(told), 0);
    const pid_t owner = fork();
    if (owner == 0) {
        QLockFile lock(savedGamePath(QStringLiteral("ABC234")) + QStringLiteral(".lock"));
        const char locked = lock.tryLock(0) ? 'y' : 'n';
        [[maybe_unused]] const ssize_t written = ::write(told[1], &locked, 1);
        for (;;)
            ::pause();
    }
    ::close(told[1]);
    char locked = 0;
    QCOMPARE(::read(told[0], &locked, 1), ssize_t(1));
    ::close(told[0]);
    QCOMPARE(locked, 'y');
    CallerWindow *window = showCaller();
    QVERIFY(window && !window->playsGame());

    // Its death changes nothing in the folder: the follower finds out by itself, and says so.
    QCOMPARE(::kill(owner, SIGKILL), 0);
    QCOMPARE(waitpid(owner, nullptr, 0), owner);
    QTRY_VERIFY_WITH_TIMEOUT(window->playsGame(), 60000);
    QVERIFY(child<QLabel>(
        window, QStringLiteral("The window that played game ABC234 has closed: this window plays it from now on.")));
    window->callNext();
    QCOMPARE(keptGame().calls.size(), 1);
    // A window opened now follows the one that took over.
    CallerWindow another(std::make_shared<GamePlay>([this] { return fake->clock; }),
                         savedGame(QStringLiteral("ABC234")).game);
    QVERIFY(!another.playsGame());
}

void CallerWindowTest::allNumbersCalled()
{
    CallerWindow *window = open();
    // 75 presses call every number of a 75-ball game. After that an extra press adds nothing, and
    // the 75 calls are all different.
    for (int i = 0; i < 75; ++i)
        QTest::keyClick(window, Qt::Key_Space);
    QVERIFY(child<QLabel>(window, QStringLiteral("All numbers called.")));
    QVERIFY(!child<QPushButton>(window, QStringLiteral("Call Next"))->isEnabled());
    QTest::keyClick(window, Qt::Key_Space);
    const QList<int> calls = keptGame().calls;
    QCOMPARE(QSet<int>(calls.begin(), calls.end()).size(), 75);
}

void CallerWindowTest::automaticCalling()
{
    CallerWindow *window = open();
    auto *automatic = child<QCheckBox>(window, QStringLiteral("Call automatically every"));
    auto *interval = window->findChild<QSpinBox *>();
    QCOMPARE(automatic->text(), QStringLiteral("Call automatically every"));
    QVERIFY(!automatic->isChecked());
    // The interval runs from 2 to 60 seconds. At 2 seconds, two calls must be saved within the
    // 60-second timeout.
    QCOMPARE(interval->minimum(), 2);
    QCOMPARE(interval->maximum(), 60);
    interval->setValue(2);
    automatic->setChecked(true);
    QTRY_COMPARE_WITH_TIMEOUT(keptGame().calls.size(), 2, 60000);
    automatic->setChecked(false);
}

// Each row writes ABC234 with a pattern, an optional #made range and the seven calls listed below.
// It then types a card and clicks Check. The expected label must appear, and a winning row has a
// cell drawn in the winning colour.
void CallerWindowTest::checksACard_data()
{
    // clang-format off
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<QByteArray>("made");
    QTest::addColumn<QString>("card");
    QTest::addColumn<QString>("verdict");
    QTest::addColumn<QPoint>("winningCell"); // column, row; (-1, -1) for none

    // Card 1-1 of ABC234: 5 27 43 53 62 / 7 22 45 56 70 / 12 23 free 55 72 / 8 30 44 59 67 / 4 20 37 50 75;
    // the calls are B5 I27 N43 G53 O62 B7 I20.
    QTest::newRow("late claim") << "line" << QByteArray("1-40") << "1-1"
                                << "Card 1-1: Wins with Any line (row 1): complete at call 5; 7 calls made."
                                << QPoint(4, 0);
    // Four corners on card 1-1 are 5, 62, 4 and 75; 5 and 62 are called, leaving B4 and O75.
    QTest::newRow("not yet") << "corners" << QByteArray() << "1-1"
                             << "Card 1-1: Does not win yet: needs 2 more numbers for Four corners: B4 O75."
                             << QPoint(-1, -1);
    QTest::newRow("bad card number") << "line" << QByteArray() << "12-5"
                                     << "\"12-5\" is not a card number: the card after the dash is 1 to 4."
                                     << QPoint(-1, -1);
    // Said first and alone: nobody holds the card, so no verdict comes with it.
    QTest::newRow("sheet never made") << "line" << QByteArray("1-40") << "9999-1"
                                      << "Sheet 9999 was not made for game ABC234: its sheets are 1-40."
                                      << QPoint(-1, -1);
    // clang-format on
}

void CallerWindowTest::checksACard()
{
    QFETCH(QString, pattern);
    QFETCH(QByteArray, made);
    QFETCH(QString, card);
    QFETCH(QString, verdict);
    QFETCH(QPoint, winningCell);
    // The #made line is written only when the row gives sheets; without it the game has no sheets
    // recorded.
    const QByteArray sheets = made.isEmpty() ? QByteArray() : "#made " + made + "\n";
    QVERIFY(
        writeGameFile(QStringLiteral("ABC234"),
                      "#code ABC234\n" + sheets + "#pattern " + pattern.toLatin1() + "\n#calls 5 27 43 53 62 7 20\n"));
    CallerWindow *window = showCaller();
    QVERIFY(window);
    QTest::keyClicks(cardField(window), card);
    QTest::mouseClick(child<QPushButton>(window, QStringLiteral("Check")), Qt::LeftButton);
    QLabel *shown = child<QLabel>(window, verdict);
    QVERIFY(shown);
    // Only the unmade-sheet message contains "was not made", and it is drawn in the warning
    // colour.
    const bool unmade = card.startsWith(QLatin1String("9999"));
    QCOMPARE(shown->text().contains(QLatin1String("was not made")), unmade);
    if (unmade)
        QCOMPARE(shown->palette().color(QPalette::WindowText), GameColours::warning);
    if (winningCell.x() >= 0) {
        auto *grid = window->findChild<CardGrid *>();
        const QRect cell = grid->cellRect(winningCell.x(), winningCell.y());
        // Each cell is sampled 4 pixels inside its top-left corner. Cell (4, 0) is O62, the call
        // that completed row 1; (0, 1) holds 7, which was called; (0, 2) holds 12, which was not.
        QCOMPARE(colourAt(grid, cell.topLeft() + QPoint(4, 4)), GameColours::winning);
        QCOMPARE(colourAt(grid, grid->cellRect(0, 1).topLeft() + QPoint(4, 4)), GameColours::lit); // B7 called
        QCOMPARE(colourAt(grid, grid->cellRect(0, 2).topLeft() + QPoint(4, 4)), GameColours::unlit);
    }
}

void CallerWindowTest::checkedCardFollowsTheCalls()
{
    // The five calls complete row 1 of card 1-1 at call 5.
    QVERIFY(writeGameFile(QStringLiteral("ABC234"), "#code ABC234\n#pattern line\n#calls 5 27 43 53 62\n"));
    CallerWindow *window = showCaller();
    QTest::keyClicks(cardField(window), QStringLiteral("1-1"));
    QTest::mouseClick(child<QPushButton>(window, QStringLiteral("Check")), Qt::LeftButton);
    QVERIFY(child<QLabel>(window, QStringLiteral("Card 1-1: Wins with Any line (row 1): complete at call 5; 5 calls")));
    // Undo removes 62, and the verdict on show follows at once: one number more, O62.
    window->undoLastCall();
    QVERIFY(
        child<QLabel>(window, QStringLiteral("Card 1-1: Does not win yet: needs 1 more number for Any line: O62.")));
    QTest::keyClick(window, Qt::Key_Space); // the check gave calling the keys back
    // The new call is drawn at random, so the verdict expected is computed with the same checkCard
    // and checkVerdict over the window's calls.
    const QList<Pattern> patterns = numbers.patterns(GameSetup());
    const Pattern line = *patternNamed(patterns, QStringLiteral("line"));
    const CardCheck check =
        checkCard(gameCard(QStringLiteral("ABC234"), GameSetup(), {1, 1}), window->currentGame().calls, line);
    QCOMPARE(window->currentGame().calls.size(), 5);
    QVERIFY(child<QLabel>(window, QStringLiteral("Card 1-1: ") + checkVerdict(GameSetup(), check, line)));
}

void CallerWindowTest::keysAfterACheck()
{
    CallerWindow *window = open();
    window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window));
    auto *cardEdit = cardField(window);
    const auto calls = [window] { return window->currentGame().calls.size(); };

    cardEdit->setFocus();
    QTest::keyClicks(cardEdit, QStringLiteral("1-1"));
    // Return checks the card and moves focus out of the field. Space and Return then each call,
    // giving 2 calls, and the field keeps "1-1".
    QTest::keyClick(cardEdit, Qt::Key_Return);
    QVERIFY(child<QLabel>(window, QStringLiteral("Card 1-1: ")));
    QVERIFY(!cardEdit->hasFocus()); // the field is left
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QCOMPARE(calls(), 2);
    QCOMPARE(cardEdit->text(), QStringLiteral("1-1"));

    // A number that is none keeps the field, to be mended.
    cardEdit->setFocus();
    // "5" is added to "1-1", giving "1-15", which is not a card number. Return then leaves focus
    // in the field for mending.
    QTest::keyClicks(cardEdit, QStringLiteral("5"));
    QTest::keyClick(cardEdit, Qt::Key_Return);
    QVERIFY(cardEdit->hasFocus());
    QTest::keyClick(cardEdit, Qt::Key_Escape); // leaves it
    QVERIFY(!cardEdit->hasFocus());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    QCOMPARE(calls(), 3);

    // Ctrl+Z takes back a call, but in a text field it undoes the typing.
    cardEdit->setFocus();
    // In the field Ctrl+Z undoes the typed "5", and in the spin box it stays there too; only with
    // the window focused does it take back a call, 3 to 2, in the file as well.
    QTest::keyClick(cardEdit, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(calls(), 3);
    QVERIFY(cardEdit->text() != QStringLiteral("1-15"));
    auto *interval = window->findChild<QSpinBox *>();
    interval->setFocus();
    QTest::keyClick(interval, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(calls(), 3);
    window->setFocus();
    QTest::keyClick(window, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(calls(), 2);
    QCOMPARE(keptGame().calls.size(), 2);
    QCOMPARE(child<QPushButton>(window, QStringLiteral("Undo Last Call"))->toolTip(), QStringLiteral("Ctrl+Z"));
}

void CallerWindowTest::speechNeverBlocksCalling()
{
    // An engine Qt does not know makes it log a critical message. ignoreMessage expects that
    // message and keeps it from the test output.
    QTest::ignoreMessage(QtCriticalMsg, "Text-to-speech plug-in \"no-such-engine\" is not supported.");
    const Speaker missing(QStringLiteral("en"), QStringLiteral("no-such-engine"));
    QVERIFY(!missing.available());
    QVERIFY(!missing.unavailableReason().isEmpty());

    CallerWindow *window = open();
    auto *speak = child<QCheckBox>(window, QStringLiteral("Speak calls"));
    QVERIFY(speak);
    // The test machine may lack speech. The box is then disabled, and the speaker's reason is
    // shown in a label.
    if (!speak->isEnabled()) {
        QVERIFY(window->findChild<Speaker *>()->unavailableReason().size() > 0);
        QVERIFY(child<QLabel>(window, window->findChild<Speaker *>()->unavailableReason()));
    }
    speak->setChecked(true);
    for (int i = 0; i < 3; ++i)
        QTest::keyClick(window, Qt::Key_Return);
    QCOMPARE(keptGame().calls.size(), 3);
    // Without sound output the box turns itself off and says why; with it, it stays on.
    const Speaker *speaker = window->findChild<Speaker *>();
    // Without sound output the box turns itself off after calling has begun, so the state is
    // polled until it matches the speaker's availability.
    QTRY_VERIFY(speaker->available() == speak->isChecked());
}

QTEST_MAIN(CallerWindowTest)
#include "caller_window.moc"
