// "Print Sheets...", printed for real to PDF files and read back: the export's pages, nothing at all when
// any question or the print dialog is cancelled, and a print that did not come out is told.

#include "support/Pdf.h"

#include "cards/CheckCode.h"
#include "export/ExportMenu.h"
#include "export/SheetExport.h"
#include "export/SheetsPrint.h"
#include "game/GameLibrary.h"
#include "sheet/Pictures.h"
#include "support/FakeOutside.h"
#include "support/FileSizeLimit.h"
#include "support/TestEnvironment.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include <optional>

namespace {

// One game code serves both as the fake's answer to the start question and as the key for reading
// the saved game back afterwards.
const QString Code = QStringLiteral("ABC234");

// The words of each page, in order of their text: pages of other sizes are read in other orders.
QList<QStringList> pageWords(const QString &file)
{
    // Each page's words are sorted, so two files can be compared whatever order the extractor
    // reads them in; only which words a page holds, and how often, still counts.
    QList<QStringList> pages;
    // Pages are counted from 1, and Pdf::pageCount is asked again on every pass of the loop.
    for (int page = 1; page <= Pdf::pageCount(file); ++page) {
        QStringList words;
        for (const PdfWord &word : Pdf::words(file, page))
            words << word.text;
        words.sort();
        pages << words;
    }
    return pages;
}

} // namespace

// Runs the print path end to end: the FakeOutside answers the start question and the print dialog,
// and the printed file is compared with a direct export of the same sheets.
class ExportOnPaperTest : public QObject
{
    Q_OBJECT

    std::optional<TestEnvironment> environment;
    // One folder serves every test; cleanup empties it, so each test can check that nothing new
    // appeared there.
    QTemporaryDir dir;

private slots:
    void initTestCase()
    {
        QVERIFY(dir.isValid());
        // The picture folder comes from the environment, so backdrops and free-space pictures can
        // be found when pages are drawn.
        Pictures::setResourceFolder(qEnvironmentVariable("QUILLBROOK_TEST_RESOURCES"));
    }
    // A fresh TestEnvironment is made for each test, and cleanup ends it again.
    void init() { environment.emplace(); }
    void cleanup()
    {
        environment.reset();
        // Only plain files at the top level are removed, which is all these tests write.
        for (const QString &name : QDir(dir.path()).entryList(QDir::Files))
            QFile::remove(dir.filePath(name));
    }

    void printsTheExportsPages()
    {
        FakeOutside fake;
        // The range starts at sheet 7 and holds two sheets, which is why the game is saved as made
        // "7-8" and the second page is sheet 8.
        fake.gameStartAnswers = {SheetRange(Code, 7, 2)};
        // Setting printToPdf makes the fake print dialog send its output to this file.
        fake.printToPdf = dir.filePath(QStringLiteral("printed.pdf"));
        printSheetsFromMenu(nullptr);
        // The start question is asked before the print dialog, and nothing else is asked.
        QCOMPARE(fake.calls, QStringList({"game-start", "print-dialog"}));
        QCOMPARE(fake.messages, QStringList());

        // The game's file was made with its secret before the sheets were printed with its check codes.
        SheetRange sheets(Code, 7, 2);
        // The secret is read back from the saved game, so the reference export prints the same
        // check codes as the print did.
        sheets.secret = savedGame(Code).game.secret;
        QCOMPARE(sheets.secret.size(), GameSecretBytes);
        const QString exported = dir.filePath(QStringLiteral("exported.pdf"));
        QString error;
        QVERIFY2(exportSheets(exported, sheets, lookFromSettings(), {}, &error), qPrintable(error));
        const QList<QStringList> printed = pageWords(fake.printToPdf);
        QCOMPARE(printed.size(), 2);
        // With both sides sorted, the two files must hold the same words page for page.
        QCOMPARE(printed, pageWords(exported));
        // Index 1 is the second page, sheet 8, whose four cards carry the numbers 8-1 to 8-4.
        for (const char *word : {"ABC234", "Sheet", "8", "8-1", "8-2", "8-3", "8-4"})
            QVERIFY2(printed[1].contains(QLatin1String(word)), word);
        // Pdf::text counts pages from 1, so page 2 here is sheet 8.
        QVERIFY(Pdf::text(fake.printToPdf, 2).contains(QStringLiteral("Game ABC234 \u00b7 Sheet 8")));
        QVERIFY(Pdf::text(fake.printToPdf, 2).contains(printedCardNumber(sheets.secret, {8, 3})));
        QVERIFY(!Pdf::fonts(fake.printToPdf).trimmed().isEmpty()); // text, not a picture of it
        QCOMPARE(savedGame(Code).game.made.text(), QStringLiteral("7-8"));
    }

    void cancelAnywherePrintsNothing_data()
    {
        QTest::addColumn<QList<SheetRange>>("started");
        QTest::addColumn<QStringList>("calls");
        // With no answer given, the start question is cancelled and nothing else is asked.
        QTest::newRow("start") << QList<SheetRange>{} << QStringList{"game-start"};
        // The start question is answered, so the print dialog is reached and cancelled there.
        QTest::newRow("print dialog") << QList<SheetRange>{SheetRange(Code, 1, 3)}
                                      << QStringList{"game-start", "print-dialog"};
    }

    void cancelAnywherePrintsNothing()
    {
        QFETCH(QList<SheetRange>, started);
        QFETCH(QStringList, calls);
        FakeOutside fake;
        fake.gameStartAnswers = started;
        printSheetsFromMenu(nullptr);
        QCOMPARE(fake.calls, calls);
        QCOMPARE(fake.messages, QStringList());
        // Cancelling at either step leaves no file in the folder.
        QVERIFY(QDir(dir.path()).isEmpty());
        // The game is saved only once something has been printed.
        QCOMPARE(savedGame(Code).state, GameLoad::NoGame);
    }

    void failedPrintIsTold_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("fullDisk");
        QTest::addColumn<QString>("told");
        QTest::newRow("folder missing") << QStringLiteral("missing/sheets.pdf") << false
                                        << QStringLiteral(
                                               "The sheets were not printed: the file \"%1\" could not be written.");
        QTest::newRow("disk full") << QStringLiteral("sheets.pdf") << true
                                   << QStringLiteral(
                                          "The sheets were not printed: the file \"%1\" could not be written "
                                          "completely. Is the disk full?");
    }

    // Each row makes the print fail in its own way and checks the one message that follows.
    void failedPrintIsTold()
    {
        QFETCH(QString, name);
        QFETCH(bool, fullDisk);
        QFETCH(QString, told);
        FakeOutside fake;
        fake.gameStartAnswers = {SheetRange(Code, 1, 3)};
        fake.printToPdf = dir.filePath(name);
        {
            // Only the disk-full row sets a size limit, and the end of the enclosing block lifts
            // it again before the message is checked.
            std::optional<FileSizeLimit> limit;
            if (fullDisk) {
                limit.emplace(rlim_t(5000)); // within the first page
                // The check confirms that the limit really took effect, so the failure comes from
                // the limit and from nothing else.
                QVERIFY(limit->active());
            }
            printSheetsFromMenu(nullptr);
        }
        // The message names the file with native separators.
        QCOMPARE(fake.messages, QStringList{told.arg(QDir::toNativeSeparators(fake.printToPdf))});
        // A print that failed saves no game, just as a cancelled one does.
        QCOMPARE(savedGame(Code).state, GameLoad::NoGame);
    }
};

QTEST_MAIN(ExportOnPaperTest)
#include "export_on_paper.moc"
