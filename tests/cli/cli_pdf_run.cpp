#include "support/Pdf.h"

#include "BuildInfo.h"
#include "cli/CommandLine.h"
#include "support/FileSizeLimit.h"
#include "support/ProgramRun.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Where the program keeps its games when its config folder is `configHome`.
QString dataHomeBeside(const QString &configHome)
{
    return configHome + QStringLiteral("-data");
}

// The sheets the program keeps as made of the game `code` with this config folder; empty when none.
QByteArray sheetsMade(const QString &configHome, const QString &code)
{
    QFile file(dataHomeBeside(configHome) + QStringLiteral("/quillbrook/games/%1.txt").arg(code));
    for (const QByteArray &line : file.open(QIODevice::ReadOnly) ? file.readAll().split('\n') : QList<QByteArray>())
        if (line.startsWith("#made "))
            return line.mid(6);
    return {};
}

// The words of every page, one string a page.
QStringList pageTexts(const QString &file)
{
    QStringList texts;
    for (const PdfPage &page : Pdf::pages(file)) {
        QStringList words;
        for (const PdfWord &word : page.words)
            words << word.text;
        texts << words.join(u' ');
    }
    return texts;
}

// The program with its own config folder, its data folder beside it (and, when given, a disk that is full
// after `room` bytes of a file).
ProgramRun runProgram(const QStringList &arguments, const QString &configHome, rlim_t room = 0)
{
    QProcessEnvironment set;
    set.insert(QStringLiteral("XDG_CONFIG_HOME"), configHome);
    set.insert(QStringLiteral("XDG_DATA_HOME"), dataHomeBeside(configHome));
    if (!room)
        return ::runProgram(arguments, set);
    return ::runProgram(arguments, set, [room] { FileSizeLimit::applyToThisProcess(room); });
}

} // namespace

class CommandLineTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();

    void otherArgumentsStartTheWindows_data();
    void otherArgumentsStartTheWindows();
    void helpAndVersion_data();
    void helpAndVersion();
    void usageErrorsExitWithTwo_data();
    void usageErrorsExitWithTwo();
    void unwritableFileExitsWithOne_data();
    void unwritableFileExitsWithOne();
    void exportUsesTheSavedSettingsAndLeavesThemAlone();
    void exportWithoutPreferenceFileCreatesNone();
    void exportWithoutGameMakesANewOne();
    void gameAndFirstWriteTheSameSheetsEveryRun();

private:
    QTemporaryDir dir;
    QString configHome;
};

void CommandLineTest::initTestCase()
{
    QVERIFY(dir.isValid());
    QVERIFY(QFileInfo(qEnvironmentVariable("QUILLBROOK_BINARY")).isExecutable());
}

void CommandLineTest::init()
{
    const QString name =
        QString::fromLatin1(QTest::currentTestFunction()) + QString::fromLatin1(QTest::currentDataTag());
    QVERIFY(QDir(dir.path()).mkpath(name));
    configHome = dir.filePath(name);
    QDir::setCurrent(configHome); // where a relative file name would land
}

void CommandLineTest::otherArgumentsStartTheWindows_data()
{
    // clang-format off
    QTest::addColumn<QStringList>("arguments");
    QTest::newRow("none") << QStringList{};
    QTest::newRow("Qt's own options") << QStringList{QStringLiteral("-platform"), QStringLiteral("offscreen")};
    QTest::newRow("ours after Qt's") << QStringList{QStringLiteral("-style"), QStringLiteral("fusion"),
                                                    QStringLiteral("--help")};
    QTest::newRow("Qt's with two dashes and a value") << QStringList{QStringLiteral("--style=fusion")};
    QTest::newRow("end of options alone") << QStringList{QStringLiteral("--")};
    // clang-format on
}

void CommandLineTest::otherArgumentsStartTheWindows()
{
    QFETCH(QStringList, arguments);
    QList<QByteArray> storage{QByteArrayLiteral("quillbrook")};
    for (const QString &argument : arguments)
        storage << argument.toLocal8Bit();
    std::vector<char *> argv;
    for (QByteArray &argument : storage)
        argv.push_back(argument.data());
    argv.push_back(nullptr);
    QCOMPARE(runCommandLine(int(storage.size()), argv.data()), std::nullopt);
}

void CommandLineTest::helpAndVersion_data()
{
    // clang-format off
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("expected");
    QTest::newRow("--help") << QStringList{QStringLiteral("--help")} << QStringLiteral("--export FILE.pdf");
    QTest::newRow("-h") << QStringList{QStringLiteral("-h")} << QStringLiteral("--sheets N");
    QTest::newRow("game options") << QStringList{QStringLiteral("--help")}
                                  << QStringLiteral("[--export FILE.pdf [--sheets N] [--game CODE] [--first K]]");
    QTest::newRow("help wins") << QStringList{QStringLiteral("--export"), QStringLiteral("x.pdf"),
                                              QStringLiteral("--help")}
                               << QStringLiteral("Usage: quillbrook");
    QTest::newRow("--version") << QStringList{QStringLiteral("--version")}
                               << QStringLiteral("quillbrook %1\n").arg(QLatin1String(ShortVersion));
    // clang-format on
}

void CommandLineTest::helpAndVersion()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, expected);
    const ProgramRun run = runProgram(arguments, configHome);
    QCOMPARE(run.exitCode, 0);
    QVERIFY2(run.out.contains(expected), qPrintable(run.out));
    QCOMPARE(programLines(run.err), QStringList());
    QVERIFY(QDir(configHome).isEmpty());
}

void CommandLineTest::usageErrorsExitWithTwo_data()
{
    // clang-format off
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("mentions");
    QTest::newRow("file missing") << QStringList{QStringLiteral("--export")} << QStringLiteral("--export");
    QTest::newRow("unknown option") << QStringList{QStringLiteral("--export"), QStringLiteral("s.pdf"),
                                                   QStringLiteral("--colour")}
                                    << QStringLiteral("--colour");
    QTest::newRow("stray argument") << QStringList{QStringLiteral("--export"), QStringLiteral("s.pdf"),
                                                   QStringLiteral("more.pdf")}
                                    << QStringLiteral("more.pdf");
    QTest::newRow("no sheets") << QStringList{QStringLiteral("--export"), QStringLiteral("s.pdf"),
                                              QStringLiteral("--sheets"), QStringLiteral("0")}
                               << QStringLiteral("'0'");
    QTest::newRow("too many sheets") << QStringList{QStringLiteral("--export=s.pdf"), QStringLiteral("--sheets=10001")}
                                     << QStringLiteral("'10001'");
    QTest::newRow("not a number") << QStringList{QStringLiteral("--export"), QStringLiteral("s.pdf"),
                                                 QStringLiteral("--sheets"), QStringLiteral("four")}
                                  << QStringLiteral("'four'");
    QTest::newRow("count without a file")
        << QStringList{QStringLiteral("--sheets"), QStringLiteral("4")} << QStringLiteral("--export");
    QTest::newRow("stray argument first")
        << QStringList{QStringLiteral("bogus"), QStringLiteral("--export"), QStringLiteral("s.pdf")}
        << QStringLiteral("'bogus'");
    QTest::newRow("unknown option first")
        << QStringList{QStringLiteral("--colour=red"), QStringLiteral("--export"), QStringLiteral("s.pdf")}
        << QStringLiteral("'--colour'");
    QTest::newRow("unknown short option")
        << QStringList{QStringLiteral("--export"), QStringLiteral("s.pdf"), QStringLiteral("-x")}
        << QStringLiteral("'-x'");
    QTest::newRow("Qt's option after ours") << QStringList{QStringLiteral("--export"), QStringLiteral("s.pdf"),
                                                           QStringLiteral("-platform"), QStringLiteral("xcb")}
                                            << QStringLiteral("'-platform'");
    QTest::newRow("file twice") << QStringList{QStringLiteral("--export"), QStringLiteral("a.pdf"),
                                               QStringLiteral("--export=b.pdf")}
                                << QStringLiteral("--export is given more than once");
    QTest::newRow("count twice") << QStringList{
        QStringLiteral("--sheets=2"), QStringLiteral("--export"), QStringLiteral("s.pdf"), QStringLiteral("--sheets"),
        QStringLiteral("3")} << QStringLiteral("--sheets is given more than once");
    QTest::newRow("empty file name") << QStringList{QStringLiteral("--export=")}
                                     << QStringLiteral("--export needs a file name");
    QTest::newRow("game without a file") << QStringList{"--game", "ABC234"} << "--game needs --export FILE.pdf";
    QTest::newRow("first without a file") << QStringList{"--first=3"} << "--first needs --export FILE.pdf";
    QTest::newRow("bad code") << QStringList{"--export", "s.pdf", "--game", "ABO234"}
                              << "--game: \"ABO234\" is not a game code";
    QTest::newRow("short code") << QStringList{"--export", "s.pdf", "--game=ab-23"} << "\"ab-23\" is not a game code";
    QTest::newRow("code missing") << QStringList{"--export", "s.pdf", "--game"} << "--game";
    QTest::newRow("first sheet 0") << QStringList{"--export", "s.pdf", "--first", "0"}
                                   << "--first takes a whole number from 1 to 10000, not '0'";
    QTest::newRow("first not a number") << QStringList{"--export", "s.pdf", "--first", "one"} << "not 'one'";
    QTest::newRow("past the last sheet") << QStringList{"--export", "s.pdf", "--sheets", "3", "--first", "9999"}
                                         << "--first 9999 with 3 sheets goes past sheet 10000";
    QTest::newRow("default count past the last sheet")
        << QStringList{"--first=9992", "--export", "s.pdf"} << "--first 9992 with 10 sheets goes past sheet 10000";
    QTest::newRow("game twice") << QStringList{"--export", "s.pdf", "--game", "ABC234", "--game", "ABC235"}
                                << "--game is given more than once";
    // clang-format on
}

void CommandLineTest::usageErrorsExitWithTwo()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, mentions);
    const ProgramRun run = runProgram(arguments, configHome);
    QCOMPARE(run.exitCode, 2);
    QCOMPARE(run.out, QString());
    const QStringList lines = programLines(run.err);
    QCOMPARE(lines.size(), 1);
    QVERIFY2(lines[0].startsWith(QLatin1String("quillbrook: ")) && lines[0].contains(mentions), qPrintable(lines[0]));
    QVERIFY(QDir(configHome).isEmpty());
    QVERIFY(!QFileInfo::exists(dataHomeBeside(configHome)));
}

void CommandLineTest::unwritableFileExitsWithOne_data()
{
    // clang-format off
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("fullDisk"); // full as the end of the file is written
    QTest::newRow("folder missing") << QStringLiteral("no such folder/sheets.pdf") << false;
    QTest::newRow("disk full") << QStringLiteral("sheets.pdf") << true;
    // clang-format on
}

void CommandLineTest::unwritableFileExitsWithOne()
{
    QFETCH(QString, name);
    QFETCH(bool, fullDisk);
    const QString file = dir.filePath(name);
    rlim_t room = 0;
    if (fullDisk) {
        QCOMPARE(runProgram({QStringLiteral("--export"), file}, configHome).exitCode, 0);
        room = rlim_t(QFileInfo(file).size() - 300); // far less than the dealt numbers can change it
        QVERIFY(QFile::remove(file));
    }
    const ProgramRun run = runProgram({QStringLiteral("--export"), file}, configHome, room);
    QCOMPARE(run.exitCode, 1);
    QCOMPARE(run.out, QString());
    const QStringList lines = programLines(run.err);
    QCOMPARE(lines.size(), 1);
    QVERIFY2(lines[0].contains(QDir::toNativeSeparators(file)), qPrintable(lines[0]));
    QVERIFY(!QFileInfo::exists(file));
}

void CommandLineTest::exportUsesTheSavedSettingsAndLeavesThemAlone()
{
    const QString preferences = QDir(configHome).filePath(QStringLiteral("quillbrook.txt"));
    QFile saved(preferences);
    QVERIFY(saved.open(QIODevice::WriteOnly));
    const QByteArray content = "#MyTitle1 Saturday Social\n#MyTitle2 Mind the Gap\n#Title1FontSize 28\n";
    saved.write(content);
    saved.close();
    const QDateTime written = QFileInfo(preferences).lastModified();

    const QString file = dir.filePath(QStringLiteral("four.pdf"));
    // The count first: options are taken in any order.
    const ProgramRun run =
        runProgram({QStringLiteral("--sheets"), QStringLiteral("4"), QStringLiteral("--export"), file}, configHome);
    QCOMPARE(run.exitCode, 0);
    QVERIFY2(QRegularExpression(QStringLiteral("^Game [2-9A-Z]{6}: wrote 4 sheets to %1\n$")
                                    .arg(QRegularExpression::escape(QDir::toNativeSeparators(file))))
                 .match(run.out)
                 .hasMatch(),
             qPrintable(run.out));
    QCOMPARE(programLines(run.err), QStringList()); // no progress when standard error is not a terminal

    const QList<PdfPage> pages = Pdf::pages(file);
    QCOMPARE(pages.size(), 4);
    QStringList words;
    for (const PdfWord &word : pages[3].words)
        words << word.text;
    QVERIFY2(words.join(u' ').contains(QLatin1String("Saturday Social")), qPrintable(words.join(u' ')));
    QVERIFY(words.join(u' ').contains(QLatin1String("Mind the Gap")));

    QVERIFY(saved.open(QIODevice::ReadOnly));
    QCOMPARE(saved.readAll(), content);
    QCOMPARE(QFileInfo(preferences).lastModified(), written);
    QCOMPARE(QDir(configHome).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
             QStringList{QStringLiteral("quillbrook.txt")});
}

void CommandLineTest::exportWithoutPreferenceFileCreatesNone()
{
    const QString file = dir.filePath(QStringLiteral("default.pdf"));
    const ProgramRun run = runProgram({QStringLiteral("--export"), file}, configHome);
    QCOMPARE(run.exitCode, 0);
    QCOMPARE(Pdf::pages(file).size(), 10);
    QVERIFY(QDir(configHome).isEmpty());
}

void CommandLineTest::exportWithoutGameMakesANewOne()
{
    const QString file = dir.filePath(QStringLiteral("new game.pdf"));
    const ProgramRun run = runProgram({QStringLiteral("--export"), file, QStringLiteral("--sheets=1")}, configHome);
    QCOMPARE(run.exitCode, 0);
    const QRegularExpressionMatch said =
        QRegularExpression(QStringLiteral("^Game ([2-9A-HJKMNP-Z]{6}): wrote 1 sheet to (.*)\n$")).match(run.out);
    QVERIFY2(said.hasMatch(), qPrintable(run.out));
    QCOMPARE(said.captured(2), QDir::toNativeSeparators(file));
    const QString code = said.captured(1);
    const QStringList pages = pageTexts(file);
    QCOMPARE(pages.size(), 1);
    QVERIFY2(pages[0].endsWith(QStringLiteral("Game %1 \u00b7 Sheet 1").arg(code)), qPrintable(pages[0]));
    QCOMPARE(sheetsMade(configHome, code), QByteArray("1"));

    // Another run, another game.
    const ProgramRun again = runProgram({QStringLiteral("--export"), file, QStringLiteral("--sheets=1")}, configHome);
    QCOMPARE(again.exitCode, 0);
    QVERIFY2(!again.out.startsWith(QStringLiteral("Game %1:").arg(code)), qPrintable(again.out));
}

void CommandLineTest::gameAndFirstWriteTheSameSheetsEveryRun()
{
    const QString first = dir.filePath(QStringLiteral("week one.pdf"));
    const QString second = dir.filePath(QStringLiteral("week two.pdf"));
    const ProgramRun one = runProgram({"--export", first, "--sheets", "3", "--game", "abc-234"}, configHome);
    const ProgramRun two =
        runProgram({"--first", "2", "--game", "ABC 234", "--export", second, "--sheets", "3"}, configHome);
    QCOMPARE(one.exitCode, 0);
    QCOMPARE(two.exitCode, 0);
    QCOMPARE(one.out, QStringLiteral("Game ABC234: wrote 3 sheets to %1\n").arg(QDir::toNativeSeparators(first)));
    QCOMPARE(two.out, QStringLiteral("Game ABC234: wrote 3 sheets to %1\n").arg(QDir::toNativeSeparators(second)));
    QCOMPARE(sheetsMade(configHome, QStringLiteral("ABC234")), QByteArray("1-4"));

    // Sheets 1-3, then 2-4: the sheets both hold are the same, numbers and all.
    const QStringList early = pageTexts(first);
    const QStringList late = pageTexts(second);
    QCOMPARE(early.size(), 3);
    QCOMPARE(late.size(), 3);
    QCOMPARE(late.mid(0, 2), early.mid(1, 2));
    for (int page = 0; page < 3; ++page) {
        const int sheet = page + 2;
        QVERIFY2(late[page].endsWith(QStringLiteral("Game ABC234 \u00b7 Sheet %1").arg(sheet)), qPrintable(late[page]));
        for (int card = 1; card <= 4; ++card)
            QVERIFY(late[page].contains(QStringLiteral("%1-%2").arg(sheet).arg(card)));
    }
    QVERIFY(late[2] != early[2]);
}

QTEST_MAIN(CommandLineTest)
#include "cli_pdf_run.moc"
