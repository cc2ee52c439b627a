// One game's file on real files: every field written and read back, the exact text, the files of older
// versions, and every kind of file that is not a sound game giving a reason instead of a game.

#include "game/GameFile.h"
#include "game/GameTexts.h"
#include "prefs/PrefModule.h"

#include "support/Files.h"
#include "support/PermissionsEnforced.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>

namespace {

// Parses an ISO 8601 time; text that is not one gives an invalid QDateTime, which the comparisons
// below would then treat as unknown rather than fail on.
QDateTime at(const char *text)
{
    return QDateTime::fromString(QString::fromLatin1(text), Qt::ISODate);
}

// Only the code is set, so every other field keeps its default; the rows below start from this,
// and olderVersionsFiles expects exactly these defaults from an old file.
Game abc()
{
    Game game;
    game.code = QStringLiteral("ABC234");
    return game;
}

// The largest list a game may have: 1,000 entries of 60 letters (most of four bytes), and 300 pictures.
Game largestList()
{
    Game game = abc();
    // Each entry is a four-digit number and 56 copies of one emoji: 4 + 56 = 60 letters, but 4 +
    // 56 × 4 = 228 bytes in UTF-8 and 116 QChars, so a limit counted in bytes or QChars would
    // wrongly reject it.
    for (int entry = 0; entry < 1000; ++entry)
        game.setup.entries << QString::number(entry).rightJustified(4, u'0')
                + QStringLiteral("\U0001F600").repeated(56);
    game.setup.pictureFolder = QStringLiteral("/home/ann/My Pictures/bingo night");
    // 300 pictures, each with a name holding spaces and a comma and a 64-byte second field.
    for (int picture = 0; picture < 300; ++picture)
        game.setup.pictures << PictureFile{QStringLiteral("picture %1 of the evening, in the hall.png").arg(picture),
                                           QByteArray(64, 'a')};
    return game;
}

} // namespace

// Lets Game be a QTest data column and be fetched with QFETCH.
Q_DECLARE_METATYPE(Game)

class GameFileTest : public QObject
{
    Q_OBJECT
private slots:
    void everyFieldReadsBack_data();
    void everyFieldReadsBack();
    void fileText();
    void noFileIsNoGame();
    void olderVersionsFiles_data();
    void olderVersionsFiles();
    void damagedFiles_data();
    void damagedFiles();
    void unreadableFile();
    void codeOfADamagedFile();
    void callsNeverRepeatAndEndAtSeventyFive();
    void undoTakesBackTheWinnersThatNeedTheCall_data();
    void undoTakesBackTheWinnersThatNeedTheCall();
    void stagesAndWinners();
    void ownPatternPlaysOnWithoutTheSettings();

private:
    // One folder for the whole test object, removed with it; rows either use their own data tag as
    // file name or overwrite a shared one such as "old.txt".
    QTemporaryDir dir;
};

void GameFileTest::everyFieldReadsBack_data()
{
    // clang-format off
    QTest::addColumn<Game>("game");

    QTest::newRow("a new game") << abc();
    // One Game is reused for the rows; each row is put in the table before the next changes it,
    // and abc() resets it where a row must not carry the earlier fields.
    Game game = abc();
    game.setup.gridSize = 3;
    game.setup.freeCentre = false;
    game.setup.perPage = 2;
    QTest::newRow("setup") << game;
    game = abc();
    // Commas, leading and trailing spaces, a leading '#', a quote, non-ASCII letters and a joined
    // emoji sequence must all come back unchanged.
    game.setup.entries = {QStringLiteral("banana split"), QStringLiteral("salt, pepper"), QStringLiteral(" spaced "),
                          QStringLiteral("#hash 'quote"), QStringLiteral("Ærø – ĳ 😀"),
                          QStringLiteral("👩\u200d🍳 cook")};
    QTest::newRow("entries with commas and spaces") << game;
    QTest::newRow("the largest list") << largestList();
    game = abc();
    // A zero byte, 0xff and high bytes, 6 + 26 = 32 bytes in all, inside the 16 to 64 bytes
    // damagedFiles requires.
    game.secret = QByteArray::fromHex("00ff10e0a5c3") + QByteArray(26, '\x80');
    QTest::newRow("its secret") << game;
    game = abc();
    // Ranges added out of order; the read-back game must still compare equal.
    game.made.add(45, 50);
    game.made.add(1, 40);
    game.firstMade = at("2026-12-13T14:05:00Z");
    game.lastMade = at("2026-12-14T09:00:01Z");
    QTest::newRow("sheets made") << game;
    // Builds on the "sheets made" game without a reset, so this row also carries those ranges and
    // times; one phone card has an empty name.
    game.phoneCards = {{{10000, 1}, QStringLiteral("Anna")}, {{10000, 2}, QString()},
                       {{9999, 4}, QStringLiteral("Ben de Vries 😀")}};
    QTest::newRow("cards dealt to phones") << game;
    game = abc();
    game.pattern = QStringLiteral("edge");
    game.calls = {12, 22, 40, 75};
    // A default QDateTime is an unknown time; fileText shows it is written as "-".
    game.callTimes = {QDateTime(), at("2026-12-13T19:01:00Z"), at("2026-12-13T19:01:10Z"), at("2026-12-13T19:01:20Z")};
    QTest::newRow("calls, one time not known") << game;
    game = abc();
    game.stagePlay = true;
    game.stage = 2;
    game.calls = {1, 2, 3, 4, 5};
    game.callTimes = QList<QDateTime>(5, at("2026-12-13T19:01:00Z"));
    // Each winner is a card {sheet, card}, a pattern, the call count at which it was confirmed and
    // a time; the file reads back a winner at call 75 though only five calls were made.
    game.winners = {{{12, 3}, QStringLiteral("line"), 5, at("2026-12-13T19:20:00Z")},
                    {{9999, 1}, QStringLiteral("full"), 75, at("2026-12-13T21:00:00Z")}};
    QTest::newRow("stages and winners") << game;
    game = abc();
    // Written in UTC (fileText shows an offset time turned into Z), so this compares equal only
    // because QDateTime equality compares instants, not offsets.
    game.changed = at("2026-12-13T19:20:00+01:00");
    QTest::newRow("changed, in another zone") << game;
    // clang-format on
}

void GameFileTest::everyFieldReadsBack()
{
    QFETCH(Game, game);
    // "new folder" does not exist beforehand, so saving must create it; the data tag, with its
    // spaces and commas, is the file name.
    const QString path = dir.filePath(QStringLiteral("new folder/") + QTest::currentDataTag());
    QVERIFY(saveGame(path, game).saved());
    Game read;
    QString error;
    QCOMPARE(loadGame(path, &read, &error), GameLoad::Loaded);
    // On a mismatch the message shows the loader's error and the start of the file as written.
    QVERIFY2(read == game, qPrintable(error + QString::fromUtf8(fileBytes(path).left(2000))));
}

void GameFileTest::fileText()
{
    Game game = abc();
    game.made.add(1, 40);
    game.made.add(45, 50);
    game.firstMade = at("2026-12-13T14:05:00Z");
    game.lastMade = at("2026-12-13T18:30:00Z");
    game.calls = {12, 22, 40};
    // Two times for three calls, the second with an offset: the expected text shows it converted
    // to 19:01:10Z and the missing third time written as "-".
    game.callTimes = {at("2026-12-13T19:01:00Z"), at("2026-12-13T20:01:10+01:00")};
    game.winners = {{{12, 3}, QStringLiteral("line"), 17, at("2026-12-13T19:20:00Z")}};
    game.changed = at("2026-12-13T19:20:00Z");
    const QString path = dir.filePath(QStringLiteral("text.txt"));
    QVERIFY(saveGame(path, game).saved());
    // Default fields are written too (kind 75, grid 5, free centre, four a page), calls carry
    // their column letter (12 under B, 22 under I, 40 under N), and a winner's pattern stands last
    // on its line, as names such as "Letter T" hold spaces.
    QCOMPARE(fileBytes(path),
             QByteArray("#code ABC234\n#kind 75\n#grid 5\n#free-centre yes\n#per-page 4\n"
                        "#made 1-40,45-50\n#made-first 2026-12-13T14:05:00Z\n"
                        "#made-last 2026-12-13T18:30:00Z\n#pattern line\n#stage-play off\n"
                        "#stage line\n#calls B12 I22 N40\n"
                        "#call-times 2026-12-13T19:01:00Z 2026-12-13T19:01:10Z -\n"
                        "#winner 12-3 17 2026-12-13T19:20:00Z line\n"
                        "#changed 2026-12-13T19:20:00Z\n"));
}

void GameFileTest::noFileIsNoGame()
{
    // A missing file and an empty path both mean no game, not damage, and leave the error empty.
    Game game;
    QString error;
    QCOMPARE(loadGame(dir.filePath(QStringLiteral("missing.txt")), &game, &error), GameLoad::NoGame);
    QCOMPARE(loadGame(QString(), &game, &error), GameLoad::NoGame);
    QVERIFY(error.isEmpty());
}

void GameFileTest::olderVersionsFiles_data()
{
    // clang-format off
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<QList<int>>("calls");

    QTest::newRow("no calls yet") << QByteArray("#code ABC234\n#pattern line\n#calls \n") << "line" << QList<int>{};
    // A line starting with ' is skipped, CRLF endings are accepted, keys and calls' letters are
    // matched in any case, the code is read as ABC234 from "abc-234", "FULL" becomes "full", and
    // calls may be parted by commas or spaces.
    QTest::newRow("typed by hand") << QByteArray("'my game\r\n#CODE abc-234\r\n#Pattern FULL\r\n#calls 1,i22  40\r\n")
                                   << "full" << QList<int>{1, 22, 40};
    // An unknown key is skipped and an unknown pattern name is kept as it stands.
    QTest::newRow("unknown keys left alone") << QByteArray("#code ABC234\n#pattern x\n#calls 75\n#colour red\n")
                                             << "x" << QList<int>{75};
    QTest::newRow("a pattern gone with the settings") << QByteArray("#code ABC234\n#pattern star\n#calls 1\n")
                                                      << "star" << QList<int>{1};
    // Reading stops at the blank line, so the out-of-range "#calls 80" after it is never checked.
    QTest::newRow("reading stops at a blank line") << QByteArray("#code ABC234\n#pattern x\n#calls 75\n\n#calls 80\n")
                                                   << "x" << QList<int>{75};
    // clang-format on
}

void GameFileTest::olderVersionsFiles()
{
    QFETCH(QByteArray, file);
    QFETCH(QString, pattern);
    QFETCH(QList<int>, calls);
    const QString path = dir.filePath(QStringLiteral("old.txt"));
    QVERIFY(writeFile(path, file));
    Game game;
    QString error;
    QCOMPARE(loadGame(path, &game, &error), GameLoad::Loaded);
    Game expected = abc();
    expected.pattern = pattern;
    expected.calls = calls;
    // One invalid time per call.
    expected.callTimes = QList<QDateTime>(calls.size()); // not known
    QCOMPARE(game, expected);                            // 75-ball, four cards a sheet, nothing known of its sheets
}

void GameFileTest::damagedFiles_data()
{
    // clang-format off
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QString>("kind"); // "file", or a kind of file made in place of it
    QTest::addColumn<QString>("error");

    // `sound` is a loadable file; each row adds one bad line to it, so that line alone must be the
    // reason.
    const QByteArray head = "#code ABC234\n#pattern line\n";
    const QByteArray sound = head + "#calls B12 I22\n";
    QTest::newRow("empty file") << QByteArray() << "file" << "its code: \"\" is not a game code";
    QTest::newRow("bad code") << QByteArray("#code ABC1\n#pattern line\n#calls 1\n") << "file"
                              << "its code: \"ABC1\" is not a game code";
    QTest::newRow("no pattern") << QByteArray("#code ABC234\n#calls 1\n") << "file" << "it has no pattern.";
    // The name's own quotes are kept inside the quotes the message adds.
    QTest::newRow("own pattern without its rows") << sound + "#own-pattern \"Letter T\"\n" << "file"
                                                  << "its own pattern \"\"Letter T\"\" is not";
    QTest::newRow("own pattern of no cell") << sound + "#own-pattern \"Empty\" .../.../...\n" << "file"
                                            << "its own pattern";
    QTest::newRow("own pattern of a built-in name") << sound + "#own-pattern \"line\" XXX/.../...\n" << "file"
                                                    << "its own pattern";
    QTest::newRow("no calls line") << head << "file" << "it has no calls line.";
    QTest::newRow("call out of range") << head + "#calls 12 76\n" << "file" << "its calls: \"76\"";
    QTest::newRow("one typo among good calls") << head + "#calls B12 I22 B22 N40\n" << "file"
                                               << "its calls: \"B22\" has the wrong letter";
    // 12 and B12 are the same call.
    QTest::newRow("duplicate call") << head + "#calls 12 40 B12\n" << "file" << "its calls: B12 is called twice.";
    QTest::newRow("unknown kind") << sound + "#kind 80\n" << "file" << "its kind \"80\" is none of 75, 90, words, pictures.";
    QTest::newRow("grid size") << sound + "#grid 6\n" << "file" << "its grid size \"6\" is none of 3, 4, 5.";
    QTest::newRow("cards per page") << sound + "#per-page three\n" << "file"
                                    << "its cards per page \"three\" is none of 1, 2, 4.";
    QTest::newRow("free centre") << sound + "#free-centre maybe\n" << "file"
                                 << "its free centre \"maybe\" is neither yes nor no.";
    QTest::newRow("entry too long") << sound + "#entry " + QByteArray(61, 'a') + "\n" << "file"
                                    << "is longer than 60 letters.";
    // What a list may not hold, a game file may not either: someone may send one.
    QTest::newRow("entry with an escape sequence") << sound + "#entry apple\n#entry \x1b]0;PWNED\x07\x1b[2J\n" << "file"
                                                   << "its entry \"\\x1b]0;PWNED\\x07\\x1b[2J\" holds a control character.";
    // The bytes are UTF-8 for U+009B, a C1 control; the message shows it escaped as \x9b.
    QTest::newRow("entry with a C1 control") << sound + "#entry \xC2\x9B" "31m\n" << "file"
                                             << "its entry \"\\x9b31m\" holds a control character.";
    QTest::newRow("entry with a line separator") << sound + "#entry a\xE2\x80\xA8" "b\n" << "file"
                                                 << "its entry \"a\\u2028b\" holds a control character.";
    QTest::newRow("empty entry") << sound + "#entry \n" << "file" << "its entry \"\" shows nothing.";
    // A space and U+FEFF, both invisible.
    QTest::newRow("entry of a space and U+FEFF") << sound + "#entry  \xEF\xBB\xBF\n" << "file" << "shows nothing.";
    // U+200B and U+200D: characters that take no width.
    QTest::newRow("entry of zero-width characters") << sound + "#entry \xE2\x80\x8B\xE2\x80\x8D\n" << "file"
                                                    << "shows nothing.";
    QTest::newRow("too many entries") << sound + QByteArray("#entry a\n").repeated(1001) << "file"
                                      << "it has more than 1000 entries.";
    QTest::newRow("picture without its hash") << sound + "#picture banana.png\n" << "file"
                                              << "its picture \"banana.png\" is not a sha256 and a file name.";
    QTest::newRow("secret not in hexadecimal") << sound + "#secret " + QByteArray(64, 'g') + "\n" << "file"
                                               << "is not 16 to 64 bytes in hexadecimal.";
    // 30 hex digits are 15 bytes, one short of 16; the next row's 33 digits cannot form whole
    // bytes.
    QTest::newRow("secret too short") << sound + "#secret " + QByteArray(30, 'a') + "\n" << "file"
                                      << "is not 16 to 64 bytes in hexadecimal.";
    QTest::newRow("secret of an odd length") << sound + "#secret " + QByteArray(33, 'a') + "\n" << "file"
                                             << "is not 16 to 64 bytes in hexadecimal.";
    // A range running backwards, 50 down to 45.
    QTest::newRow("sheets made") << sound + "#made 1-40,50-45\n" << "file"
                                 << "its sheets made \"1-40,50-45\" are not sheet numbers";
    // 10001 is beyond the last sheet number, 10000.
    QTest::newRow("sheet beyond the last") << sound + "#made 1-10001\n" << "file" << "are not sheet numbers";
    QTest::newRow("time") << sound + "#made-first yesterday\n" << "file"
                          << "its made-first time \"yesterday\" is not a time.";
    // `sound` has two calls, so a single time does not match.
    QTest::newRow("call times for other calls") << sound + "#call-times -\n" << "file"
                                                << "it has 1 call times for 2 calls.";
    QTest::newRow("call time") << sound + "#call-times - 19:00\n" << "file"
                               << "its call time \"19:00\" is not a time.";
    QTest::newRow("stage play") << sound + "#stage-play yes\n" << "file"
                                << "its stage play \"yes\" is neither on nor off.";
    QTest::newRow("stage") << sound + "#stage corners\n" << "file"
                           << "its stage \"corners\" is none of line, two-lines, full.";
    // Card 5 of a sheet is rejected here and for a phone card below, while card 4 (9999-4 above)
    // reads back.
    QTest::newRow("winner's card") << sound + "#winner 12-5 2 2026-12-13T19:20:00Z line\n" << "file"
                                   << "its winner \"12-5 2 2026-12-13T19:20:00Z line\" is not";
    QTest::newRow("winner without a pattern") << sound + "#winner 12-3 2 2026-12-13T19:20:00Z \n" << "file"
                                              << "its winner";
    // "-" stands for an unknown call time but is not accepted as a winner's time.
    QTest::newRow("winner without a time") << sound + "#winner 12-3 2 - line\n" << "file" << "its winner";
    QTest::newRow("phone card's number") << sound + "#phone-card 10000-5 Anna\n" << "file"
                                         << "its phone card \"10000-5 Anna\" is not";
    // The second line for the same card is the one named.
    QTest::newRow("a phone card twice") << sound + "#phone-card 10000-1 Anna\n#phone-card 10000-1 Ben\n" << "file"
                                        << "its phone card \"10000-1 Ben\" is not";
    // Eight bytes including a NUL; the length is needed or the array would stop at the NUL.
    QTest::newRow("binary junk") << QByteArray("\x00\xff\xfe#code", 8) << "file" << "its code";
    // 2 << 20 = 2,097,152 quote characters, lines the reader would skip, so the size alone is the
    // reason.
    QTest::newRow("huge file") << head + "#calls 1\n" + QByteArray(2 << 20, '\'') << "file" << "far too large";
    QTest::newRow("folder") << QByteArray() << "folder" << "not a regular file";
    QTest::newRow("named pipe") << QByteArray() << "fifo" << "not a regular file";
    // A link to the test folder itself, so the path names a folder.
    QTest::newRow("link to a folder") << QByteArray() << "link" << "not a regular file";
    // clang-format on
}

void GameFileTest::damagedFiles()
{
    QFETCH(QByteArray, file);
    QFETCH(QString, kind);
    QFETCH(QString, error);
    const QString path = dir.filePath(QStringLiteral("damaged-") + QTest::currentDataTag());
    // Makes the kind of thing the row names at the path; mkfifo is POSIX.
    if (kind == u"file")
        QVERIFY(writeFile(path, file));
    else if (kind == u"folder")
        QVERIFY(QDir().mkpath(path));
    else if (kind == u"fifo")
        QCOMPARE(mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    else
        QVERIFY(QFile::link(dir.path(), path));

    Game game;
    // A failed load must leave the given game as it was, so a code is set to check afterwards.
    game.code = QStringLiteral("KEEP22");
    QString why;
    QCOMPARE(loadGame(path, &game, &why), GameLoad::Damaged);
    // The message must hold the expected part and end in one full stop, even when it quotes text
    // that itself ends in one.
    QVERIFY2(why.contains(error) && why.endsWith(u'.') && !why.endsWith(QLatin1String("..")), qPrintable(why));
    QCOMPARE(game.code, QStringLiteral("KEEP22"));
}

void GameFileTest::unreadableFile()
{
    const QString path = dir.filePath(QStringLiteral("locked.txt"));
    QVERIFY(saveGame(path, abc()).saved());
    // The owner may write but not read.
    QVERIFY(QFile::setPermissions(path, QFile::WriteOwner));
    const PermissionsEnforced enforced;
    Game game;
    QString why;
    QCOMPARE(loadGame(path, &game, &why), GameLoad::Unreadable);
    // Matches "Permission" and "permission" alike.
    QVERIFY2(why.contains(QLatin1String("ermission")), qPrintable(why));
}

void GameFileTest::codeOfADamagedFile()
{
    const QString path = dir.filePath(QStringLiteral("typo.txt"));
    // The code is read even from a file that would not load (B22 is the wrong letter) and is
    // normalised as on loading.
    QVERIFY(writeFile(path, "#code abc-234\n#pattern line\n#calls B12 I22 B22\n"));
    QCOMPARE(codeInFile(path), QStringLiteral("ABC234"));
    QVERIFY(writeFile(path, "#code ABC1\n#pattern line\n#calls B12\n"));
    QCOMPARE(codeInFile(path), QString());
    QCOMPARE(codeInFile(dir.filePath(QStringLiteral("missing.txt"))), QString());
}

void GameFileTest::callsNeverRepeatAndEndAtSeventyFive()
{
    Game game;
    const QDateTime now = at("2026-12-13T19:00:00Z");
    // A default game has 75 numbers: each of 75 calls succeeds, each with its own time, and the
    // 76th fails.
    for (int call = 0; call < 75; ++call)
        QVERIFY(game.callNext(now.addSecs(call)));
    QVERIFY(!game.callNext(now));
    QList<int> sorted = game.calls;
    std::sort(sorted.begin(), sorted.end());
    QList<int> all(75);
    std::iota(all.begin(), all.end(), 1);
    QCOMPARE(sorted, all);
    QCOMPARE(game.callTimes.size(), 75);
    QCOMPARE(game.callTimes[74], now.addSecs(74));

    QVERIFY(game.undoLastCall());
    QCOMPARE(game.calls.size(), 74);
    QCOMPARE(game.callTimes.size(), 74);
    // After the undo, the number taken back is the only one not called, so callNext must give it
    // again.
    QVERIFY(game.callNext(now)); // the number taken back comes back, the only one left
    QCOMPARE(game.calls.size(), 75);
    // Calls set without times: callNext pads the times with unknown ones before adding its own, so
    // three times for three calls.
    game.calls = {5, 6}; // set without times: they are not known
    game.callTimes.clear();
    QVERIFY(game.callNext(now));
    QCOMPARE(game.callTimes, (QList<QDateTime>{QDateTime(), QDateTime(), now}));
    QVERIFY(game.undoLastCall() && game.undoLastCall() && game.undoLastCall());
    QVERIFY(!game.undoLastCall());
    QVERIFY(game.callTimes.isEmpty());
}

void GameFileTest::undoTakesBackTheWinnersThatNeedTheCall_data()
{
    QTest::addColumn<int>("callsAfterLine");
    QTest::addColumn<int>("atCall");
    QTest::addColumn<bool>("stays");
    // The top row's five numbers are called, then `callsAfterLine` numbers not on the card. Row
    // one: 6 calls, undo drops an off-card number, the line stays complete and 5 ≤ 5 calls remain.
    // Row three: complete still, but confirmed at call 6 with 5 left. Rows two and four: undo
    // drops a top-row number, so the card is no longer complete.
    QTest::newRow("complete before the last call") << 1 << 5 << true;
    QTest::newRow("complete at the last call") << 0 << 5 << false;
    QTest::newRow("confirmed at a call beyond those left") << 1 << 6 << false;
    QTest::newRow("its card no longer complete, whatever its call") << 0 << 3 << false;
}

void GameFileTest::undoTakesBackTheWinnersThatNeedTheCall()
{
    QFETCH(int, callsAfterLine);
    QFETCH(int, atCall);
    QFETCH(bool, stays);
    Game game = abc();
    const Card card = gameCard(game.code, game.setup, {1, 1});
    for (int column = 0; column < card.grid.columns; ++column)
        game.calls << card.at(column, 0); // the top row: no free centre in it
    // `callsAfterLine` is counted down only when a number is added, so numbers on the card are
    // skipped without being counted; with 0 the loop never runs.
    for (int call = 1; callsAfterLine > 0; ++call)
        if (!card.cells.contains(call) && callsAfterLine-- > 0)
            game.calls << call;
    const QDateTime now = at("2026-12-13T19:00:00Z");
    // Of an own pattern since deleted: its call alone decides, and that call stays.
    const Winner other{{2, 4}, QStringLiteral("letter-t"), 2, now};
    game.winners = {other};
    // Added after `other`, so the check below that `other` stays first also shows that undo
    // removes only this winner.
    game.recordWinner({1, 1}, atCall, now);
    const QList<int> calls = game.calls;

    // Asked before the undo: the winners the undo would take back.
    QCOMPARE(game.winnersNeedingLastCall().size(), stays ? 0 : 1);
    QVERIFY(game.undoLastCall());
    QCOMPARE(game.calls, calls.first(calls.size() - 1));
    QCOMPARE(game.winners.size(), stays ? 2 : 1);
    // `other` names no known pattern, so only its call 2 counts, and 2 calls remain.
    QCOMPARE(game.winners.first(), other);
}

void GameFileTest::stagesAndWinners()
{
    Game game = abc();
    game.pattern = QStringLiteral("corners");
    // Without stage play the game's own pattern is current.
    QCOMPARE(game.currentPattern().cliName, QStringLiteral("corners"));
    game.stagePlay = true;
    const QDateTime now = at("2026-12-13T19:00:00Z");
    QStringList won;
    do {
        // With stage play the current pattern follows the stage, line, two-lines, full, whatever
        // `pattern` is; each winner is on a new sheet, and nextStage fails after full, leaving
        // stage at 2.
        game.recordWinner({int(game.winners.size()) + 1, 1}, 10, now);
        won << game.currentPattern().cliName;
    } while (game.nextStage());
    QCOMPARE(won, (QStringList{"line", "two-lines", "full"}));
    QCOMPARE(game.stage, 2);
    QCOMPARE(game.winners.last(), (Winner{{3, 1}, QStringLiteral("full"), 10, now}));

    // Sheets 41 to 45 (41 + 5 − 1), then 1 to 40 a day later, merge into one range, 1-45; the
    // first time stays the earlier one though it was recorded first.
    game.recordMade(41, 5, now);
    game.recordMade(1, 40, now.addDays(1));
    QCOMPARE(game.made.text(), QStringLiteral("1-45"));
    QCOMPARE(game.firstMade, now);
    QCOMPARE(game.lastMade, now.addDays(1));
}

void GameFileTest::ownPatternPlaysOnWithoutTheSettings()
{
    // A quoted name, then five rows of five cells with X marked.
    const OwnPattern letterT = *readOwnPattern(QStringLiteral("\"Letter T\" XXXXX/..X../..X../..X../..X.."));
    // Settings shared by the whole program; cleared at the end so later tests see no own patterns.
    prefModule.ownPatterns = {letterT};
    Game game = abc();
    game.pattern = QStringLiteral("Letter T");
    game.calls = {1, 16, 31};
    game.callTimes = QList<QDateTime>(3, at("2026-12-13T19:01:00Z"));
    game.winners = {{{12, 3}, QStringLiteral("Letter T"), 3, at("2026-12-13T19:20:00Z")}};
    const QString path = dir.filePath(QStringLiteral("PAT234.txt"));
    QVERIFY(saveGame(path, game).saved());

    // The settings lost, or the file copied to another computer: the file keeps the shape.
    prefModule.ownPatterns.clear();
    Game read;
    QString error;
    QCOMPARE(loadGame(path, &read, &error), GameLoad::Loaded);
    QCOMPARE(read.currentPattern(), singleShape(letterT.name, letterT.name, letterT.cells));
    QCOMPARE(read.winners, game.winners);
    // The pattern is found, so no note is due.
    QCOMPARE(gonePatternNote(read), QString());
    QVERIFY(saveGame(path, read).saved()); // and keeps it when saved again
    QCOMPARE(loadGame(path, &read, &error), GameLoad::Loaded);
    // Saved again from the read game, the shape survives a second round.
    QCOMPARE(read.ownPatterns, QList<OwnPattern>{letterT});

    // An older version's file names the pattern alone: it plays on with the first pattern and keeps the name.
    QVERIFY(writeFile(
        path, "#code ABC234\n#pattern Letter T\n#calls 1 16 31\n#winner 12-3 3 2026-12-13T19:20:00Z Letter T\n"));
    QCOMPARE(loadGame(path, &read, &error), GameLoad::Loaded);
    QCOMPARE(read.currentPattern().cliName, QStringLiteral("line"));
    QCOMPARE(read.winners.value(0).pattern, QStringLiteral("Letter T"));
    QCOMPARE(gonePatternNote(read),
             QStringLiteral("Game ABC234 is played for the pattern \"Letter T\", which is no "
                            "longer among the patterns: it goes on with Any line."));
    // Saved while playing on with the fallback; loading with the settings back shows the name, not
    // "line", was kept.
    QVERIFY(saveGame(path, read).saved());
    prefModule.ownPatterns = {letterT}; // the settings are back
    QCOMPARE(loadGame(path, &read, &error), GameLoad::Loaded);
    QCOMPARE(read.currentPattern().name, QStringLiteral("Letter T"));
    // So later tests see no own patterns.
    prefModule.ownPatterns.clear();
}

QTEST_GUILESS_MAIN(GameFileTest)
#include "game_file.moc"
