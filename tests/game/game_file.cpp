// The game file on real files: what is written, what is read back, and every kind of file that is not a
// sound game giving a reason instead of a game.

#include "game/GameFile.h"
#include "game/LastExport.h"

#include "support/Files.h"
#include "support/TestEnvironment.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>

class GameFileTest : public QObject
{
    Q_OBJECT
private slots:
    void pathIsInTheDataFolder();
    void savedGameReadsBack();
    void noFileIsNoGame();
    void soundFiles_data();
    void soundFiles();
    void damagedFiles_data();
    void damagedFiles();
    void summary();
    void callsNeverRepeatAndEndAtSeventyFive();
    void lastExportedCodeReadsBack();
    void lastExportedCodeFromFiles_data();
    void lastExportedCodeFromFiles();

private:
    QTemporaryDir dir;
};

void GameFileTest::pathIsInTheDataFolder()
{
    const TestEnvironment environment;
    QCOMPARE(gameFilePath(), environment.dataHome() + QStringLiteral("/quillbrook/game.txt"));
}

void GameFileTest::savedGameReadsBack()
{
    const QString path = dir.filePath(QStringLiteral("new folder/game.txt"));
    Game game;
    game.code = QStringLiteral("ABC234");
    game.pattern = QStringLiteral("two-lines");
    game.calls = {12, 22, 40, 75};
    QVERIFY(saveGame(path, game));

    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), QByteArray("#code ABC234\n#pattern two-lines\n#calls B12 I22 N40 O75\n"));

    Game read;
    QString error;
    QCOMPARE(loadGame(path, &read, &error), GameLoad::Loaded);
    QCOMPARE(read.code, game.code);
    QCOMPARE(read.pattern, game.pattern);
    QCOMPARE(read.calls, game.calls);
}

void GameFileTest::noFileIsNoGame()
{
    Game game;
    QString error;
    QCOMPARE(loadGame(dir.filePath(QStringLiteral("missing.txt")), &game, &error), GameLoad::NoGame);
    QCOMPARE(loadGame(QString(), &game, &error), GameLoad::NoGame);
    QVERIFY(error.isEmpty());
}

void GameFileTest::soundFiles_data()
{
    // clang-format off
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QString>("summary");

    QTest::newRow("no calls yet") << QByteArray("#code ABC234\n#pattern line\n#calls \n")
                                  << "Game ABC234\nPattern Any line (line)\nNo calls yet.\n";
    QTest::newRow("typed by hand") << QByteArray("'my game\r\n#CODE abc-234\r\n#Pattern FULL\r\n#calls 1,i22  40\r\n")
                                   << "Game ABC234\nPattern Full house (full)\n3 calls: B1 I22 N40\n";
    QTest::newRow("unknown keys left alone") << QByteArray("#code ABC234\n#pattern x\n#calls 75\n#colour red\n")
                                             << "Game ABC234\nPattern X (x)\n1 call: O75\n";
    QTest::newRow("reading stops at a blank line") << QByteArray("#code ABC234\n#pattern x\n#calls 75\n\n#calls 80\n")
                                                   << "Game ABC234\nPattern X (x)\n1 call: O75\n";
    // clang-format on
}

void GameFileTest::soundFiles()
{
    QFETCH(QByteArray, file);
    QFETCH(QString, summary);
    const QString path = dir.filePath(QStringLiteral("sound.txt"));
    QVERIFY(writeFile(path, file));
    Game game;
    QString error;
    QCOMPARE(loadGame(path, &game, &error), GameLoad::Loaded);
    QCOMPARE(gameSummary(game), summary);
}

void GameFileTest::damagedFiles_data()
{
    // clang-format off
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QString>("kind"); // "file", or a kind of file made in place of it
    QTest::addColumn<QString>("error");

    const QByteArray head = "#code ABC234\n#pattern line\n";
    QTest::newRow("empty file") << QByteArray() << "file" << "its code: \"\" is not a game code";
    QTest::newRow("bad code") << QByteArray("#code ABC1\n#pattern line\n#calls 1\n") << "file"
                              << "its code: \"ABC1\" is not a game code";
    QTest::newRow("unknown pattern") << QByteArray("#code ABC234\n#pattern star\n#calls 1\n") << "file"
                                     << "its pattern \"star\" is none of line, two-lines, corners, x, edge, full";
    QTest::newRow("no calls line") << head << "file" << "it has no calls line";
    QTest::newRow("call out of range") << head + "#calls 12 76\n" << "file" << "its calls: \"76\"";
    QTest::newRow("call with the wrong letter") << head + "#calls G12\n" << "file"
                                                << "its calls: \"G12\" has the wrong letter";
    QTest::newRow("duplicate call") << head + "#calls 12 40 B12\n" << "file" << "its calls: B12 is called twice";
    QTest::newRow("binary junk") << QByteArray("\x00\xff\xfe#code", 8) << "file" << "its code";
    QTest::newRow("huge file") << head + "#calls 1\n" + QByteArray(1 << 20, '\'') << "file" << "far too large";
    QTest::newRow("folder") << QByteArray() << "folder" << "not a regular file";
    QTest::newRow("named pipe") << QByteArray() << "fifo" << "not a regular file";
    QTest::newRow("link to a folder") << QByteArray() << "link" << "not a regular file";
    // clang-format on
}

void GameFileTest::damagedFiles()
{
    QFETCH(QByteArray, file);
    QFETCH(QString, kind);
    QFETCH(QString, error);
    const QString path = dir.filePath(QStringLiteral("damaged-") + QTest::currentDataTag());
    if (kind == u"file")
        QVERIFY(writeFile(path, file));
    else if (kind == u"folder")
        QVERIFY(QDir().mkpath(path));
    else if (kind == u"fifo")
        QCOMPARE(mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    else
        QVERIFY(QFile::link(dir.path(), path));

    Game game;
    game.code = QStringLiteral("KEEP22");
    QString why;
    QCOMPARE(loadGame(path, &game, &why), GameLoad::Damaged);
    QVERIFY2(why.contains(error), qPrintable(why));
    QCOMPARE(game.code, QStringLiteral("KEEP22"));
}

void GameFileTest::summary()
{
    Game game;
    game.code = QStringLiteral("7XK2MQ");
    game.pattern = QStringLiteral("edge");
    game.calls = {12, 22, 40};
    QCOMPARE(gameSummary(game), QStringLiteral("Game 7XK2MQ\nPattern Outside edge (edge)\n3 calls: B12 I22 N40\n"));
}

void GameFileTest::callsNeverRepeatAndEndAtSeventyFive()
{
    Game game;
    for (int call = 0; call < 75; ++call)
        QVERIFY(game.callNext());
    QVERIFY(!game.callNext());
    QList<int> sorted = game.calls;
    std::sort(sorted.begin(), sorted.end());
    QList<int> all(75);
    std::iota(all.begin(), all.end(), 1);
    QCOMPARE(sorted, all);

    QVERIFY(game.undoLastCall());
    QCOMPARE(game.calls.size(), 74);
    QVERIFY(game.callNext()); // the number taken back comes back, the only one left
    QCOMPARE(game.calls.size(), 75);
    game.calls.clear();
    QVERIFY(!game.undoLastCall());
}

void GameFileTest::lastExportedCodeReadsBack()
{
    const TestEnvironment environment;
    QCOMPARE(lastExportedCode(), QString());
    QVERIFY(rememberExportedCode(QStringLiteral("ABC234")));
    QVERIFY(rememberExportedCode(QStringLiteral("WXYZ99")));
    QCOMPARE(lastExportedCode(), QStringLiteral("WXYZ99"));
    QFile file(environment.dataHome() + QStringLiteral("/quillbrook/last-export.txt"));
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), QByteArray("#code WXYZ99\n"));
}

void GameFileTest::lastExportedCodeFromFiles_data()
{
    // clang-format off
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("code");
    QTest::newRow("typed by hand") << QByteArray("'kept by Quillbrook\r\n#CODE abc-234\r\n") << "file" << "ABC234";
    QTest::newRow("no code") << QByteArray("#colour red\n") << "file" << "";
    QTest::newRow("bad code") << QByteArray("#code ABC1\n") << "file" << "";
    QTest::newRow("binary junk") << QByteArray("\x00\xff\xfe#code", 8) << "file" << "";
    QTest::newRow("huge file") << QByteArray("#code ABC234\n") + QByteArray(1 << 20, '\'') << "file" << "";
    QTest::newRow("folder") << QByteArray() << "folder" << "";
    QTest::newRow("named pipe") << QByteArray() << "fifo" << "";
    // clang-format on
}

void GameFileTest::lastExportedCodeFromFiles()
{
    QFETCH(QByteArray, content);
    QFETCH(QString, kind);
    QFETCH(QString, code);
    const TestEnvironment environment;
    const QDir data(environment.dataHome());
    QVERIFY(data.mkpath(QStringLiteral("quillbrook")));
    const QString path = data.filePath(QStringLiteral("quillbrook/last-export.txt"));
    if (kind == u"file")
        QVERIFY(writeFile(path, content));
    else if (kind == u"folder")
        QVERIFY(QDir().mkpath(path));
    else
        QCOMPARE(mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    QCOMPARE(lastExportedCode(), code);
}

QTEST_GUILESS_MAIN(GameFileTest)
#include "game_file.moc"
