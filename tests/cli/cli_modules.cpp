// The program alone answers --version, --help and --check, which need Qt Core only; the export and the windows
// come from its modules, and neither the program nor the export's module links what only the windows need, found beside the program as the build tree puts them and as they are installed
// (lib/<triplet>/quillbrook beside its bin folder), and a missing module is said so instead of a crash.

#include "support/Pdf.h"
#include "support/ProgramRun.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

namespace {

const QStringList moduleFiles{QStringLiteral("quillbrook-export.so"), QStringLiteral("quillbrook-windows.so")};

bool copyFile(const QString &from, const QString &to)
{
    return QDir().mkpath(QFileInfo(to).path()) && QFile::copy(from, to);
}

// Every file under `from` copied to the same place under `to`.
bool copyFolder(const QString &from, const QString &to)
{
    QDirIterator files(from, QDir::Files, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        const QString file = files.next();
        if (!copyFile(file, to + u'/' + QDir(from).relativeFilePath(file)))
            return false;
    }
    return true;
}

// The libraries `file` names as needed, as the loader reads them.
QStringList neededLibraries(const QString &file)
{
    QProcess readelf;
    readelf.start(QStringLiteral("readelf"), {QStringLiteral("-d"), file});
    if (!readelf.waitForFinished(30000) || readelf.exitCode() != 0)
        return {QStringLiteral("(readelf failed)")};
    QStringList libraries;
    for (const QString &line : QString::fromLocal8Bit(readelf.readAllStandardOutput()).split(u'\n'))
        if (line.contains(QLatin1String("(NEEDED)")))
            libraries << line.section(u'[', 1).section(u']', 0, 0);
    return libraries;
}

} // namespace

class CliModulesTest : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();

    void programAlone_data();
    void programAlone();
    void installedModulesFound();
    void linksNoWindowLibraries_data();
    void linksNoWindowLibraries();

private:
    ProgramRun run(const QString &program, const QStringList &arguments) const;

    QTemporaryDir dir;
    QString program;
};

void CliModulesTest::initTestCase()
{
    QVERIFY(dir.isValid());
    program = qEnvironmentVariable("QUILLBROOK_BINARY");
    QVERIFY(QFileInfo(program).isExecutable());
    for (const QString &module : moduleFiles)
        QVERIFY2(QFileInfo::exists(QFileInfo(program).dir().filePath(QStringLiteral(MODULE_DIR "/") + module)),
                 qPrintable(module));
}

ProgramRun CliModulesTest::run(const QString &program, const QStringList &arguments) const
{
    QProcessEnvironment set;
    set.insert(QStringLiteral("XDG_CONFIG_HOME"), dir.filePath(QStringLiteral("config")));
    set.insert(QStringLiteral("XDG_DATA_HOME"), dir.filePath(QStringLiteral("data")));
    set.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen")); // the windows need no display
    return runProgramAt(program, arguments, set);
}

void CliModulesTest::programAlone_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("out"); // a part of standard output
    QTest::addColumn<QString>("err"); // a part of standard error

    QTest::newRow("version") << QStringList{"--version"} << 0 << "quillbrook "
                             << "";
    QTest::newRow("help") << QStringList{"--help"} << 0 << "--export"
                          << "";
    QTest::newRow("check") << QStringList{"--check",  "1-1",           "--game",    "ABC234",
                                          "--called", "5 27 43 53 62", "--pattern", "line"}
                           << 0 << "Wins with Any line"
                           << "";
    QTest::newRow("export") << QStringList{"--export", "sheets.pdf"} << 1 << ""
                            << "quillbrook: quillbrook-export.so is missing";
    QTest::newRow("windows") << QStringList{} << 1 << ""
                             << "quillbrook: quillbrook-windows.so is missing";
}

void CliModulesTest::programAlone()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, exitCode);
    QFETCH(QString, out);
    QFETCH(QString, err);

    const QString alone = dir.filePath(QStringLiteral("alone/quillbrook"));
    QVERIFY(QFileInfo::exists(alone) || copyFile(program, alone));
    QDir::setCurrent(dir.path()); // where sheets.pdf would go
    const ProgramRun ran = run(alone, arguments);
    QCOMPARE(ran.exitCode, exitCode);
    QVERIFY2(ran.out.contains(out), qPrintable(ran.out));
    QVERIFY2(ran.err.contains(err), qPrintable(ran.err));
    QVERIFY(!QFileInfo::exists(dir.filePath(QStringLiteral("sheets.pdf"))));
}

void CliModulesTest::installedModulesFound()
{
    // As the package lays them out: bin/quillbrook, its modules, and the pictures in share/quillbrook.
    const QString root = dir.filePath(QStringLiteral("installed"));
    const QString installed = root + QStringLiteral("/bin/quillbrook");
    QVERIFY(copyFile(program, installed));
    const QDir built = QFileInfo(program).dir();
    for (const QString &module : moduleFiles)
        QVERIFY(copyFile(built.filePath(QStringLiteral(MODULE_DIR "/") + module),
                         root + QStringLiteral("/" MODULE_DIR "/") + module));
    QVERIFY(copyFolder(qEnvironmentVariable("QUILLBROOK_TEST_RESOURCES"), root + QStringLiteral("/share/quillbrook")));

    const QString sheets = dir.filePath(QStringLiteral("installed.pdf"));
    const ProgramRun ran = run(installed, {QStringLiteral("--export"), sheets, QStringLiteral("--sheets"), "2"});
    QVERIFY2(ran.exitCode == 0, qPrintable(ran.err));
    QVERIFY2(ran.out.startsWith(QLatin1String("Game ")), qPrintable(ran.out));
    QCOMPARE(Pdf::pageCount(sheets), 2);
}

void CliModulesTest::linksNoWindowLibraries_data()
{
    QTest::addColumn<QString>("file"); // beside the program

    QTest::newRow("program") << QStringLiteral("quillbrook");
    QTest::newRow("export module") << QStringLiteral(MODULE_DIR "/quillbrook-export.so");
}

void CliModulesTest::linksNoWindowLibraries()
{
    QFETCH(QString, file);
    // Each library the loader maps and links costs every export its time; these are the windows' alone.
    const QStringList needed = neededLibraries(QFileInfo(program).dir().filePath(file));
    QVERIFY2(needed.contains(QLatin1String("libQt6Core.so.6")), qPrintable(needed.join(u' ')));
    for (const char *windowsOnly :
         {"libQt6Widgets", "libQt6PrintSupport", "libQt6Network", "libQt6TextToSpeech", "libxcb.so"}) {
        for (const QString &library : needed)
            QVERIFY2(!library.startsWith(QLatin1String(windowsOnly)), qPrintable(library));
    }
}

QTEST_GUILESS_MAIN(CliModulesTest)
#include "cli_modules.moc"
