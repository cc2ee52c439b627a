// The game in play and its file, with real files in a temporary folder: a new game kept at once, a game another
// program plays followed read-only and taken over when that one lets it go, a file damaged meanwhile, and a game
// that cannot be saved or is saved in place, each said once.

#include "play/GamePlay.h"

#include "PlayLog.h"
#include "game/GameLibrary.h"
#include "game/GameOwnership.h"
#include "support/Files.h"
#include "support/PermissionsEnforced.h"
#include "support/TestEnvironment.h"

#include <QSignalSpy>
#include <QTest>

namespace {

const QDateTime Evening(QDate(2026, 12, 13), QTime(19, 0));

} // namespace

class PlayFilesTest : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void newGameIsKeptAtOnce();
    void gamePlayedElsewhereIsFollowed();
    void damagedFileLeavesTheGameAsItStood();
    void unsavedGameIsSaidOnce_data();
    void unsavedGameIsSaidOnce();
    void gameInAReadOnlyFolderIsSavedInPlace();

private:
    std::unique_ptr<TestEnvironment> environment;
};

void PlayFilesTest::init()
{
    environment = std::make_unique<TestEnvironment>();
}

void PlayFilesTest::cleanup()
{
    if (QFileInfo::exists(gamesFolder()))
        QFile::setPermissions(gamesFolder(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    environment.reset();
}

void PlayFilesTest::newGameIsKeptAtOnce()
{
    QVERIFY(QDir().mkpath(gamesFolder()));
    GamePlay play([] { return Evening; });
    QSignalSpy replaced(&play, &GamePlay::gameReplaced);
    play.play(newGame(PlayCode, GameSetup()));
    QCOMPARE(replaced.size(), 1);
    QVERIFY(play.owned());
    QCOMPARE(savedGame(PlayCode).state, GameLoad::Loaded);
    QVERIFY(play.callNext());
    QCOMPARE(savedGame(PlayCode).game.calls, play.game().calls);
    QCOMPARE(savedGame(PlayCode).game.callTimes, QList<QDateTime>{Evening});
}

void PlayFilesTest::gamePlayedElsewhereIsFollowed()
{
    Game played = savedFirstLineGame();
    auto other = std::make_unique<GameOwnership>(savedGamePath(PlayCode));
    QVERIFY(other->owned());
    GamePlay play([] { return Evening; });
    QSignalSpy status(&play, &GamePlay::statusChanged);
    play.play(played);
    QVERIFY(!play.owned());
    QCOMPARE(play.status(),
             QStringLiteral("Game ABC234 is open in another window: shown here read-only, following its calls."));
    QVERIFY(!play.statusIsProblem());
    auto *log = new PlayLog(&play);
    QVERIFY(!play.callNext());
    QVERIFY(!play.undoLastCall());
    const int id = play.claim({1, 1});
    QVERIFY(!play.confirm(id)); // only the program that plays it records a winner
    QCOMPARE(play.verdictOf(id)->state, ClaimState::Wins);

    // The other program's calls are followed, and the claim checked against them.
    played.callNext(Evening);
    QVERIFY(keepGame(&played, Evening).saved());
    QTRY_COMPARE_WITH_TIMEOUT(play.game().calls, played.calls, 60000);
    QCOMPARE(log->lines, (QStringList{"claimed 1 1-1 line", "verdict 1 Wins", "replaced"}));
    played.undoLastCall();
    played.undoLastCall();
    QVERIFY(keepGame(&played, Evening).saved());
    QTRY_COMPARE_WITH_TIMEOUT(play.game().calls, played.calls, 60000);
    QCOMPARE(log->lines.mid(3), (QStringList{"replaced", "verdict 1 NotYet again"}));

    // Once the other program lets it go, this one plays it, and says so.
    other.reset();
    QTRY_VERIFY_WITH_TIMEOUT(play.owned(), 60000);
    QCOMPARE(play.status(),
             QStringLiteral("The window that played game ABC234 has closed: this window plays it from now on."));
    QVERIFY(play.callNext());
    QCOMPARE(savedGame(PlayCode).game.calls, play.game().calls);
    QVERIFY(status.size() >= 2);
}

void PlayFilesTest::damagedFileLeavesTheGameAsItStood()
{
    Game played = savedFirstLineGame();
    const GameOwnership other(savedGamePath(PlayCode));
    GamePlay play([] { return Evening; });
    play.play(played);
    QVERIFY(!play.owned());
    QSignalSpy replaced(&play, &GamePlay::gameReplaced);
    QVERIFY(writeFile(savedGamePath(PlayCode), "#code ABC234\n#calls 12 12\n"));
    // The next sound save is followed; the damaged one before it changed nothing.
    played.callNext(Evening);
    QVERIFY(keepGame(&played, Evening).saved());
    QTRY_COMPARE_WITH_TIMEOUT(play.game().calls, played.calls, 60000);
    QCOMPARE(replaced.size(), 1);
}

void PlayFilesTest::unsavedGameIsSaidOnce_data()
{
    QTest::addColumn<bool>("gameFile");
    QTest::addColumn<QString>("reason");
    QTest::newRow("a read-only folder, no game file yet") << false << "Permission denied.";
    QTest::newRow("a read-only game file") << true << "its file is read-only.";
}

void PlayFilesTest::unsavedGameIsSaidOnce()
{
    QFETCH(bool, gameFile);
    QFETCH(QString, reason);
    const QString path = savedGamePath(PlayCode);
    QVERIFY(QDir().mkpath(gamesFolder()));
    if (gameFile) {
        savedFirstLineGame();
        QVERIFY(QFile::setPermissions(path, QFile::ReadOwner));
    }
    QVERIFY(QFile::setPermissions(gamesFolder(), QFile::ReadOwner | QFile::ExeOwner));
    const PermissionsEnforced enforced;
    GamePlay play([] { return Evening; });
    QSignalSpy told(&play, &GamePlay::told);
    play.play(gameFile ? savedGame(PlayCode).game : newGame(PlayCode, GameSetup()));
    QVERIFY(play.owned());
    play.setAutomatic(true);
    QVERIFY(play.callNext());
    // Automatic calling is held while it is told at the first call; a new game is told as it opens.
    QCOMPARE(play.paused(), gameFile);
    play.setAutomatic(false);
    QCOMPARE(play.status(), QStringLiteral("The game could not be saved to \"%1\": %2").arg(path, reason));
    QVERIFY(play.statusIsProblem());
    const QString message = QStringLiteral("Game ABC234 cannot be saved to \"%1\": %2 The calls go on and are shown "
                                           "here, but none of them is kept: they are lost when the Caller closes.")
                                .arg(path, reason);
    QCOMPARE(told.size(), 1);
    QCOMPARE(told[0][0].toString(), message);
    QVERIFY(play.callNext());
    QCOMPARE(told.size(), 1);
    QVERIFY(play.statusIsProblem());
}

void PlayFilesTest::gameInAReadOnlyFolderIsSavedInPlace()
{
    savedFirstLineGame();
    QVERIFY(QFile::setPermissions(gamesFolder(), QFile::ReadOwner | QFile::ExeOwner));
    GamePlay play([] { return Evening; });
    QSignalSpy told(&play, &GamePlay::told);
    {
        const PermissionsEnforced enforced;
        play.play(savedGame(PlayCode).game);
        for (int call = 0; call < 3; ++call)
            QVERIFY(play.callNext());
    }
    QCOMPARE(savedGame(PlayCode).game.calls, play.game().calls);
    QVERIFY(!play.statusIsProblem());
    QCOMPARE(told.size(), 1);
    QCOMPARE(told[0][0].toString(),
             QStringLiteral("The game is saved to \"%1\", but its folder is read-only, so it "
                            "was rewritten in place.")
                 .arg(savedGamePath(PlayCode)));
}

QTEST_GUILESS_MAIN(PlayFilesTest)
#include "play_files.moc"
