// The Caller on a game of each kind: the board and the latest call, a late claim checked and confirmed as a
// winner, 90-ball's board by decades and its traditional calls, a picture changed since the sheets were made,
// and long phrases on the board and the checked card at the window's opening size.

#include "caller/CallBoard.h"
#include "caller/CallerWindow.h"
#include "caller/CardGrid.h"
#include "caller/GameColours.h"
#include "caller/LatestCall.h"
#include "display/HallDisplay.h"
#include "game/GameLibrary.h"
#include "play/GamePlay.h"
#include "prefs/PrefModule.h"

#include "CallerGames.h"
#include "CallerParts.h"
#include "support/FakeOutside.h"
#include "support/Files.h"
#include "support/Patience.h"
#include "support/TestEnvironment.h"

#include <QApplication>
#include <QCheckBox>
#include <QHelpEvent>
#include <QListWidget>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QToolTip>

#include <memory>

namespace {

Game keptGame()
{
    return savedGame(GameCode).game;
}

// A point of the call's cell that shows whether it is called: a disc's upper part, a box's edge.
QPoint statePoint(CallBoard *board, int call, GameKindId kind)
{
    const QRect cell = board->callRect(call);
    return kind == GameKindId::Numbers90 ? QPoint(cell.center().x(), cell.top() + cell.height() / 8 + 1)
                                         : QPoint(cell.center().x(), cell.top() + 2);
}

// Whether something is drawn in `cell` of `image` over its fill (the colour along its top edge): some of its
// pixels stand out from the fill.
bool drawsIn(const QImage &image, const QRect &cell)
{
    const QColor fill = image.pixelColor(cell.center().x(), cell.top() + 2);
    int marked = 0;
    for (int y = cell.top() + 3; y < cell.bottom() - 2; ++y)
        for (int x = cell.left() + 3; x < cell.right() - 2; ++x) {
            const QColor pixel = image.pixelColor(x, y);
            if (qAbs(pixel.lightness() - fill.lightness()) > 60)
                ++marked;
        }
    return marked >= 8;
}

// Whether the hall display shows `wanted`, its phrases kept whole or not.
bool hallShows(const HallDisplay *display, const QString &wanted)
{
    for (const HallDisplay::Text &text : display->texts())
        if (QString(text.text).replace(QChar::Nbsp, u' ') == wanted)
            return true;
    return false;
}

// The tooltip `widget` shows at `point`.
QString tooltipAt(QWidget *widget, QPoint point)
{
    QToolTip::hideText();
    QHelpEvent help(QEvent::ToolTip, point, widget->mapToGlobal(point));
    QApplication::sendEvent(widget, &help);
    return QToolTip::isVisible() ? QToolTip::text() : QString();
}

} // namespace

class CallerKindsTest : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void playsEveryKind_data();
    void playsEveryKind();
    void ninetyBoardIsInDecades();
    void traditionalCalls();
    void changedPicturesAreNamed();
    void longEntriesAreShown();

private:
    void closeAll();
    QString pictureFolder() const { return environment->dataHome() + QStringLiteral("/pictures"); }

    std::unique_ptr<TestEnvironment> environment;
    std::unique_ptr<FakeOutside> fake;
};

void CallerKindsTest::init()
{
    environment = std::make_unique<TestEnvironment>();
    fake = std::make_unique<FakeOutside>();
}

void CallerKindsTest::cleanup()
{
    closeAll();
    fake.reset();
    environment.reset();
}

void CallerKindsTest::closeAll()
{
    for (QWidget *window : QApplication::topLevelWidgets())
        window->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void CallerKindsTest::playsEveryKind_data()
{
    QTest::addColumn<GameKindId>("kind");
    QTest::addColumn<QString>("cardName");
    QTest::addColumn<QString>("patternName");
    QTest::newRow("own words") << GameKindId::Words << "Card"
                               << "Any line";
    QTest::newRow("own pictures") << GameKindId::Pictures << "Card"
                                  << "Any line";
    QTest::newRow("90-ball tickets") << GameKindId::Numbers90 << "Ticket"
                                     << "One line";
}

void CallerKindsTest::playsEveryKind()
{
    QFETCH(GameKindId, kind);
    QFETCH(QString, cardName);
    QFETCH(QString, patternName);
    const GameSetup setup = setupOf(kind, pictureFolder());
    const GameKind &gameKind = kindOf(setup);
    const QList<int> calls = firstLineThenMore(setup);
    QVERIFY(saveCallerGame(setup, calls));

    CallerWindow *window = showCaller();
    QVERIFY(window);
    QCOMPARE(fake->messages, QStringList());
    window->resize(1200, 900);
    window->show();

    // The latest call large: its text, and for a picture game the picture.
    auto *latest = window->findChild<LatestCall *>();
    QCOMPARE(latest->text(), gameKind.callShown(setup, calls.last()));
    if (kind == GameKindId::Numbers90)
        QCOMPARE(latest->text(), QString::number(calls.last())); // no letter
    if (kind == GameKindId::Pictures)
        QCOMPARE(colourAt(latest, QPoint(latest->width() / 2, latest->height() / 3)), pictureColour(calls.last()));

    // The board: the latest, the others called, and one not called.
    auto *board = window->findChild<CallBoard *>();
    int notCalled = 1;
    while (calls.contains(notCalled))
        ++notCalled;
    QCOMPARE(colourAt(board, statePoint(board, calls.last(), kind)), GameColours::latest);
    QCOMPARE(colourAt(board, statePoint(board, calls.first(), kind)), GameColours::lit);
    QCOMPARE(colourAt(board, statePoint(board, notCalled, kind)), GameColours::unlit);
    for (const int call : {calls.first(), notCalled}) { // every call has a cell of its own
        QVERIFY(!board->callRect(call).isEmpty());
        QVERIFY(board->rect().contains(board->callRect(call)));
    }
    if (kind == GameKindId::Pictures) { // a picture not called yet stands faded
        QCOMPARE(colourAt(board, board->callRect(calls.first()).center()), pictureColour(calls.first()));
        QVERIFY(colourAt(board, board->callRect(notCalled).center()) != pictureColour(notCalled));
    }

    // A late claim: the line was complete before the last call.
    const int completeAt = int(calls.size()) - 1;
    QTest::keyClicks(cardField(window), QStringLiteral("1-1"));
    QTest::mouseClick(child<QPushButton>(window, QStringLiteral("Check")), Qt::LeftButton);
    const QString verdict = QStringLiteral("%1 1-1: Wins with %2").arg(cardName, patternName);
    QLabel *verdictLabel = child<QLabel>(window, verdict);
    QVERIFY2(verdictLabel, qPrintable(verdict));
    QVERIFY2(verdictLabel->text().contains(
                 QStringLiteral(": complete at call %1; %2 calls made.").arg(completeAt).arg(calls.size())),
             qPrintable(verdictLabel->text()));
    auto *grid = window->findChild<CardGrid *>();
    const Card card = gameCard(GameCode, setup, {1, 1});
    for (int column = 0; column < card.grid.columns; ++column) {
        const QColor shown = colourAt(grid, grid->cellRect(column, 0).topLeft() + QPoint(3, 3));
        if (card.at(column, 0) != 0)
            QCOMPARE(shown, GameColours::winning);
        else // a ticket's blank is no part of the line
            QVERIFY(shown != GameColours::winning && shown != GameColours::lit);
    }

    // Confirmed, the winner is kept with the game and listed.
    auto *confirm = child<QPushButton>(window, QStringLiteral("Confirm Winner"));
    QVERIFY(confirm->isEnabled());
    QSignalSpy confirmed(&window->gamePlay(), &GamePlay::winnerConfirmed);
    QTest::mouseClick(confirm, Qt::LeftButton);
    QCOMPARE(confirmed.size(), 1);
    QCOMPARE(confirmed[0][2].value<Winner>().card, (CardNumber{1, 1}));
    const QString pattern = window->currentGame().currentPattern().cliName;
    QCOMPARE(keptGame().winners, (QList<Winner>{{{1, 1}, pattern, completeAt, fake->clock}}));
    auto *winners = window->findChild<QListWidget *>();
    QCOMPARE(winners->count(), 1);
    QCOMPARE(winners->item(0)->text(),
             QStringLiteral("%1 1-1 \u00b7 %2 \u00b7 at call %3 \u00b7 %4")
                 .arg(cardName, patternName)
                 .arg(completeAt)
                 .arg(shortTime(14, 5)));
    QVERIFY(!confirm->isEnabled()); // once
    QVERIFY(child<QLabel>(window, verdict)
                ->text()
                .endsWith(QStringLiteral("Confirmed as a winner of %1.").arg(patternName)));
}

void CallerKindsTest::ninetyBoardIsInDecades()
{
    QVERIFY(saveCallerGame(setupOf(GameKindId::Numbers90), {}));
    CallerWindow *window = showCaller();
    QVERIFY(window);
    window->resize(1200, 900);
    auto *board = window->findChild<CallBoard *>();
    // One row a decade, 1-9 first and 80-90 last, each starting at the left.
    const QList<QList<int>> rows = {{1, 9},   {10, 19}, {20, 29}, {30, 39}, {40, 49},
                                    {50, 59}, {60, 69}, {70, 79}, {80, 90}};
    for (qsizetype row = 0; row < rows.size(); ++row) {
        const QRect first = board->callRect(rows[row][0]);
        const QRect last = board->callRect(rows[row][1]);
        QCOMPARE(first.top(), last.top());
        QCOMPARE(first.left(), board->callRect(1).left());
        if (row > 0)
            QVERIFY(first.top() > board->callRect(rows[row - 1][1]).bottom());
    }
    QVERIFY(board->callRect(91).isEmpty());
    QVERIFY(board->rect().contains(board->callRect(90)));
}

void CallerKindsTest::traditionalCalls()
{
    // The box is a 90-ball game's only.
    QVERIFY(saveCallerGame(GameSetup(), {22}));
    CallerWindow *window = showCaller();
    QVERIFY(window);
    QVERIFY(child<QCheckBox>(window, QStringLiteral("Traditional calls"))->isHidden());
    closeAll();

    QVERIFY(saveCallerGame(setupOf(GameKindId::Numbers90), {7, 22}));
    window = showCaller();
    QVERIFY(window);
    auto *traditional = child<QCheckBox>(window, QStringLiteral("Traditional calls"));
    QVERIFY(!traditional->isHidden());
    QVERIFY(!traditional->isChecked()); // off unless asked for
    QVERIFY(!child<QLabel>(window, QStringLiteral("Two little ducks")));
    window->toggleHallDisplay(); // the room sees it too
    HallDisplay *display = openHallDisplay();
    QVERIFY(display);
    QVERIFY(!hallShows(display, QStringLiteral("Two little ducks, 22")));
    traditional->click();
    QCOMPARE(child<QLabel>(window, QStringLiteral("Two little ducks"))->text(), QStringLiteral("Two little ducks, 22"));
    QVERIFY(hallShows(display, QStringLiteral("Two little ducks, 22")));
    window->undoLastCall();
    QCOMPARE(child<QLabel>(window, QStringLiteral("Lucky seven"))->text(), QStringLiteral("Lucky seven, 7"));
    QVERIFY(prefModule.TraditionalCalls); // kept with the settings
    closeAll();

    window = showCaller();
    QVERIFY(window);
    QVERIFY(child<QCheckBox>(window, QStringLiteral("Traditional calls"))->isChecked());
    QVERIFY(child<QLabel>(window, QStringLiteral("Lucky seven, 7")));
}

void CallerKindsTest::changedPicturesAreNamed()
{
    const GameSetup setup = setupOf(GameKindId::Pictures, pictureFolder());
    QVERIFY(saveCallerGame(setup, {3, 5}));
    QImage other(40, 30, QImage::Format_RGB32);
    other.fill(Qt::black);
    QVERIFY(other.save(QDir(pictureFolder()).filePath(QStringLiteral("p03.png"))));
    QVERIFY(QFile::remove(QDir(pictureFolder()).filePath(QStringLiteral("p05.png"))));

    CallerWindow *window = showCaller();
    QVERIFY(window);
    QCOMPARE(fake->messages.size(), 1);
    const QString message = fake->messages[0];
    QVERIFY2(message.startsWith(QStringLiteral("Game ABC234: ")) && message.contains(QStringLiteral("p05.png"))
                 && message.contains(QStringLiteral("changed since the game was made: \"p03.png\"")),
             qPrintable(message));
    // Their names stand in for them, and the game goes on.
    auto *latest = window->findChild<LatestCall *>();
    QCOMPARE(latest->text(), QStringLiteral("p05"));
    QVERIFY(colourAt(latest, QPoint(latest->width() / 2, latest->height() / 3)) != pictureColour(5));
    window->callNext();
    QCOMPARE(keptGame().calls.size(), 3);
}

void CallerKindsTest::longEntriesAreShown()
{
    const GameSetup setup = longPhrasesSetup();
    const GameKind &kind = kindOf(setup);
    const Card card = gameCard(GameCode, setup, {1, 1});
    QVERIFY(saveCallerGame(setup, {card.at(0, 4), card.at(1, 4), 1, 2}));
    CallerWindow *window = showCaller();
    QVERIFY(window);
    QVERIFY(QTest::qWaitForWindowExposed(window, EventBound));

    // On the board at the window's opening size, every entry, called or not, is drawn, and read whole on hover.
    auto *board = window->findChild<CallBoard *>();
    const QImage shown = board->grab().toImage();
    for (int call = 1; call <= kind.callCount(setup); ++call) {
        const QRect cell = board->callRect(call);
        QVERIFY2(drawsIn(shown, cell), qPrintable(kind.callText(setup, call)));
        QCOMPARE(tooltipAt(board, cell.center()), kind.callText(setup, call));
    }

    // The card checked: every cell's entry, its bottom row inside the window.
    QTest::keyClicks(cardField(window), QStringLiteral("1-1"));
    QTest::mouseClick(child<QPushButton>(window, QStringLiteral("Check")), Qt::LeftButton);
    auto *grid = window->findChild<CardGrid *>();
    const QImage checked = grid->grab().toImage();
    for (int column = 0; column < card.grid.columns; ++column) {
        for (int row = 0; row < card.grid.rows; ++row) {
            const QRect cell = grid->cellRect(column, row);
            const int call = card.at(column, row);
            if (call == 0)
                continue; // the free centre
            QVERIFY2(drawsIn(checked, cell), qPrintable(kind.callText(setup, call)));
            QCOMPARE(tooltipAt(grid, cell.center()), kind.callText(setup, call));
        }
        const QRect bottom = grid->cellRect(column, card.grid.rows - 1);
        QVERIFY(grid->visibleRegion().contains(bottom));
        QVERIFY(window->rect().contains(QRect(grid->mapTo(window, bottom.topLeft()), bottom.size())));
    }
}

QTEST_MAIN(CallerKindsTest)
#include "caller_kinds.moc"
