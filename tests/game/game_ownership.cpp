// One Caller plays a game at a time: the lock beside its file on real files, and the watch that lets another
// Caller follow the file as every save replaces it.

#include "game/GameFile.h"
#include "game/GameOwnership.h"
#include "game/GameWatch.h"

#include "support/Files.h"
#include "support/PermissionsEnforced.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

class GameOwnershipTest : public QObject
{
    Q_OBJECT
private slots:
    void oneOwnerAtATime();
    void unwritableFolderIsOwnedAllTheSame();
    void watchFollowsEverySave();
    void watchFollowsAFileMadeAgain();

private:
    QString path(const char *name) const { return dir.filePath(QLatin1String(name)); }
    QTemporaryDir dir;
};

void GameOwnershipTest::oneOwnerAtATime()
{
    auto first = std::make_unique<GameOwnership>(path("games/ABC234.txt"));
    QVERIFY(first->owned());
    QVERIFY(QFile::exists(path("games/ABC234.txt.lock")));
    QVERIFY(!GameOwnership(path("games/ABC234.txt")).owned());
    QVERIFY(GameOwnership(path("games/XYZ789.txt")).owned()); // another game
    first.reset();
    QVERIFY(!QFile::exists(path("games/ABC234.txt.lock")));
    QVERIFY(GameOwnership(path("games/ABC234.txt")).owned());
}

void GameOwnershipTest::unwritableFolderIsOwnedAllTheSame()
{
    QVERIFY(QDir().mkpath(path("locked")));
    QVERIFY(QFile::setPermissions(path("locked"), QFile::ReadOwner | QFile::ExeOwner));
    bool owned = false;
    {
        const PermissionsEnforced enforced;
        owned = GameOwnership(path("locked/ABC234.txt")).owned();
    }
    QVERIFY(QFile::setPermissions(path("locked"), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    QVERIFY(owned); // nobody else holds it: it is played, and its saves say they fail
}

void GameOwnershipTest::watchFollowsEverySave()
{
    Game game;
    game.code = QStringLiteral("ABC234");
    QVERIFY(saveGame(path("ABC234.txt"), game).saved());
    GameWatch watch;
    QSignalSpy changed(&watch, &GameWatch::changed);
    watch.follow(path("ABC234.txt"));
    // Each save replaces the file by a rename: the file watched before is gone each time.
    for (int call = 1; call <= 3; ++call) {
        changed.clear();
        game.callNext(QDateTime::currentDateTimeUtc());
        QVERIFY(saveGame(path("ABC234.txt"), game).saved());
        QVERIFY(changed.wait(60000) || !changed.isEmpty());
    }
    // Written in place, after all those renames: the file there now is the one watched.
    changed.clear();
    QVERIFY(writeFile(path("ABC234.txt"), "#code ABC234\n"));
    QVERIFY(changed.wait(60000) || !changed.isEmpty());
}

void GameOwnershipTest::watchFollowsAFileMadeAgain()
{
    GameWatch watch;
    QSignalSpy changed(&watch, &GameWatch::changed);
    watch.follow(path("XYZ789.txt")); // not made yet
    QVERIFY(writeFile(path("XYZ789.txt"), "#code XYZ789\n"));
    QVERIFY(changed.wait(60000) || !changed.isEmpty());
    QVERIFY(QFile::remove(path("XYZ789.txt")));
    QVERIFY(writeFile(path("XYZ789.txt"), "#code XYZ789\n"));
    changed.clear();
    QVERIFY(writeFile(path("XYZ789.txt"), "#code XYZ789\n#pattern x\n")); // the new file is watched too
    QVERIFY(changed.wait(60000) || !changed.isEmpty());
}

QTEST_GUILESS_MAIN(GameOwnershipTest)
#include "game_ownership.moc"
