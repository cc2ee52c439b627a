// Starts the built program on a private X screen, as a user would, and checks what it shows and keeps.

#include "XServer.h"

#include "support/Files.h"
#include "support/Patience.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Runs the built program under a private Xvfb screen with its own settings folder, drives it with
// xdotool, and reads back window places, titles and the settings file it writes. Each test gets a
// fresh screen in init, starts the program through start, and finds the panel and sheet through
// findWindows before acting on them. A settings file is read only after the process has ended.
// defaultLines is the whole file a first run saves, one setting a line; the empty values after
// #HallDisplayScreen and #Language keep their trailing space.
const QStringList defaultLines{QStringLiteral("#Window1Position 45,10"),
                               QStringLiteral("#FreeSpacePicture Cross"),
                               QStringLiteral("#Background Artistic"),
                               QStringLiteral("#MyTitle1 Title 1"),
                               QStringLiteral("#MyTitle2 Title 2"),
                               QStringLiteral("#Title1Color Black"),
                               QStringLiteral("#Title2Color Black"),
                               QStringLiteral("#Title1FontBold True"),
                               QStringLiteral("#Title2FontBold True"),
                               QStringLiteral("#Title1FontItalics False"),
                               QStringLiteral("#Title2FontItalics False"),
                               QStringLiteral("#Title1FontSize 40"),
                               QStringLiteral("#Title2FontSize 40"),
                               QStringLiteral("#RetinaDisplay False"),
                               QStringLiteral("#TraditionalCalls False"),
                               QStringLiteral("#HallDisplayScreen "),
                               QStringLiteral("#HallDisplayLook Dark"),
                               QStringLiteral("#PlayersPhonesPort 8775"),
                               QStringLiteral("#Language ")};

// Reads a saved settings file as lines. A missing or unreadable file gives an empty list, which
// then fails any comparison with expected lines. Empty lines are dropped, so the final newline
// adds no entry, but spaces inside lines and at their ends are kept.
QStringList linesOf(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

} // namespace

class AppRealWindowsTest : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void firstRunOpensBothWindowsAndSavesDefaults();
    void storedPlaceIsRestoredAndQuitKeySaves();
    void panelDestroyedFromOutsideQuitsAndSaves();
    void settingsSurviveTheDisplayGoingAway();
    void exportKeyWinsOverTheFocusedField_data();
    void exportKeyWinsOverTheFocusedField();

private:
    bool start(const QString &configHome);
    // The control panel and the sheet window, told apart by their titles; false when either is missing.
    bool findWindows(QString *panel, QString *sheet);

    // Both are remade for each test: init makes a new screen and start a new process. Resetting
    // the screen ends its X server.
    std::unique_ptr<XServer> screen;
    std::unique_ptr<QProcess> program;
};

void AppRealWindowsTest::init()
{
    // A new X server for each test, so no window or focus from one test is seen by the next.
    // Without Xvfb the test is skipped rather than failed.
    screen = std::make_unique<XServer>();
    if (!screen->isRunning())
        QSKIP("Xvfb is not available");
}

bool AppRealWindowsTest::start(const QString &configHome)
{
    program = std::make_unique<QProcess>();
    QProcessEnvironment env = screen->environment();
    // Settings are read from and saved to quillbrook.txt in this folder, so each test starts from
    // the file it prepared, or from none.
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), configHome);
    program->setProcessEnvironment(env);
    program->setProcessChannelMode(QProcess::ForwardedChannels);
    // The binary's path comes from QUILLBROOK_BINARY, and it is started with no arguments.
    program->start(qEnvironmentVariable("QUILLBROOK_BINARY"), {});
    return program->waitForStarted(ProcessBound);
}

bool AppRealWindowsTest::findWindows(QString *panel, QString *sheet)
{
    // On a busy machine a window may be seen mapped before its title is, or a moment before the other one:
    // asked again until both stand, each known by its title.
    return QTest::qWaitFor(
        [&] {
            // Both are cleared on each try, so a window named on an earlier try cannot stand as
            // the answer.
            panel->clear();
            sheet->clear();
            const QStringList windows = screen->waitForWindows(QStringLiteral("quillbrook"), 2);
            if (windows.size() != 2)
                return false;
            for (const QString &window : windows)
                (screen->title(window) == QLatin1String("Quillbrook") ? *panel : *sheet) = window;
            return !panel->isEmpty() && !sheet->isEmpty();
        },
        ProcessBound);
}

void AppRealWindowsTest::firstRunOpensBothWindowsAndSavesDefaults()
{
    QTemporaryDir config;
    QVERIFY(start(config.path()));
    QString panel, sheet;
    QVERIFY(findWindows(&panel, &sheet));

    const QRect panelArea = screen->geometry(panel);
    const QRect sheetArea = screen->geometry(sheet);
    // The default "#Window1Position 45,10" is read as top, then left: left 10, top 45.
    QCOMPARE(panelArea.topLeft(), QPoint(10, 45));
    QCOMPARE(panelArea.width(), 268);
    QVERIFY(panelArea.height() >= 377); // the menu bar stands above the controls
    // The sheet stands beside the panel at the same top: its left, 288, is the panel's left 10
    // plus its width 268 plus 10.
    QCOMPARE(sheetArea, QRect(288, 45, 575, 748));
    QCOMPARE(screen->title(sheet), QString());

    // Logging out sends SIGTERM: the program quits as if the panel were closed, and saves.
    program->terminate();
    QVERIFY(program->waitForFinished(ProcessBound));
    QCOMPARE(program->exitStatus(), QProcess::NormalExit);
    QCOMPARE(program->exitCode(), 0);
    // With no settings file at start, the file saved at quit holds every default.
    QCOMPARE(linesOf(config.filePath(QStringLiteral("quillbrook.txt"))), defaultLines);
}

void AppRealWindowsTest::storedPlaceIsRestoredAndQuitKeySaves()
{
    QTemporaryDir config;
    QStringList stored = defaultLines;
    stored[0] = QStringLiteral("#Window1Position 80,500");
    // The trailing space must come back unchanged in the file saved at quit.
    stored[3] = QStringLiteral("#MyTitle1 Spring Fair ");
    QVERIFY(
        writeFile(config.filePath(QStringLiteral("quillbrook.txt")), stored.join(QLatin1Char('\n')).toUtf8() + '\n'));
    QVERIFY(start(config.path()));
    QString panel, sheet;
    QVERIFY(findWindows(&panel, &sheet));
    // "80,500" gives top 80 and left 500. The sheet's left, 778, is 500 + 268 + 10.
    QCOMPARE(screen->geometry(panel).topLeft(), QPoint(500, 80));
    QCOMPARE(screen->geometry(sheet).topLeft(), QPoint(778, 80));

    // --sync waits until the panel has the focus, so Ctrl+Q reaches it. --clearmodifiers keeps any
    // held key out of the press.
    screen->xdotool({QStringLiteral("windowfocus"), QStringLiteral("--sync"), panel});
    screen->xdotool({QStringLiteral("key"), QStringLiteral("--clearmodifiers"), QStringLiteral("ctrl+q")});
    QVERIFY(program->waitForFinished(ProcessBound));
    QCOMPARE(program->exitCode(), 0);
    QCOMPARE(linesOf(config.filePath(QStringLiteral("quillbrook.txt"))), stored);
}

void AppRealWindowsTest::panelDestroyedFromOutsideQuitsAndSaves()
{
    QTemporaryDir config;
    QVERIFY(start(config.path()));
    QString panel, sheet;
    QVERIFY(findWindows(&panel, &sheet));
    // The sheet window gone first must neither end nor upset the program: it still quits cleanly.
    screen->xdotool({QStringLiteral("windowclose"), sheet});
    // Once the panel is gone, the program ends with exit code 0 and saves the defaults, as on a
    // first run.
    screen->xdotool({QStringLiteral("windowclose"), panel});
    QVERIFY(program->waitForFinished(ProcessBound));
    QCOMPARE(program->exitCode(), 0);
    QCOMPARE(linesOf(config.filePath(QStringLiteral("quillbrook.txt"))), defaultLines);
}

void AppRealWindowsTest::settingsSurviveTheDisplayGoingAway()
{
    QTemporaryDir config;
    QVERIFY(start(config.path()));
    QString panel, sheet;
    QVERIFY(findWindows(&panel, &sheet));
    screen.reset(); // the X server ends, as at the end of a session
    // Only the saved file is checked here, not the exit code.
    QVERIFY(program->waitForFinished(ProcessBound));
    QCOMPARE(linesOf(config.filePath(QStringLiteral("quillbrook.txt"))), defaultLines);
}

void AppRealWindowsTest::exportKeyWinsOverTheFocusedField_data()
{
    // clang-format off
    QTest::addColumn<QStringList>("keysBefore");
    QTest::newRow("size box, the focus at start-up") << QStringList{};
    // Tab moves the focus from the size box to the title field.
    QTest::newRow("title field") << QStringList{QStringLiteral("Tab")};
    // clang-format on
}

void AppRealWindowsTest::exportKeyWinsOverTheFocusedField()
{
    QFETCH(QStringList, keysBefore);
    QTemporaryDir config;
    QVERIFY(start(config.path()));
    QString panel, sheet;
    findWindows(&panel, &sheet);
    screen->xdotool({QStringLiteral("windowfocus"), QStringLiteral("--sync"), panel});
    for (const QString &key : keysBefore)
        screen->xdotool({QStringLiteral("key"), QStringLiteral("--clearmodifiers"), key});
    // A line edit binds Ctrl+E to "end of line"; the menu's Export Sheets comes first.
    screen->xdotool({QStringLiteral("key"), QStringLiteral("--clearmodifiers"), QStringLiteral("ctrl+e")});
    QStringList titles;
    // Three windows are waited for, the third being the export dialog. Their titles, joined by |,
    // form the failure message.
    for (const QString &window : screen->waitForWindows(QStringLiteral("quillbrook"), 3))
        titles << screen->title(window);
    QVERIFY2(titles.contains(QStringLiteral("Export Sheets")), qPrintable(titles.join(u'|')));
    // Killed rather than sent SIGTERM: nothing this test saves is read.
    program->kill();
    program->waitForFinished(ProcessBound);
}

QTEST_GUILESS_MAIN(AppRealWindowsTest)
#include "app_real_windows.moc"
