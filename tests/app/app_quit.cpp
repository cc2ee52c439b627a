// Quits the built program on a private X screen while the Caller is open, with calls made and speech on, as
// a user or a logout would: it ends cleanly, with its preferences and the game on disk.

#include "XServer.h"

#include "game/GameFile.h"
#include "support/Files.h"
#include "support/Patience.h"
#include "support/TestEnvironment.h"

#include <QDir>
#include <QTest>

namespace {

enum class Quit { Signal, QuitKey };

// The calls in the game file; empty while there is none or it cannot be read.
QList<int> savedCalls()
{
    Game game;
    QString error;
    return loadGame(gameFilePath(), &game, &error) == GameLoad::Loaded ? game.calls : QList<int>();
}

// The insides of the check boxes that can be ticked, left to right: small squares all of pure white (those
// of a disabled box are grey).
QList<QRect> tickableBoxes(const QImage &image)
{
    const auto white = [&image](int x, int y) { return image.pixel(x, y) == qRgb(255, 255, 255); };
    QList<QRect> boxes;
    QList<bool> seen(qsizetype(image.width()) * image.height());
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            if (seen[y * image.width() + x] || !white(x, y))
                continue;
            // The white area around this pixel, and how many pixels it has.
            QRect area(x, y, 1, 1);
            qsizetype count = 0;
            QList<QPoint> todo{{x, y}};
            seen[y * image.width() + x] = true;
            while (!todo.isEmpty()) {
                const QPoint p = todo.takeLast();
                ++count;
                area |= QRect(p, QSize(1, 1));
                for (const QPoint next : {p + QPoint(1, 0), p - QPoint(1, 0), p + QPoint(0, 1), p - QPoint(0, 1)})
                    if (image.rect().contains(next) && !seen[next.y() * image.width() + next.x()]
                        && white(next.x(), next.y())) {
                        seen[next.y() * image.width() + next.x()] = true;
                        todo << next;
                    }
            }
            const bool small = area.width() >= 8 && area.width() <= 20 && area.height() >= 8 && area.height() <= 20;
            if (small && qAbs(area.width() - area.height()) <= 2 && count == qsizetype(area.width()) * area.height())
                boxes << area;
        }
    std::sort(boxes.begin(), boxes.end(), [](const QRect &a, const QRect &b) { return a.x() < b.x(); });
    return boxes;
}

bool ticked(const QImage &image, const QRect &inside)
{
    for (int y = inside.top(); y <= inside.bottom(); ++y)
        for (int x = inside.left(); x <= inside.right(); ++x)
            if (qGray(image.pixel(x, y)) < 128)
                return true;
    return false;
}

} // namespace

class AppQuitTest : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void quitWithTheCallerOpenKeepsEverything_data();
    void quitWithTheCallerOpenKeepsEverything();

private:
    // Gives `window` the keyboard focus and presses `keys` (xdotool's names) there.
    void press(const QString &window, const QString &keys);
    // Ticks "Speak calls", the last of the Caller `window`'s check boxes, unless it is disabled (no voice).
    void speakCalls(const QString &window);

    std::unique_ptr<XServer> screen;
    std::unique_ptr<QProcess> program;
};

void AppQuitTest::init()
{
    screen = std::make_unique<XServer>();
    if (!screen->isRunning())
        QSKIP("Xvfb is not available");
}

void AppQuitTest::cleanup()
{
    if (program && program->state() != QProcess::NotRunning) {
        program->kill();
        program->waitForFinished(ProcessBound);
    }
    program.reset();
    screen.reset();
}

void AppQuitTest::press(const QString &window, const QString &keys)
{
    screen->xdotool({QStringLiteral("windowfocus"), QStringLiteral("--sync"), window});
    screen->xdotool({QStringLiteral("key"), QStringLiteral("--clearmodifiers"), keys});
}

void AppQuitTest::speakCalls(const QString &window)
{
    // "Call automatically every" and "Speak calls" when both can be ticked.
    const QList<QRect> boxes = tickableBoxes(screen->grab(window));
    if (boxes.size() < 2) {
        qInfo("\"Speak calls\" is disabled: no voice to speak with, the calls are made without speech.");
        return;
    }
    const QPoint centre = boxes.last().center();
    screen->xdotool({QStringLiteral("mousemove"), QStringLiteral("--window"), window, QString::number(centre.x()),
                     QString::number(centre.y()), QStringLiteral("click"), QStringLiteral("1")});
    QVERIFY(QTest::qWaitFor([&] { return ticked(screen->grab(window), boxes.last()); }, ProcessBound));
}

void AppQuitTest::quitWithTheCallerOpenKeepsEverything_data()
{
    QTest::addColumn<Quit>("quit");
    QTest::newRow("SIGTERM, as at logout") << Quit::Signal;
    QTest::newRow("Ctrl+Q in the Caller") << Quit::QuitKey;
}

void AppQuitTest::quitWithTheCallerOpenKeepsEverything()
{
    QFETCH(Quit, quit);
    const TestEnvironment environment; // the program's config and data folders (it inherits them)
    // The sheets last exported were of this game: the new game proposes its code.
    QVERIFY(QDir(environment.dataHome()).mkpath(QStringLiteral("quillbrook")));
    QVERIFY(writeFile(environment.dataHome() + QStringLiteral("/quillbrook/last-export.txt"), "#code ABC234\n"));

    program = std::make_unique<QProcess>();
    QProcessEnvironment env = screen->environment();
    env.insert(QStringLiteral("LIBC_FATAL_STDERR_"), QStringLiteral("1")); // a heap abort says why in the log
    program->setProcessEnvironment(env);
    program->setProcessChannelMode(QProcess::ForwardedChannels);
    program->start(qEnvironmentVariable("QUILLBROOK_BINARY"), {});
    QVERIFY(program->waitForStarted(ProcessBound));

    const QString panel = screen->waitForWindowTitled(QStringLiteral("Quillbrook"));
    QVERIFY(!panel.isEmpty());
    press(panel, QStringLiteral("ctrl+k")); // Game > Call Numbers...
    const QString newGame = screen->waitForWindowTitled(QStringLiteral("New Game"));
    QVERIFY(!newGame.isEmpty());
    press(newGame, QStringLiteral("Return")); // the proposed code
    const QString caller = screen->waitForWindowTitled(QStringLiteral("Caller"));
    QVERIFY(!caller.isEmpty());
    QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(gameFilePath()), ProcessBound);

    // One call at a time: the program takes a key pressed again at once for a held key, which calls once.
    const QStringList keys{QStringLiteral("Return"), QStringLiteral("space")};
    for (int call = 1; call <= 6; ++call) {
        press(caller, keys[call % 2]);
        QTRY_COMPARE_WITH_TIMEOUT(savedCalls().size(), call, ProcessBound);
        // Until the window has handled a key it may not have drawn itself: what X shows there is whatever
        // was on the screen before.
        if (call == 1) {
            speakCalls(caller);
            if (QTest::currentTestFailed())
                return;
        }
    }
    const QList<int> calls = savedCalls();

    if (quit == Quit::Signal)
        program->terminate();
    else
        press(caller, QStringLiteral("ctrl+q"));
    QVERIFY(program->waitForFinished(ProcessBound));
    QCOMPARE(program->exitStatus(), QProcess::NormalExit); // not ended by a signal, an abort among them
    QCOMPARE(program->exitCode(), 0);
    QVERIFY(fileBytes(environment.preferenceFile()).startsWith("#Window1Position 45,10\n"));
    Game saved;
    QString error;
    QCOMPARE(loadGame(gameFilePath(), &saved, &error), GameLoad::Loaded);
    QCOMPARE(saved.code, QStringLiteral("ABC234"));
    QCOMPARE(saved.calls, calls);
}

QTEST_GUILESS_MAIN(AppQuitTest)
#include "app_quit.moc"
