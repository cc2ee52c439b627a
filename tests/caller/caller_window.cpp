// The Caller window driven in-process, with its game file in a temporary data folder: calls and undo kept
// at once, a restart going on with the saved game, damaged files, new games, and the card check.

#include "caller/CallBoard.h"
#include "caller/CallerWindow.h"
#include "caller/CardGrid.h"
#include "caller/GameColours.h"
#include "caller/Speaker.h"
#include "cards/GameCode.h"

#include "support/FakeOutside.h"
#include "support/Files.h"
#include "support/TestEnvironment.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>

#include <memory>

namespace {

const GameKind &numbers = kindOf(GameSetup()); // the Caller opens a 75-ball game

template <class W>
W *child(QWidget *window, const QString &text)
{
    for (W *widget : window->findChildren<W *>()) {
        if constexpr (std::is_same_v<W, QLabel>) {
            if (widget->text().startsWith(text))
                return widget;
        } else if (widget->text() == text) {
            return widget;
        }
    }
    return nullptr;
}

QLineEdit *cardField(QWidget *window)
{
    for (QLineEdit *field : window->findChildren<QLineEdit *>())
        if (field->placeholderText() == u"12-3")
            return field;
    return nullptr;
}

// The game kept in the file; an empty code when there is none that reads.
Game savedGame()
{
    Game game;
    QString error;
    if (loadGame(gameFilePath(), &game, &error) != GameLoad::Loaded)
        game.code.clear();
    return game;
}

bool writeGameFile(const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(gameFilePath()).absolutePath());
    return writeFile(gameFilePath(), bytes);
}

QColor colourAt(QWidget *widget, QPoint point)
{
    return widget->grab().toImage().pixelColor(point * widget->devicePixelRatioF());
}

// A point inside the board's disc for `number`, clear of its digits.
QPoint discPoint(CallBoard *board, int number)
{
    const QRect disc = board->callRect(number);
    return QPoint(disc.center().x(), disc.top() + disc.height() / 8 + 1);
}

} // namespace

class CallerWindowTest : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void newGameAsksForItsCode_data();
    void newGameAsksForItsCode();
    void cancelledNewGameOpensNothing();
    void mistypedCodeIsAskedAgain();
    void callsAndUndoAreSavedAtOnce();
    void restartGoesOnWithTheSavedGame();
    void damagedFileGivesANewGame_data();
    void damagedFileGivesANewGame();
    void unsavedGameIsSaidSo();
    void newGameAsksFirstWhenCallsWouldBeLost();
    void allNumbersCalled();
    void automaticCalling();
    void checksACard_data();
    void checksACard();
    void checkedCardFollowsTheCalls();
    void speechNeverBlocksCalling();

private:
    CallerWindow *open(const QString &proposed = QStringLiteral("ABC234"));
    void restart();

    std::unique_ptr<TestEnvironment> environment;
    std::unique_ptr<FakeOutside> fake;
};

void CallerWindowTest::init()
{
    environment = std::make_unique<TestEnvironment>();
    fake = std::make_unique<FakeOutside>();
}

void CallerWindowTest::cleanup()
{
    restart();
    fake.reset();
    environment.reset();
}

CallerWindow *CallerWindowTest::open(const QString &proposed)
{
    fake->textAnswers << proposed;
    return showCaller(proposed);
}

void CallerWindowTest::restart()
{
    for (QWidget *window : QApplication::topLevelWidgets())
        window->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void CallerWindowTest::newGameAsksForItsCode_data()
{
    // clang-format off
    QTest::addColumn<QString>("exported");
    QTest::addColumn<QString>("proposed"); // empty: a fresh code
    QTest::newRow("last exported code proposed") << "abc-234" << "ABC234";
    QTest::newRow("no code exported yet") << "" << "";
    QTest::newRow("exported code unreadable") << "ABC1" << "";
    // clang-format on
}

void CallerWindowTest::newGameAsksForItsCode()
{
    QFETCH(QString, exported);
    QFETCH(QString, proposed);
    fake->textAnswers << QStringLiteral("k7m-p2q");
    CallerWindow *window = showCaller(exported);
    QVERIFY(window);
    QCOMPARE(fake->textProposals.size(), 1);
    QString error;
    if (proposed.isEmpty())
        QVERIFY2(!readGameCode(fake->textProposals[0], &error).isEmpty(), qPrintable(fake->textProposals[0]));
    else
        QCOMPARE(fake->textProposals[0], proposed);

    QVERIFY(child<QLabel>(window, QStringLiteral("Game K7MP2Q")));
    QCOMPARE(savedGame().code, QStringLiteral("K7MP2Q")); // kept before the first call
    QVERIFY(savedGame().calls.isEmpty());
    QCOMPARE(showCaller(exported), window); // one Caller at a time, asked once
    QCOMPARE(fake->textProposals.size(), 1);
}

void CallerWindowTest::cancelledNewGameOpensNothing()
{
    QVERIFY(!showCaller(QStringLiteral("ABC234")));
    QCOMPARE(fake->calls, QStringList{"text"});
    QVERIFY(!QFile::exists(gameFilePath()));
}

void CallerWindowTest::mistypedCodeIsAskedAgain()
{
    fake->textAnswers << QStringLiteral("ABC1") << QStringLiteral("ABC2 34");
    CallerWindow *window = showCaller(QString());
    QVERIFY(window);
    QCOMPARE(fake->messages.size(), 1);
    QVERIFY2(fake->messages[0].contains(QStringLiteral("\"ABC1\" is not a game code")), qPrintable(fake->messages[0]));
    QCOMPARE(fake->textProposals.value(1), QStringLiteral("ABC1"));
    QCOMPARE(window->currentGame().code, QStringLiteral("ABC234"));
}

void CallerWindowTest::callsAndUndoAreSavedAtOnce()
{
    CallerWindow *window = open();
    QVERIFY(window);
    auto *board = window->findChild<CallBoard *>();
    auto *callButton = child<QPushButton>(window, QStringLiteral("Call Next"));
    QVERIFY(board && callButton);
    QVERIFY(callButton->isDefault());
    // Opened, the window itself holds the focus, so the keys call rather than go into a field.
    window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window));
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(window));

    const QList<std::function<void()>> ways = {
        [&] { QTest::keyClick(window, Qt::Key_Return); },
        [&] { QTest::keyClick(window, Qt::Key_Space); },
        [&] { QTest::keyClick(window, Qt::Key_Enter); },
        [&] { QTest::mouseClick(callButton, Qt::LeftButton); },
    };
    for (const auto &call : ways) {
        const qsizetype before = window->currentGame().calls.size();
        call();
        const QList<int> calls = window->currentGame().calls;
        QCOMPARE(calls.size(), before + 1);
        QCOMPARE(savedGame().calls, calls);
        QVERIFY(child<QLabel>(window, numbers.callShown(GameSetup(), calls.last())));
        QCOMPARE(colourAt(board, discPoint(board, calls.last())), GameColours::latest);
        if (calls.size() > 1)
            QCOMPARE(colourAt(board, discPoint(board, calls[calls.size() - 2])), GameColours::lit);
    }
    QCOMPARE(QSet<int>(window->currentGame().calls.begin(), window->currentGame().calls.end()).size(), 4);
    QVERIFY(child<QLabel>(window, QStringLiteral("4 calls")));

    const QList<int> calls = window->currentGame().calls;
    QTest::mouseClick(child<QPushButton>(window, QStringLiteral("Undo Last Call")), Qt::LeftButton);
    QCOMPARE(savedGame().calls, calls.first(3));
    QCOMPARE(colourAt(board, discPoint(board, calls.last())), GameColours::unlit);
    QCOMPARE(colourAt(board, discPoint(board, calls[2])), GameColours::latest);
    QVERIFY(child<QLabel>(window, numbers.callShown(GameSetup(), calls[2])));
    QVERIFY(child<QLabel>(window, QStringLiteral("Before: ") + numbers.callList(GameSetup(), {calls[1], calls[0]})));

    // Return and Space in the card number field belong to the field.
    auto *cardEdit = cardField(window);
    cardEdit->setFocus();
    QTest::keyClicks(cardEdit, QStringLiteral("1 -1"));
    QTest::keyClick(cardEdit, Qt::Key_Return);
    QCOMPARE(window->currentGame().calls.size(), 3);
    QVERIFY(child<QLabel>(window, QStringLiteral("Card 1-1: ")));
}

void CallerWindowTest::restartGoesOnWithTheSavedGame()
{
    CallerWindow *window = open();
    for (int i = 0; i < 3; ++i)
        window->callNext();
    emit window->findChild<QComboBox *>()->activated(4);
    const QList<int> calls = window->currentGame().calls;
    restart();

    window = showCaller(QStringLiteral("ZZZ222"));
    QVERIFY(window);
    QCOMPARE(fake->textProposals.size(), 1); // only the first time
    QCOMPARE(window->currentGame().code, QStringLiteral("ABC234"));
    QCOMPARE(window->currentGame().calls, calls);
    QCOMPARE(window->findChild<QComboBox *>()->currentText(), QStringLiteral("Outside edge"));
    window->callNext();
    QCOMPARE(savedGame().calls.first(3), calls);
}

void CallerWindowTest::damagedFileGivesANewGame_data()
{
    // clang-format off
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QString>("reason");
    QTest::newRow("calls out of range") << QByteArray("#code ABC234\n#pattern line\n#calls 12 99\n") << "\"99\"";
    QTest::newRow("duplicate calls") << QByteArray("#code ABC234\n#pattern line\n#calls 12 12\n") << "called twice";
    QTest::newRow("unknown pattern") << QByteArray("#code ABC234\n#pattern <b>star</b>\n#calls 1\n") << "<b>star</b>";
    QTest::newRow("bad code") << QByteArray("#code ABC\n#pattern line\n#calls 1\n") << "is not a game code";
    QTest::newRow("huge") << QByteArray(200000, '#') << "far too large";
    // clang-format on
}

void CallerWindowTest::damagedFileGivesANewGame()
{
    QFETCH(QByteArray, file);
    QFETCH(QString, reason);
    QVERIFY(writeGameFile(file));
    CallerWindow *window = open(QStringLiteral("ZZZ222"));
    QVERIFY(window);
    QCOMPARE(fake->messages.size(), 1);
    QVERIFY2(fake->messages[0].contains(reason) && fake->messages[0].contains(gameFilePath())
                 && fake->messages[0].endsWith(QStringLiteral(". A new game begins."))
                 && !fake->messages[0].contains(QStringLiteral("..")),
             qPrintable(fake->messages[0]));
    QCOMPARE(window->currentGame().code, QStringLiteral("ZZZ222"));
    QVERIFY(window->currentGame().calls.isEmpty());
    QCOMPARE(savedGame().code, QStringLiteral("ZZZ222"));
}

void CallerWindowTest::unsavedGameIsSaidSo()
{
    QVERIFY(QDir().mkpath(gameFilePath())); // a folder where the file belongs
    CallerWindow *window = open();
    QVERIFY(window);
    QVERIFY2(fake->messages.value(0).contains(QStringLiteral("not a regular file")),
             qPrintable(fake->messages.value(0)));
    const QString warning = QStringLiteral("The game could not be saved to \"%1\".").arg(gameFilePath());
    QVERIFY(child<QLabel>(window, warning));
    window->callNext(); // calling goes on, and the warning stays
    QCOMPARE(window->currentGame().calls.size(), 1);
    QVERIFY(child<QLabel>(window, warning));
}

void CallerWindowTest::newGameAsksFirstWhenCallsWouldBeLost()
{
    CallerWindow *window = open();
    auto *newButton = child<QPushButton>(window, QStringLiteral("New Game"));
    window->callNext();
    window->callNext();

    fake->confirmAnswer = false;
    QTest::mouseClick(newButton, Qt::LeftButton);
    QCOMPARE(fake->questions, QStringList{"Start a new game? The 2 calls of game ABC234 will be lost."});
    QCOMPARE(window->currentGame().calls.size(), 2);

    fake->confirmAnswer = true;
    QTest::mouseClick(newButton, Qt::LeftButton); // the text question is cancelled: nothing changes
    QCOMPARE(window->currentGame().calls.size(), 2);
    QCOMPARE(savedGame().calls.size(), 2);

    fake->textAnswers << QStringLiteral("zzz222");
    QTest::mouseClick(newButton, Qt::LeftButton);
    QCOMPARE(savedGame().code, QStringLiteral("ZZZ222"));
    QVERIFY(savedGame().calls.isEmpty());
    QVERIFY(child<QLabel>(window, QStringLiteral("Game ZZZ222")));
    QVERIFY(fake->textProposals.last() != QStringLiteral("ABC234")); // never the game being replaced

    fake->textAnswers << QStringLiteral("ABC234");
    QTest::mouseClick(newButton, Qt::LeftButton); // no calls to lose: no question
    QCOMPARE(fake->questions.size(), 3);
    QCOMPARE(savedGame().code, QStringLiteral("ABC234"));
}

void CallerWindowTest::allNumbersCalled()
{
    CallerWindow *window = open();
    for (int i = 0; i < 75; ++i)
        QTest::keyClick(window, Qt::Key_Space);
    QVERIFY(child<QLabel>(window, QStringLiteral("All numbers called.")));
    QVERIFY(!child<QPushButton>(window, QStringLiteral("Call Next"))->isEnabled());
    QTest::keyClick(window, Qt::Key_Space);
    const QList<int> calls = savedGame().calls;
    QCOMPARE(QSet<int>(calls.begin(), calls.end()).size(), 75);
}

void CallerWindowTest::automaticCalling()
{
    CallerWindow *window = open();
    auto *automatic = window->findChild<QCheckBox *>();
    auto *interval = window->findChild<QSpinBox *>();
    QCOMPARE(automatic->text(), QStringLiteral("Call automatically every"));
    QVERIFY(!automatic->isChecked());
    QCOMPARE(interval->minimum(), 2);
    QCOMPARE(interval->maximum(), 60);
    interval->setValue(2);
    automatic->setChecked(true);
    QTRY_COMPARE_WITH_TIMEOUT(savedGame().calls.size(), 2, 10000);
    automatic->setChecked(false);
}

void CallerWindowTest::checksACard_data()
{
    // clang-format off
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<QString>("card");
    QTest::addColumn<QString>("verdict");
    QTest::addColumn<QPoint>("winningCell"); // column, row; (-1, -1) for none

    // Card 1-1 of ABC234: 5 27 43 53 62 / 7 22 45 56 70 / 12 23 free 55 72 / 8 30 44 59 67 / 4 20 37 50 75;
    // the calls are B5 I27 N43 G53 O62 B7 I20.
    QTest::newRow("late claim") << "line" << "1-1"
                                << "Card 1-1: Wins with Any line (row 1): complete at call 5; 7 calls made."
                                << QPoint(4, 0);
    QTest::newRow("not yet") << "corners" << "1-1"
                             << "Card 1-1: Does not win yet: needs 2 more numbers for Four corners: B4 O75."
                             << QPoint(-1, -1);
    QTest::newRow("bad card number") << "line" << "12-5"
                                     << "\"12-5\" is not a card number: the card after the dash is 1 to 4."
                                     << QPoint(-1, -1);
    // clang-format on
}

void CallerWindowTest::checksACard()
{
    QFETCH(QString, pattern);
    QFETCH(QString, card);
    QFETCH(QString, verdict);
    QFETCH(QPoint, winningCell);
    QVERIFY(writeGameFile("#code ABC234\n#pattern " + pattern.toLatin1() + "\n#calls 5 27 43 53 62 7 20\n"));
    CallerWindow *window = showCaller(QString());
    QVERIFY(window);
    QTest::keyClicks(cardField(window), card);
    QTest::mouseClick(child<QPushButton>(window, QStringLiteral("Check")), Qt::LeftButton);
    QVERIFY(child<QLabel>(window, verdict));
    if (winningCell.x() >= 0) {
        auto *grid = window->findChild<CardGrid *>();
        const QRect cell = grid->cellRect(winningCell.x(), winningCell.y());
        QCOMPARE(colourAt(grid, cell.topLeft() + QPoint(4, 4)), GameColours::winning);
        QCOMPARE(colourAt(grid, grid->cellRect(0, 1).topLeft() + QPoint(4, 4)), GameColours::lit); // B7 called
        QCOMPARE(colourAt(grid, grid->cellRect(0, 2).topLeft() + QPoint(4, 4)), GameColours::unlit);
    }
}

void CallerWindowTest::checkedCardFollowsTheCalls()
{
    QVERIFY(writeGameFile("#code ABC234\n#pattern line\n#calls 5 27 43 53 62\n"));
    CallerWindow *window = showCaller(QString());
    QTest::keyClicks(cardField(window), QStringLiteral("1-1"));
    QTest::mouseClick(child<QPushButton>(window, QStringLiteral("Check")), Qt::LeftButton);
    QVERIFY(child<QLabel>(window, QStringLiteral("Card 1-1: Wins with Any line (row 1): complete at call 5; 5 calls")));
    window->undoLastCall();
    QVERIFY(
        child<QLabel>(window, QStringLiteral("Card 1-1: Does not win yet: needs 1 more number for Any line: O62.")));
    QTest::keyClick(window, Qt::Key_Space); // the Check button gave calling the keys back
    const Pattern line = *patternNamed(numbers.patterns(GameSetup()), QStringLiteral("line"));
    const CardCheck check =
        checkCard(gameCard(QStringLiteral("ABC234"), GameSetup(), {1, 1}), window->currentGame().calls, line);
    QCOMPARE(window->currentGame().calls.size(), 5);
    QVERIFY(child<QLabel>(window, QStringLiteral("Card 1-1: ") + checkVerdict(GameSetup(), check, line)));
}

void CallerWindowTest::speechNeverBlocksCalling()
{
    QTest::ignoreMessage(QtCriticalMsg, "Text-to-speech plug-in \"no-such-engine\" is not supported.");
    const Speaker missing(QStringLiteral("no-such-engine"));
    QVERIFY(!missing.available());
    QVERIFY(!missing.unavailableReason().isEmpty());

    CallerWindow *window = open();
    auto *speak = child<QCheckBox>(window, QStringLiteral("Speak calls"));
    QVERIFY(speak);
    if (!speak->isEnabled()) {
        QVERIFY(window->findChild<Speaker *>()->unavailableReason().size() > 0);
        QVERIFY(child<QLabel>(window, window->findChild<Speaker *>()->unavailableReason()));
    }
    speak->setChecked(true);
    for (int i = 0; i < 3; ++i)
        QTest::keyClick(window, Qt::Key_Return);
    QCOMPARE(savedGame().calls.size(), 3);
    // Without sound output the box turns itself off and says why; with it, it stays on.
    const Speaker *speaker = window->findChild<Speaker *>();
    QTRY_VERIFY(speaker->available() == speak->isChecked());
}

QTEST_MAIN(CallerWindowTest)
#include "caller_window.moc"
