// One Caller plays a game at a time: the lock beside its file on real files, taken over when its process is
// gone or a kill left it empty, and the watch that lets another Caller follow the file as every save replaces it
// and tells when its owner is gone.

#include "game/GameFile.h"
#include "game/GameOwnership.h"
#include "game/GameWatch.h"

#include "support/Files.h"
#include "support/PermissionsEnforced.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QProcess>
#include <QSignalSpy>
#include <QSysInfo>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

class GameOwnershipTest : public QObject
{
    Q_OBJECT
private slots:
    void oneOwnerAtATime();
    void unwritableFolderIsOwnedAllTheSame();
    void lockLeftBehindIsTakenOver_data();
    void lockLeftBehindIsTakenOver();
    void lockOfALivingCallerIsKept();
    void watchFollowsEverySave();
    void watchFollowsAFileMadeAgain();
    void watchTellsWhenTheOwnerIsGone();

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

namespace {

// The id of a process that has ended.
qint64 goneProcess()
{
    QProcess process;
    process.start(QStringLiteral("true"), {});
    if (!process.waitForStarted())
        return 0;
    const qint64 pid = process.processId();
    process.waitForFinished();
    return pid;
}

// A lock file as QLockFile writes it: process id, program, computer.
QByteArray lockText(qint64 pid)
{
    return QByteArray::number(pid) + '\n' + QFileInfo(QCoreApplication::applicationFilePath()).fileName().toUtf8()
        + '\n' + QSysInfo::machineHostName().toUtf8() + '\n';
}

bool setAge(const QString &path, int seconds)
{
    QFile file(path);
    return file.open(QIODevice::ReadWrite)
        && file.setFileTime(QDateTime::currentDateTime().addSecs(-seconds), QFileDevice::FileModificationTime);
}

} // namespace

void GameOwnershipTest::lockLeftBehindIsTakenOver_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<int>("age");
    QTest::addColumn<bool>("takenOver");
    // A kill between the making of the lock and the writing of its process id leaves it empty.
    QTest::newRow("empty, left by a kill") << QByteArray() << 60 << true;
    QTest::newRow("no process id, old") << QByteArray("quillbrook\n") << 60 << true;
    QTest::newRow("empty, its maker still writing") << QByteArray() << 0 << false;
    QTest::newRow("of a process that is gone") << lockText(goneProcess()) << 0 << true;
    QTest::newRow("of this process, old") << lockText(QCoreApplication::applicationPid()) << 3600 << false;
}

void GameOwnershipTest::lockLeftBehindIsTakenOver()
{
    QFETCH(QByteArray, content);
    QFETCH(int, age);
    QFETCH(bool, takenOver);
    const QString game = path("games/ABC234.txt");
    QVERIFY(QDir().mkpath(path("games")));
    QVERIFY(writeFile(game + QStringLiteral(".lock"), content));
    QVERIFY(setAge(game + QStringLiteral(".lock"), age));
    QCOMPARE(ownerGone(game), takenOver);
    {
        const GameOwnership ownership(game);
        QCOMPARE(ownership.owned(), takenOver);
    }
    QCOMPARE(QFile::exists(game + QStringLiteral(".lock")), !takenOver); // an owner's lock goes with it
    QFile::remove(game + QStringLiteral(".lock"));
}

void GameOwnershipTest::lockOfALivingCallerIsKept()
{
    // Another program's, as another Caller holds it: locked, and its process id written.
    const QString game = path("games/XYZ789.txt");
    QVERIFY(QDir().mkpath(path("games")));
    QProcess holder;
    holder.start(QStringLiteral("sleep"), {QStringLiteral("600")});
    QVERIFY(holder.waitForStarted());
    QVERIFY(
        writeFile(game + QStringLiteral(".lock"),
                  QByteArray::number(holder.processId()) + "\nsleep\n" + QSysInfo::machineHostName().toUtf8() + '\n'));
    QVERIFY(setAge(game + QStringLiteral(".lock"), 3600));
    QVERIFY(!ownerGone(game));
    QVERIFY(!GameOwnership(game).owned());
    holder.kill();
    QVERIFY(holder.waitForFinished());
    QVERIFY(ownerGone(game));
    QVERIFY(GameOwnership(game).owned());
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

void GameOwnershipTest::watchTellsWhenTheOwnerIsGone()
{
    const QString game = path("games/KKK234.txt");
    QVERIFY(QDir().mkpath(path("games")));
    QProcess owner;
    owner.start(QStringLiteral("sleep"), {QStringLiteral("600")});
    QVERIFY(owner.waitForStarted());
    QVERIFY(
        writeFile(game + QStringLiteral(".lock"),
                  QByteArray::number(owner.processId()) + "\nsleep\n" + QSysInfo::machineHostName().toUtf8() + '\n'));
    GameWatch watch;
    QSignalSpy ownerGone(&watch, &GameWatch::ownerGone);
    watch.follow(game);
    watch.watchOwner(true);
    // Nothing in the folder changes when a process is killed: the watch finds out by itself.
    owner.kill();
    QVERIFY(owner.waitForFinished());
    QVERIFY(ownerGone.wait(60000) || !ownerGone.isEmpty());
}

QTEST_GUILESS_MAIN(GameOwnershipTest)
#include "game_ownership.moc"
