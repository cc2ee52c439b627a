// The saved games on real files in a temporary data folder: the game printed or played last is the current
// one, the list newest first, sheets made recorded and merged, a Caller's save keeping what an export added,
// the files of older versions taken over once, damaged files moved aside, folders that cannot be read, and the
// save's lock: taken over when a kill left it, and its holder named when it is held.

#include "game/GameLibrary.h"

#include "support/Files.h"
#include "support/PermissionsEnforced.h"
#include "support/TestEnvironment.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLockFile>
#include <QRandomGenerator>
#include <QTest>
#include <QThread>

#include <memory>

#include <csignal>
#include <sys/wait.h>
#include <unistd.h>

namespace {

const QDateTime monday = QDateTime::fromString(QStringLiteral("2026-11-16T19:00:00Z"), Qt::ISODate);

// Wraps recordPrintedSheets with a default GameSetup for sheets first to first+count-1. When the
// caller passes no error pointer, a local string takes the message, so the callee always gets
// somewhere to write it.
bool record(const QString &code, int first, int count, const QDateTime &when, QString *error = nullptr)
{
    QString ignored;
    return recordPrintedSheets({code, GameSetup(), first, count}, when, error ? error : &ignored);
}

// The game as the Caller plays it: `calls` made from `when` on, one a minute, and kept.
bool play(const QString &code, int calls, const QDateTime &when)
{
    // Loads the file or starts a NoGame with the code set, so the keep below makes a file for a
    // game never printed (DDD555 in unplayedGameOffered). Calls fall at when, when+60 and so on,
    // and the keep is stamped when+60*calls: 17 calls from monday+600 give changed = monday+1620
    // seconds.
    SavedGame saved = savedGame(code);
    if (saved.state == GameLoad::NoGame)
        saved.game.code = code;
    // With calls zero the loop does nothing, and the game is only saved, stamped at `when`.
    for (int call = 0; call < calls; ++call)
        saved.game.callNext(when.addSecs(60 * call));
    return keepGame(&saved.game, when.addSecs(60 * calls)).saved();
}

// Keeps the list's order, so tests can compare the order games are listed in.
QStringList codes(const QList<SavedGame> &games)
{
    QStringList list;
    for (const SavedGame &saved : games)
        list << saved.game.code;
    return list;
}

// A game of `kind` as a new one is set up, with a list or pictures where it needs them.
GameSetup setupOf(GameKindId kind)
{
    // Kinds whose entries are not numbers get 30 entries, "entry 1" to "entry 30". Pictures also
    // get a folder and one .png per entry, each with 64 'a' bytes as its sha256. A fixed value
    // lets a row change exactly one picture by writing 'b' bytes instead.
    GameSetup setup;
    setup.kind = kind;
    setup.perPage = perPageDefault(gameKind(kind));
    if (gameKind(kind).entrySource() != EntrySource::Numbers)
        for (int i = 1; i <= 30; ++i)
            setup.entries << QStringLiteral("entry %1").arg(i);
    if (kind == GameKindId::Pictures) {
        setup.pictureFolder = QStringLiteral("/home/teacher/pictures");
        for (const QString &entry : std::as_const(setup.entries))
            setup.pictures << PictureFile{entry + QStringLiteral(".png"), QByteArray(64, 'a')};
    }
    return setup;
}

// Older versions kept their files in the folder above gamesFolder(), not in it; this builds such a
// path by name.
QString oldFile(const char *name)
{
    return QFileInfo(gamesFolder()).path() + u'/' + QLatin1String(name);
}

} // namespace

class GameLibraryTest : public QObject
{
    Q_OBJECT
private slots:
    // Each test runs in a new TestEnvironment that is destroyed after it. That is why every test
    // can expect no saved games at its start.
    void init() { environment = std::make_unique<TestEnvironment>(); }
    void cleanup() { environment.reset(); }

    void theGamePrintedOrPlayedLastIsCurrent();
    void listTellsEachGame();
    void sheetsMadeAreMerged();
    void printedGameOfEveryKindIsPlayable_data();
    void printedGameOfEveryKindIsPlayable();
    void printingDuringPlayLosesNothing();
    void printedGameWithOtherSettingsIsRefused();
    void sheetsDealtToPhonesAreNotPrinted();
    void sheetsLaidOutOtherwiseAreRecorded_data();
    void sheetsLaidOutOtherwiseAreRecorded();
    void unplayedGameOffered();
    void sheetsCarryTheSecretKeptBeforeThem();
    void gameWithoutASecretGetsNone();
    void fileMadeForSheetsNotMadeIsTakenAway();
    void olderVersionsFilesTakenOverOnce();
    void damagedOlderGameFileStaysListed();
    void damagedFilesInTheList_data();
    void damagedFilesInTheList();
    void damagedFileMovedAside();
    void unreadableFolderIsSaidSo();
    void unwritableFolderIsSaidSo();
    void readOnlyFolderRewritesInPlace();
    void saveLockLeftByAKillIsTakenOver();
    void saveLockHeldSaysByWhom();
    void killsDuringSavesBlockNothing();

private:
    std::unique_ptr<TestEnvironment> environment;
};

// The current game is the one changed last, and printing sheets counts as a change. AAA222 played
// at monday+1h, then BBB333 printed a week later, makes BBB333 current with no calls. One more
// call on AAA222 at day 8 makes it current again with 17+1 = 18 calls.
void GameLibraryTest::theGamePrintedOrPlayedLastIsCurrent()
{
    QString error;
    // Nothing saved yet: no game, and the error pointer must still be accepted.
    QCOMPARE(currentGame(&error).state, GameLoad::NoGame);
    QVERIFY(record(QStringLiteral("AAA222"), 1, 40, monday));
    QVERIFY(play(QStringLiteral("AAA222"), 17, monday.addSecs(3600)));
    // A week later the sheets of the next game are printed: it is the one to call, not last week's.
    QVERIFY(record(QStringLiteral("BBB333"), 1, 5, monday.addDays(7)));
    SavedGame current = currentGame(&error);
    QCOMPARE(current.state, GameLoad::Loaded);
    QCOMPARE(current.game.code, QStringLiteral("BBB333"));
    QVERIFY(current.game.calls.isEmpty());
    // The current game's path is its own file in the games folder, not some other record of it.
    QCOMPARE(current.path, savedGamePath(QStringLiteral("BBB333")));

    // Last week's game resumed and called: it is the current one again.
    QVERIFY(play(QStringLiteral("AAA222"), 1, monday.addDays(8)));
    current = currentGame(&error);
    QCOMPARE(current.game.code, QStringLiteral("AAA222"));
    QCOMPARE(current.game.calls.size(), 18);
    QVERIFY(error.isEmpty());
}

// Games are listed newest change first, not in the order written. CCC444 is recorded before BBB333
// but dated a day later. AAA222's last change is monday+600+17*60 seconds, older than both.
void GameLibraryTest::listTellsEachGame()
{
    QVERIFY(record(QStringLiteral("AAA222"), 1, 40, monday));
    QVERIFY(play(QStringLiteral("AAA222"), 17, monday.addSecs(600)));
    QVERIFY(record(QStringLiteral("CCC444"), 7, 1, monday.addDays(2)));
    QVERIFY(record(QStringLiteral("BBB333"), 1, 5, monday.addDays(1)));
    // Only files named as games are games.
    QVERIFY(writeFile(gamesFolder() + QStringLiteral("/notes.txt"), "#code DDD555\n#pattern line\n#calls \n"));
    QVERIFY(writeFile(gamesFolder() + QStringLiteral("/AAA222-damaged-2026-12-01.txt"), "#code AAA222\n"));

    QString error;
    const QList<SavedGame> games = savedGames(&error);
    QVERIFY(error.isEmpty());
    QCOMPARE(codes(games), (QStringList{"CCC444", "BBB333", "AAA222"}));
    QCOMPARE(games[0].game.changed, monday.addDays(2));
    // One sheet prints as "7"; the run 1 to 40 prints as "1-40".
    QCOMPARE(games[0].game.made.text(), QStringLiteral("7"));
    QCOMPARE(games[2].game.made.text(), QStringLiteral("1-40"));
    QCOMPARE(games[2].game.calls.size(), 17);
    QCOMPARE(games[2].game.changed, monday.addSecs(600 + 17 * 60));
    // Loading one code gives the same Game as its entry in the list; an unknown code gives NoGame.
    QCOMPARE(savedGame(QStringLiteral("BBB333")).game, games[1].game);
    QCOMPARE(savedGame(QStringLiteral("ZZZ999")).state, GameLoad::NoGame);
}

// Sheets 45-50, then 1-40, then 30-34, which lie inside 1-40, merge into "1-40,45-50". firstMade
// keeps the earliest record. lastMade takes the latest one even though that record added no new
// sheet. The setup stays the default the sheets were recorded with.
void GameLibraryTest::sheetsMadeAreMerged()
{
    const QString code = QStringLiteral("AAA222");
    QVERIFY(record(code, 45, 6, monday));
    QVERIFY(record(code, 1, 40, monday.addSecs(60)));
    QVERIFY(record(code, 30, 5, monday.addSecs(120)));
    const Game game = savedGame(code).game;
    QCOMPARE(game.made.text(), QStringLiteral("1-40,45-50"));
    QCOMPARE(game.firstMade, monday);
    QCOMPARE(game.lastMade, monday.addSecs(120));
    QCOMPARE(game.setup, GameSetup());
}

void GameLibraryTest::printedGameOfEveryKindIsPlayable_data()
{
    QTest::addColumn<GameKindId>("kind");
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<bool>("stagePlay");
    // Each kind must come back with a winning pattern and a stage setting chosen for it. Only the
    // 90-ball row expects "one-line" and play in stages.
    QTest::newRow("75-ball") << GameKindId::Numbers75 << "line" << false;
    QTest::newRow("90-ball, in stages") << GameKindId::Numbers90 << "one-line" << true;
    QTest::newRow("own words") << GameKindId::Words << "line" << false;
}

void GameLibraryTest::printedGameOfEveryKindIsPlayable()
{
    QFETCH(GameKindId, kind);
    QFETCH(QString, pattern);
    QFETCH(bool, stagePlay);
    GameSetup setup;
    setup.kind = kind;
    // A words game needs a grid and entries: ten words for the nine cells of a 3x3 grid.
    if (kind == GameKindId::Words) {
        setup.gridSize = 3;
        setup.entries = QStringList{"ant", "bee", "cat", "dog", "eel", "fox", "gnu", "hen", "yak", "owl"};
    }
    QString error;
    // Only three sheets are recorded, yet the saved game must already be complete enough to play.
    QVERIFY2(recordPrintedSheets({QStringLiteral("AAA222"), setup, 1, 3}, monday, &error), qPrintable(error));
    const SavedGame saved = savedGame(QStringLiteral("AAA222"));
    QVERIFY2(saved.state == GameLoad::Loaded, qPrintable(saved.error));
    QCOMPARE(saved.game.setup, setup);
    QCOMPARE(saved.game.pattern, pattern);
    QCOMPARE(saved.game.stagePlay, stagePlay);
    // The pattern the game reports as current must have the same cliName as the stored pattern.
    QCOMPARE(saved.game.currentPattern().cliName, pattern);
}

// The Caller holds the game in memory while an export adds sheets to its file. At +60 the first
// call is kept with sheets 1-40. At +90 sheets 41-45 reach the file only. The keep at +120 must
// take them into the in-memory game rather than write its stale 1-40 over them.
void GameLibraryTest::printingDuringPlayLosesNothing()
{
    const QString code = QStringLiteral("AAA222");
    QVERIFY(record(code, 1, 40, monday));
    SavedGame playing = savedGame(code);
    playing.game.callNext(monday.addSecs(60));
    QVERIFY(keepGame(&playing.game, monday.addSecs(60)).saved());
    // Sheets for latecomers, printed while the Caller holds the game.
    QVERIFY(record(code, 41, 5, monday.addSecs(90)));
    playing.game.callNext(monday.addSecs(120));
    QVERIFY(keepGame(&playing.game, monday.addSecs(120)).saved());
    QCOMPARE(playing.game.made.text(), QStringLiteral("1-45"));
    const Game saved = savedGame(code).game;
    QCOMPARE(saved.made.text(), QStringLiteral("1-45"));
    QCOMPARE(saved.calls, playing.game.calls);
    QCOMPARE(saved.calls.size(), 2);
}

// The same code recorded with a different perPage is refused with "other settings", and the made
// sheets stay 1-10.
void GameLibraryTest::printedGameWithOtherSettingsIsRefused()
{
    QVERIFY(record(QStringLiteral("AAA222"), 1, 10, monday));
    GameSetup twoAPage;
    twoAPage.perPage = 2;
    QString error;
    QVERIFY(!recordPrintedSheets({QStringLiteral("AAA222"), twoAPage, 11, 5}, monday, &error));
    QVERIFY2(error.contains(QLatin1String("other settings")), qPrintable(error));
    QCOMPARE(savedGame(QStringLiteral("AAA222")).game.made.text(), QStringLiteral("1-10"));

    // A file the library cannot read, because of the call it names in its error, makes recording
    // fail too. The export then never rewrites what it could not read.
    QVERIFY(writeFile(savedGamePath(QStringLiteral("BBB333")), "#code BBB333\n#pattern line\n#calls B12 B22\n"));
    QVERIFY(!record(QStringLiteral("BBB333"), 1, 5, monday, &error));
    QVERIFY2(error.contains(QLatin1String("cannot be read: its calls: \"B22\"")), qPrintable(error));
}

// Sheet numbers already dealt to phones are kept out of printing.
void GameLibraryTest::sheetsDealtToPhonesAreNotPrinted()
{
    const QString code = QStringLiteral("AAA222");
    QVERIFY(record(code, 1, 10, monday));
    SavedGame saved = savedGame(code);
    saved.game.phoneCards << PhoneCard{{9999, 2}, QStringLiteral("Anna")} << PhoneCard{{10000, 1}, {}};
    QVERIFY(keepGame(&saved.game, monday).saved());

    QString error;
    // Sheets 9990-10000 include 9999, so the whole record is refused, with a message giving the
    // limit. Sheets 9989-9998 end just below 9999 and are recorded, giving "1-10,9989-9998".
    QVERIFY(!record(code, 9990, 11, monday, &error));
    QVERIFY2(error.contains(QLatin1String("sheet 9999 is dealt to a player's phone; print sheets below 9999")),
             qPrintable(error));
    QCOMPARE(savedGame(code).game.made.text(), QStringLiteral("1-10"));
    QVERIFY2(record(code, 9989, 10, monday, &error), qPrintable(error));
    QCOMPARE(savedGame(code).game.made.text(), QStringLiteral("1-10,9989-9998"));
}

void GameLibraryTest::sheetsLaidOutOtherwiseAreRecorded_data()
{
    // Each row records sheets 1-10 with `first` and sheets 11-20 with `later`. `recorded` says
    // whether the later setup counts as the same game.
    QTest::addColumn<GameSetup>("first");
    QTest::addColumn<GameSetup>("later"); // the setup of sheets 11-20
    QTest::addColumn<bool>("recorded");

    // Accepted: a change only in how many 90-ball strips go on a page, in the free centre of a 4x4
    // words grid, or in picture names and folder. Refused: another count of 75-ball cards a page,
    // a 5x5 words grid without the free centre, one changed word, or one changed picture.
    GameSetup strips = setupOf(GameKindId::Numbers90);
    strips.perPage = 2;
    QTest::newRow("90 balls, another strips a page") << setupOf(GameKindId::Numbers90) << strips << true;
    GameSetup cards = setupOf(GameKindId::Numbers75);
    cards.perPage = 2;
    QTest::newRow("75 balls, other cards a page") << setupOf(GameKindId::Numbers75) << cards << false;
    GameSetup words = setupOf(GameKindId::Words);
    words.gridSize = 4;
    GameSetup noFree = words;
    noFree.freeCentre = false;
    QTest::newRow("4x4 words, a free centre asked for or not") << words << noFree << true;
    noFree.gridSize = 5;
    QTest::newRow("5x5 words, without the free centre") << setupOf(GameKindId::Words) << noFree << false;
    GameSetup otherWords = setupOf(GameKindId::Words);
    otherWords.entries.last() = QStringLiteral("another");
    QTest::newRow("words, another entry") << setupOf(GameKindId::Words) << otherWords << false;
    GameSetup named = setupOf(GameKindId::Pictures);
    named.pictureNames = true;
    named.pictureFolder = QStringLiteral("/media/stick/pictures");
    QTest::newRow("pictures, named, from a copy of the folder") << setupOf(GameKindId::Pictures) << named << true;
    GameSetup changed = setupOf(GameKindId::Pictures);
    changed.pictures.first().sha256 = QByteArray(64, 'b');
    QTest::newRow("pictures, one changed") << setupOf(GameKindId::Pictures) << changed << false;
}

// A week later sheets 11-20 join as "1-20" only when accepted. Either way the setup kept is the
// first one.
void GameLibraryTest::sheetsLaidOutOtherwiseAreRecorded()
{
    QFETCH(GameSetup, first);
    QFETCH(GameSetup, later);
    QFETCH(bool, recorded);
    const QString code = QStringLiteral("AAA222");
    QString error;
    QVERIFY2(recordPrintedSheets({code, first, 1, 10}, monday, &error), qPrintable(error));
    QCOMPARE(recordPrintedSheets({code, later, 11, 10}, monday.addDays(7), &error), recorded);
    const Game saved = savedGame(code).game;
    QCOMPARE(saved.made.text(), recorded ? QStringLiteral("1-20") : QStringLiteral("1-10"));
    QCOMPARE(saved.setup, first); // the game is dealt as it was first
}

// newestUnplayedCode returns the newest printed game without calls, leaving out the code it is
// given; it returns an empty string when there is none.
void GameLibraryTest::unplayedGameOffered()
{
    QCOMPARE(newestUnplayedCode(QString()), QString());
    QVERIFY(record(QStringLiteral("AAA222"), 1, 10, monday));
    QVERIFY(record(QStringLiteral("BBB333"), 1, 10, monday.addDays(1)));
    QVERIFY(record(QStringLiteral("CCC444"), 1, 10, monday.addDays(2)));
    // CCC444 has calls and DDD555 has no sheets, so BBB333 is the newest game printed and not
    // played; leaving out BBB333 gives AAA222.
    QVERIFY(play(QStringLiteral("CCC444"), 3, monday.addDays(3))); // played
    QVERIFY(play(QStringLiteral("DDD555"), 0, monday.addDays(4))); // never printed
    QCOMPARE(newestUnplayedCode(QString()), QStringLiteral("BBB333"));
    QCOMPARE(newestUnplayedCode(QStringLiteral("BBB333")), QStringLiteral("AAA222"));
}

// secretForSheets makes the game's file, holding a 32-byte secret, before any sheet is painted.
// fileMade is true only when it made that file.
void GameLibraryTest::sheetsCarryTheSecretKeptBeforeThem()
{
    const QString code = QStringLiteral("AAA222");
    bool fileMade = false;
    const QByteArray secret = secretForSheets(code, GameSetup(), &fileMade);
    QVERIFY(fileMade);
    QCOMPARE(secret.size(), 32);
    SavedGame saved = savedGame(code);
    QCOMPARE(saved.state, GameLoad::Loaded);
    QCOMPARE(saved.game.secret, secret); // in the file before any sheet is painted
    QVERIFY(saved.game.made.isEmpty());

    QString error;
    // The sheets' record passes the secret back; a second ask for the same code and setup returns
    // it and makes no file.
    QVERIFY2(recordPrintedSheets({code, GameSetup(), 1, 10, secret}, monday, &error), qPrintable(error));
    // More sheets next week carry codes of the same secret, and the Caller's saves keep it.
    QCOMPARE(secretForSheets(code, GameSetup(), &fileMade), secret);
    QVERIFY(!fileMade);
    QVERIFY(play(code, 3, monday.addDays(7)));
    QVERIFY(record(code, 11, 5, monday.addDays(7)));
    saved = savedGame(code);
    QCOMPARE(saved.game.secret, secret);
    QCOMPARE(saved.game.made.text(), QStringLiteral("1-15"));

    // A Caller that started the game before its sheets were printed takes the secret they carry.
    const QString other = QStringLiteral("BBB333");
    // A Caller's game started in memory with its own secret is saved after sheets were printed
    // from the file. The keep must replace the in-memory secret with the printed one, both in
    // memory and on disk.
    Game started;
    started.code = other;
    started.secret = QByteArray(32, 'c');
    const QByteArray printed = secretForSheets(other, GameSetup(), &fileMade);
    QVERIFY(fileMade);
    QVERIFY(recordPrintedSheets({other, GameSetup(), 1, 5, printed}, monday, &error));
    started.callNext(monday.addSecs(60));
    QVERIFY(keepGame(&started, monday.addSecs(60)).saved());
    QCOMPARE(started.secret, printed);
    QCOMPARE(savedGame(other).game.secret, printed);

    // Sheets dealt otherwise than the game's carry no codes.
    GameSetup twoAPage;
    twoAPage.perPage = 2;
    QCOMPARE(secretForSheets(code, twoAPage, &fileMade), QByteArray());
    QVERIFY(!fileMade);
}

// The file here is written by hand with made sheets and no secret line. secretForSheets returns
// empty and clears fileMade, which starts true, so the flag is set on this path too. Later records
// and plays must not write a "#secret" line.
void GameLibraryTest::gameWithoutASecretGetsNone()
{
    // A game printed before check codes: its printed cards have none, so it never gets a secret.
    const QString code = QStringLiteral("AAA222");
    QVERIFY(QDir().mkpath(gamesFolder()));
    QVERIFY(writeFile(savedGamePath(code), "#code AAA222\n#made 1-10\n#pattern line\n#calls \n"));
    bool fileMade = true;
    QCOMPARE(secretForSheets(code, GameSetup(), &fileMade), QByteArray());
    QVERIFY(!fileMade);
    QVERIFY(record(code, 11, 10, monday));
    QVERIFY(play(code, 2, monday));
    QCOMPARE(savedGame(code).game.secret, QByteArray());
    QVERIFY(!fileBytes(savedGamePath(code)).contains("#secret"));

    // Nor does a new game whose file could not be made before its sheets were painted.
    QString error;
    // Recording with an empty secret for a game with no file leaves it without a secret.
    QVERIFY(recordPrintedSheets({QStringLiteral("BBB333"), GameSetup(), 1, 10, QByteArray()}, monday, &error));
    QCOMPARE(savedGame(QStringLiteral("BBB333")).game.secret, QByteArray());
}

// forgetUnmadeGame removes a file made only by secretForSheets. The check includes hidden files,
// so any lock file must be gone as well.
void GameLibraryTest::fileMadeForSheetsNotMadeIsTakenAway()
{
    const QString code = QStringLiteral("AAA222");
    bool fileMade = false;
    secretForSheets(code, GameSetup(), &fileMade);
    QVERIFY(fileMade);
    forgetUnmadeGame(code);
    QCOMPARE(savedGame(code).state, GameLoad::NoGame);
    QVERIFY(QDir(gamesFolder()).entryList(QDir::Files | QDir::Hidden).isEmpty()); // nor its lock

    // A game with sheets made, or started in the Caller, stays.
    const QByteArray secret = secretForSheets(code, GameSetup(), &fileMade);
    QVERIFY(record(code, 1, 10, monday));
    forgetUnmadeGame(code);
    QCOMPARE(savedGame(code).game.secret, secret);
    QVERIFY(play(QStringLiteral("BBB333"), 0, monday));
    forgetUnmadeGame(QStringLiteral("BBB333"));
    QCOMPARE(savedGame(QStringLiteral("BBB333")).state, GameLoad::Loaded);
}

// The older version's game.txt and last-export.txt are taken over into per-game files when the
// list is first read. Their modification times become each game's change time.
void GameLibraryTest::olderVersionsFilesTakenOverOnce()
{
    QVERIFY(QDir().mkpath(QFileInfo(oldFile("game.txt")).path()));
    QVERIFY(writeFile(oldFile("game.txt"), "#code AAA222\n#pattern corners\n#calls B5 O62 B4\n"));
    QVERIFY(writeFile(oldFile("last-export.txt"), "#code BBB333\n"));
    // The game called last week, then the sheets of the next one exported.
    const QDateTime called = QDateTime::currentDateTimeUtc().addDays(-7);
    const QDateTime exported = called.addDays(5);
    // The times are set so the export is five days after the call, putting the exported game
    // BBB333 first.
    for (const auto &[name, time] : {std::pair("game.txt", called), std::pair("last-export.txt", exported)}) {
        QFile file(oldFile(name));
        // setFileTime needs the file open; ReadWrite opens an existing file without truncating it.
        QVERIFY(file.open(QIODevice::ReadWrite) && file.setFileTime(time, QFileDevice::FileModificationTime));
    }

    QString error;
    QList<SavedGame> games = savedGames(&error);
    QCOMPARE(codes(games), (QStringList{"BBB333", "AAA222"}));
    // The old export file gives only a code: no calls, and no made sheets.
    QVERIFY(games[0].game.calls.isEmpty() && games[0].game.made.isEmpty()); // nothing known of its sheets
    // File times are compared in whole seconds.
    QCOMPARE(games[0].game.changed.toSecsSinceEpoch(), exported.toSecsSinceEpoch());
    // Calls written as B5 O62 B4 come back as their numbers, 5, 62, 4, in the order called.
    QCOMPARE(games[1].game.calls, (QList<int>{5, 62, 4}));
    QCOMPARE(games[1].game.pattern, QStringLiteral("corners"));
    QCOMPARE(games[1].game.changed.toSecsSinceEpoch(), called.toSecsSinceEpoch());
    // Both old files are removed once taken over, so they are not read a second time.
    QVERIFY(!QFile::exists(oldFile("game.txt")));
    QVERIFY(!QFile::exists(oldFile("last-export.txt")));

    // Taken over once: the games go on in their own files.
    QVERIFY(play(QStringLiteral("AAA222"), 1, QDateTime::currentDateTimeUtc()));
    games = savedGames(&error);
    QCOMPARE(codes(games), (QStringList{"AAA222", "BBB333"}));
    QCOMPARE(games[0].game.calls.size(), 4);
}

// An old game.txt the library cannot read is still the current game: Damaged, with the old path
// and the bad call named. codeInFile still reads its code, so it can be shown or moved aside.
void GameLibraryTest::damagedOlderGameFileStaysListed()
{
    QVERIFY(QDir().mkpath(QFileInfo(oldFile("game.txt")).path()));
    QVERIFY(writeFile(oldFile("game.txt"), "#code AAA222\n#pattern line\n#calls B12 I22 B22\n"));
    QString error;
    const SavedGame current = currentGame(&error);
    QCOMPARE(current.state, GameLoad::Damaged);
    QCOMPARE(current.path, oldFile("game.txt"));
    QVERIFY2(current.error.contains(QLatin1String("\"B22\"")), qPrintable(current.error));
    QCOMPARE(codeInFile(current.path), QStringLiteral("AAA222"));
}

void GameLibraryTest::damagedFilesInTheList_data()
{
    // clang-format off
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("error");
    // Rows: a file whose calls cannot be read, and a file whose #code differs from the code its
    // name gives; each row gives text its error must contain.
    QTest::newRow("one bad call") << QByteArray("#code AAA222\n#pattern line\n#calls B12 B22\n") << "\"B22\"";
    QTest::newRow("another game's code") << QByteArray("#code BBB333\n#pattern line\n#calls \n")
                                         << "its code BBB333 is not the one its name gives.";
    // clang-format on
}

// A damaged file stays in the list as Damaged, with its error and no calls. It is not dropped, and
// it does not stop the other games being listed.
void GameLibraryTest::damagedFilesInTheList()
{
    QFETCH(QByteArray, content);
    QFETCH(QString, error);
    QVERIFY(record(QStringLiteral("CCC444"), 1, 10, monday));
    QVERIFY(writeFile(savedGamePath(QStringLiteral("AAA222")), content));
    QString folderError;
    const QList<SavedGame> games = savedGames(&folderError);
    // The damaged file was written after CCC444 was recorded, so by file time it is the newest.
    QCOMPARE(codes(games), (QStringList{"AAA222", "CCC444"})); // by the file's time: written just now
    QCOMPARE(games[0].state, GameLoad::Damaged);
    QVERIFY2(games[0].error.contains(error), qPrintable(games[0].error));
    QVERIFY(games[0].game.calls.isEmpty());
}

// moveDamagedAside renames the file to "<code>-damaged-<date>.txt" with its bytes unchanged and
// returns the new path. A second one on the same day gets "-2" rather than replacing the first.
void GameLibraryTest::damagedFileMovedAside()
{
    const QString path = savedGamePath(QStringLiteral("AAA222"));
    QVERIFY(QDir().mkpath(gamesFolder()));
    for (const char *content : {"#code AAA222\n#calls B22\n", "#code AAA222\n#calls B23\n"}) {
        QVERIFY(writeFile(path, content));
        QString error;
        const QString moved = moveDamagedAside(path, monday);
        QCOMPARE(fileBytes(moved), QByteArray(content));
        QVERIFY(!QFile::exists(path));
        // Once moved aside, the file is no longer named as a game, so the list is empty.
        QCOMPARE(codes(savedGames(&error)), QStringList()); // no longer a game of the list
    }
    // entryList sorts by name, which puts "-2" before ".txt".
    QCOMPARE(QDir(gamesFolder()).entryList(QDir::Files),
             (QStringList{"AAA222-damaged-2026-11-16-2.txt", "AAA222-damaged-2026-11-16.txt"}));
    // With no file at the path, nothing is moved and an empty string is returned.
    QCOMPARE(moveDamagedAside(path, monday), QString()); // nothing there
}

void GameLibraryTest::unreadableFolderIsSaidSo()
{
    QVERIFY(record(QStringLiteral("AAA222"), 1, 10, monday));
    QVERIFY(record(QStringLiteral("BBB333"), 1, 10, monday.addDays(1)));
    // BBB333's file is made write-only. Under PermissionsEnforced the newest game must be reported
    // Unreadable under its own code, with a permission error.
    QVERIFY(QFile::setPermissions(savedGamePath(QStringLiteral("BBB333")), QFile::WriteOwner));
    {
        const PermissionsEnforced enforced;
        QString error;
        const SavedGame current = currentGame(&error);
        QCOMPARE(current.state, GameLoad::Unreadable); // not "no game", and not an older one instead
        QCOMPARE(current.game.code, QStringLiteral("BBB333"));
        // "ermission" matches the word whether or not it is capitalised.
        QVERIFY2(current.error.contains(QLatin1String("ermission")), qPrintable(current.error));
    }
    // A folder lacking read, or lacking search (exec), rights gives no game, but the error must
    // say why.
    for (const QFile::Permissions permissions : {QFile::Permissions(QFile::WriteOwner | QFile::ExeOwner),
                                                 QFile::Permissions(QFile::ReadOwner | QFile::WriteOwner)}) {
        QVERIFY(QFile::setPermissions(gamesFolder(), permissions));
        const PermissionsEnforced enforced;
        QString error;
        QCOMPARE(currentGame(&error).state, GameLoad::NoGame);
        QVERIFY2(error.contains(QLatin1String("ermission")), qPrintable(error));
    }
    // Owner rights are restored before the test ends.
    QVERIFY(QFile::setPermissions(gamesFolder(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
}

void GameLibraryTest::unwritableFolderIsSaidSo()
{
    QVERIFY(QDir().mkpath(gamesFolder()));
    // A read-only folder refuses the record: it fails with a message and no game file is left.
    // Rights are restored before the checks, because a failing QVERIFY returns at once and would
    // leave the folder locked.
    QVERIFY(QFile::setPermissions(gamesFolder(), QFile::ReadOwner | QFile::ExeOwner));
    QString error;
    bool recorded = true;
    {
        const PermissionsEnforced enforced;
        recorded = record(QStringLiteral("AAA222"), 1, 2, monday, &error);
    }
    QVERIFY(QFile::setPermissions(gamesFolder(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    QVERIFY(!recorded);
    QVERIFY(!error.isEmpty());
    QCOMPARE(savedGame(QStringLiteral("AAA222")).state, GameLoad::NoGame);
}

void GameLibraryTest::readOnlyFolderRewritesInPlace()
{
    // The folder cannot take a new file, nor a lock: the game's own file is rewritten in place.
    QVERIFY(record(QStringLiteral("AAA222"), 1, 2, monday));
    // No new file and no lock can be made in the folder, yet both a keep and a record must succeed
    // by rewriting the game's file in place. The keep reports SavedInPlace, and the file ends with
    // the three calls and sheets "1-4".
    QVERIFY(QFile::setPermissions(gamesFolder(), QFile::ReadOwner | QFile::ExeOwner));
    Game game = savedGame(QStringLiteral("AAA222")).game;
    game.calls = {5, 17, 33};
    QString error;
    SaveResult kept;
    bool recorded = false;
    {
        const PermissionsEnforced enforced;
        kept = keepGame(&game, monday.addSecs(60));
        recorded = record(QStringLiteral("AAA222"), 3, 2, monday.addSecs(120), &error);
    }
    // Rights are restored before any check can return early.
    QVERIFY(QFile::setPermissions(gamesFolder(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    QCOMPARE(kept.outcome, SaveOutcome::SavedInPlace);
    QVERIFY2(recorded, qPrintable(error));
    const SavedGame saved = savedGame(QStringLiteral("AAA222"));
    QCOMPARE(saved.game.calls, game.calls);
    QCOMPARE(saved.game.made.text(), QStringLiteral("1-4"));
}

void GameLibraryTest::saveLockLeftByAKillIsTakenOver()
{
    // Killed between making the lock and writing its process id into it, a minute ago.
    QVERIFY(record(QStringLiteral("KKK234"), 1, 2, monday));
    // An empty ".saving" file dated a minute ago stands for a lock whose maker was killed before
    // writing its process id. The record and play must take it over, keep sheets "1-4", and leave
    // no lock behind.
    const QString lock = savedGamePath(QStringLiteral("KKK234")) + QStringLiteral(".saving");
    QVERIFY(writeFile(lock, QByteArray()));
    QFile file(lock);
    QVERIFY(file.open(QIODevice::ReadWrite));
    QVERIFY(file.setFileTime(QDateTime::currentDateTime().addSecs(-60), QFileDevice::FileModificationTime));
    file.close();
    QString error;
    QVERIFY2(record(QStringLiteral("KKK234"), 3, 2, monday.addSecs(60), &error), qPrintable(error));
    QVERIFY(play(QStringLiteral("KKK234"), 1, monday.addSecs(120)));
    QCOMPARE(savedGame(QStringLiteral("KKK234")).game.made.text(), QStringLiteral("1-4"));
    QVERIFY(!QFile::exists(lock));
}

void GameLibraryTest::saveLockHeldSaysByWhom()
{
    QVERIFY(record(QStringLiteral("KKK234"), 1, 2, monday));
    // Here the lock is held by a QLockFile in this very process. The record must fail with an
    // error naming the holder and ending with this process's id.
    QLockFile held(savedGamePath(QStringLiteral("KKK234")) + QStringLiteral(".saving"));
    QVERIFY(held.tryLock(0));
    QString error;
    QVERIFY(!record(QStringLiteral("KKK234"), 3, 2, monday.addSecs(60), &error));
    const QString process = QStringLiteral("(process %1)").arg(QCoreApplication::applicationPid());
    QVERIFY2(error.startsWith(QLatin1String("its file is held by \"")) && error.endsWith(process + u'.'),
             qPrintable(error));
}

// Thirty times a child process records one more sheet and makes one call, over and over, until
// killed with SIGKILL after a random wait of under 20 ms. Each time the file must still load, and
// a new record and play must succeed despite whatever the kill left behind.
void GameLibraryTest::killsDuringSavesBlockNothing()
{
    const QString code = QStringLiteral("KKK234");
    QVERIFY(record(code, 1, 1, monday));
    for (int kill = 1; kill <= 30; ++kill) {
        const pid_t saver = ::fork();
        QVERIFY(saver >= 0);
        // The child loops forever and is only ever ended by the kill, so it never returns into the
        // test code.
        if (saver == 0) { // an export and a Caller saving in turn, until killed
            for (int sheet = 2;; ++sheet) {
                record(code, sheet, 1, monday.addSecs(sheet));
                play(code, 1, monday.addSecs(sheet));
            }
        }
        QThread::usleep(QRandomGenerator::global()->bounded(20000)); // a moment in some save
        QCOMPARE(::kill(saver, SIGKILL), 0);
        // The child is reaped before the file is read, so it can no longer write.
        QCOMPARE(::waitpid(saver, nullptr, 0), saver);
        const SavedGame saved = savedGame(code);
        QVERIFY2(saved.state == GameLoad::Loaded, qPrintable(saved.error));
        QString error;
        QVERIFY2(record(code, 1000 + kill, 1, monday, &error),
                 qPrintable(QStringLiteral("kill %1: %2").arg(kill).arg(error)));
        QVERIFY(play(code, 1, monday));
    }
}

// Runs the tests under a QCoreApplication without a GUI; applicationPid above is read from it.
QTEST_GUILESS_MAIN(GameLibraryTest)
#include "game_library.moc"
