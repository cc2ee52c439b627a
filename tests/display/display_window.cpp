// The hall display as the user meets it: opened from the Caller on the screen the Caller is not on (two
// offscreen screens side by side), as a window on one screen, following every call, undo, new game and check of
// the game in play, staying with the Caller closed and opened again, keeping a confirmed winner's verdict, laid
// out without overlap or a cut text from a projector's size to a television's, and readable from the back of a
// hall in both looks, checked on its pixels.

#include "caller/CallerWindow.h"
#include "cards/TraditionalCalls.h"
#include "display/FittedText.h"
#include "display/HallDisplay.h"
#include "display/HallLayout.h"
#include "display/PatternPicture.h"
#include "game/GameLibrary.h"
#include "outside/Outside.h"
#include "play/GamePlay.h"
#include "prefs/PrefModule.h"
#include "sheet/PictureFolder.h"

#include "support/FakeOutside.h"
#include "support/Patience.h"
#include "support/TestEnvironment.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPainterPath>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QTextLayout>

#include <memory>

Q_DECLARE_METATYPE(GameSetup)
Q_DECLARE_METATYPE(HallLook)

namespace {

GameSetup setupOf(GameKindId kind)
{
    GameSetup setup;
    setup.kind = kind;
    if (kind == GameKindId::Words) {
        for (const char *word :
             {"apple",      "banana split", "cherry",         "extraordinarily", "fig",          "grape",
              "kiwi",       "lemon",        "mango",          "nectarine",       "orange",       "papaya",
              "quince",     "raspberry",    "strawberry",     "tangerine",       "ugli fruit",   "vanilla pod",
              "watermelon", "yam",          "zucchini",       "apricot",         "blackcurrant", "date",
              "elderberry", "gooseberry",   "honeydew melon", "jackfruit"})
            setup.entries << QString::fromLatin1(word);
    }
    return setup;
}

// Entries longer than a board cell is wide, phrases and single words.
GameSetup longWordsSetup()
{
    GameSetup setup;
    setup.kind = GameKindId::Words;
    for (int at = 1; at <= 30; ++at)
        setup.entries << (at % 3 == 0       ? QStringLiteral("sticky toffee pudding with custard %1").arg(at)
                              : at % 3 == 1 ? QStringLiteral("Supercalifragilisticexpialidocious%1").arg(at)
                                            : QStringLiteral("a walk along the river at dawn %1").arg(at));
    return setup;
}

Game gameOf(GameKindId kind, const QList<int> &calls)
{
    Game game;
    game.code = QStringLiteral("HALL42");
    game.setup = setupOf(kind);
    game.calls = calls;
    return game;
}

// A picture game of the pictures in `folder`, one of each colour, the second and third called; no pictures when
// they cannot be written.
const QList<QColor> PictureColours{Qt::red, Qt::green, Qt::blue, Qt::magenta, Qt::cyan, Qt::yellow, Qt::gray};
Game pictureGame(const QString &folder)
{
    for (qsizetype at = 0; at < PictureColours.size(); ++at) {
        QImage picture(120, 90, QImage::Format_RGB32);
        picture.fill(PictureColours[at]);
        if (!picture.save(QDir(folder).filePath(QStringLiteral("colour_%1.png").arg(at + 1))))
            return {};
    }
    const PictureFolder pictures = readPictureFolder(folder);
    Game game = gameOf(GameKindId::Pictures, {2, 3});
    game.setup.gridSize = 3;
    game.setup.entries = pictures.names;
    game.setup.pictureFolder = folder;
    game.setup.pictures = pictures.pictures;
    return game;
}

// WCAG's relative luminance and contrast ratio.
double luminance(const QColor &colour)
{
    const auto channel = [](double value) {
        return value <= 0.04045 ? value / 12.92 : std::pow((value + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(colour.redF()) + 0.7152 * channel(colour.greenF()) + 0.0722 * channel(colour.blueF());
}

double contrast(const QColor &a, const QColor &b)
{
    const double lighter = std::max(luminance(a), luminance(b));
    const double darker = std::min(luminance(a), luminance(b));
    return (lighter + 0.05) / (darker + 0.05);
}

// The contrast of the text in `box` against `ground`: its strongest pixel, the core of a stroke.
double textContrast(const QImage &image, const QRectF &box, const QColor &ground)
{
    double best = 1;
    const QRect pixels = box.toAlignedRect().intersected(image.rect());
    for (int y = pixels.top(); y <= pixels.bottom(); ++y)
        for (int x = pixels.left(); x <= pixels.right(); ++x)
            best = std::max(best, contrast(image.pixelColor(x, y), ground));
    return best;
}

// A point inside a board cell's disc, clear of its text.
QPoint discPoint(const QRectF &cell)
{
    return QPoint(int(cell.center().x()), int(cell.top() + cell.height() * 0.14));
}

QString describe(const HallDisplay::Text &text)
{
    return QStringLiteral("\"%1\" at %2 px in %3x%4+%5+%6")
        .arg(text.text)
        .arg(text.font.pixelSize())
        .arg(text.box.width())
        .arg(text.box.height())
        .arg(text.box.x())
        .arg(text.box.y());
}

// A text as read: the spaces kept inside a phrase are spaces.
QString readText(const HallDisplay::Text &text)
{
    return QString(text.text).replace(QChar::Nbsp, u' ');
}

bool showsText(const HallDisplay *display, const QString &wanted)
{
    for (const HallDisplay::Text &text : display->texts())
        if (readText(text) == wanted)
            return true;
    return false;
}

// The lines `text` is drawn in.
QStringList linesOf(const HallDisplay::Text &text)
{
    QTextLayout layout(text.text, text.font);
    QTextOption option;
    option.setWrapMode(QTextOption::WordWrap);
    layout.setTextOption(option);
    QStringList lines;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(text.box.width());
        lines << text.text.mid(line.textStart(), line.textLength());
    }
    layout.endLayout();
    return lines;
}

// The text drawn that starts with `start`; empty when none does.
QString textStarting(const HallDisplay *display, const QString &start)
{
    for (const HallDisplay::Text &text : display->texts())
        if (readText(text).startsWith(start))
            return readText(text);
    return {};
}

// A game in play that plays nothing: the display shows only what the test gives it.
std::shared_ptr<GamePlay> idlePlay()
{
    return std::make_shared<GamePlay>([] { return outside().now(); });
}

QLineEdit *cardFieldOf(CallerWindow *caller)
{
    for (QLineEdit *field : caller->findChildren<QLineEdit *>())
        if (field->placeholderText() == u"12-3")
            return field;
    return nullptr;
}

// A player calls "Bingo!": B, the card's number and Return, as the caller types them.
void claim(CallerWindow *caller, const QString &card)
{
    QTest::keyClick(caller, Qt::Key_B);
    QTest::keyClicks(cardFieldOf(caller), card);
    QTest::keyClick(cardFieldOf(caller), Qt::Key_Return);
}

} // namespace

class DisplayWindowTest : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void opensOnTheScreenTheCallerIsNotOn_data();
    void opensOnTheScreenTheCallerIsNotOn();
    void opensAsAWindowOnOneScreen();
    void followsTheCaller();
    void showsTheVerdictThenTheWinners();
    void keepsItsScreenAndGameWhenTheCallerCloses();
    void verdictOfAConfirmedWinnerStays();
    void looksAreChosenInTheCallerToo();
    void fitsEverySize_data();
    void fitsEverySize();
    void readableFromTheBack_data();
    void readableFromTheBack();
    void boardReadsFromTheBack_data();
    void boardReadsFromTheBack();
    void showsThePictureCalled();
    void showsThePicturesTheCallerRead();

private:
    CallerWindow *openCaller();
    HallDisplay *displayOf(CallerWindow *caller);

    std::unique_ptr<TestEnvironment> environment;
    std::unique_ptr<FakeOutside> fake;
};

void DisplayWindowTest::init()
{
    environment = std::make_unique<TestEnvironment>();
    fake = std::make_unique<FakeOutside>();
}

void DisplayWindowTest::cleanup()
{
    for (QWidget *window : QApplication::topLevelWidgets())
        window->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    fake.reset();
    environment.reset();
}

CallerWindow *DisplayWindowTest::openCaller()
{
    fake->textAnswers << QStringLiteral("ABC234");
    return showCaller();
}

HallDisplay *DisplayWindowTest::displayOf(CallerWindow *)
{
    return openHallDisplay();
}

void DisplayWindowTest::opensOnTheScreenTheCallerIsNotOn_data()
{
    QTest::addColumn<int>("callerScreen");
    QTest::newRow("caller on the first screen") << 0;
    QTest::newRow("caller on the second screen") << 1;
}

void DisplayWindowTest::opensOnTheScreenTheCallerIsNotOn()
{
    QFETCH(int, callerScreen);
    const QList<QScreen *> screens = QGuiApplication::screens();
    QCOMPARE(screens.size(), 2);
    QScreen *other = screens[1 - callerScreen];

    CallerWindow *caller = openCaller();
    QVERIFY(caller);
    caller->setScreen(screens[callerScreen]);
    caller->move(screens[callerScreen]->geometry().topLeft() + QPoint(40, 40));
    QVERIFY(QTest::qWaitForWindowExposed(caller, EventBound));

    caller->toggleHallDisplay();
    QPointer<HallDisplay> display = displayOf(caller);
    QVERIFY(display);
    QVERIFY(display->isFullScreen());
    QTRY_COMPARE_WITH_TIMEOUT(display->geometry(), other->geometry(), EventBound);
    QCOMPARE(display->screen(), other);
    QCOMPARE(display->layout().board.right() < other->geometry().width(), true);

    // Escape closes it, and the screen it was on is kept for next time.
    QTest::keyClick(display, Qt::Key_Escape);
    QTRY_VERIFY_WITH_TIMEOUT(!display || !display->isVisible(), EventBound);
    QCOMPARE(prefModule.HallScreen, other->name());

    // The Caller's F5 opens it and closes it again, the Caller keeping the keys.
    caller->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(caller, EventBound));
    QTest::keyClick(caller, Qt::Key_F5);
    display = displayOf(caller);
    QVERIFY(display);
    QTRY_VERIFY_WITH_TIMEOUT(caller->isActiveWindow(), EventBound);
    QTest::keyClick(caller, Qt::Key_F5);
    QTRY_VERIFY_WITH_TIMEOUT(!display || !display->isVisible(), EventBound);
}

void DisplayWindowTest::opensAsAWindowOnOneScreen()
{
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    fake->screenAreas = {{screen, QGuiApplication::primaryScreen()->name()}};
    CallerWindow *caller = openCaller();
    QVERIFY(caller);
    caller->toggleHallDisplay();
    HallDisplay *display = displayOf(caller);
    QVERIFY(display);
    QVERIFY(!display->isFullScreen());
    QVERIFY(QTest::qWaitForWindowExposed(display, EventBound));
    QVERIFY(screen.contains(display->geometry()));
    QVERIFY(display->width() < screen.width());
    // The Caller stays usable: it still calls.
    caller->callNext();
    QCOMPARE(caller->currentGame().calls.size(), 1);

    // The look chosen is the one it opens in next time.
    QCOMPARE(display->look(), HallLook::Dark);
    display->setLook(HallLook::Light);
    QTest::keyClick(display, Qt::Key_F5);
    QTRY_VERIFY_WITH_TIMEOUT(!displayOf(caller), EventBound);
    QCOMPARE(prefModule.HallLook, QStringLiteral("Light"));
    caller->toggleHallDisplay();
    QVERIFY(displayOf(caller));
    QCOMPARE(displayOf(caller)->look(), HallLook::Light);
}

void DisplayWindowTest::followsTheCaller()
{
    CallerWindow *caller = openCaller();
    QVERIFY(caller);
    caller->toggleHallDisplay();
    HallDisplay *display = displayOf(caller);
    QVERIFY(display);
    const GameKind &kind = caller->currentGame().kind();
    const GameSetup setup = caller->currentGame().setup;
    const HallColours &colours = hallColours(display->look());
    QVERIFY(showsText(display, QStringLiteral("Game ABC234")));
    QVERIFY(showsText(display, QStringLiteral("0 calls")));

    caller->callNext();
    const int first = caller->currentGame().calls.last();
    QVERIFY(showsText(display, kind.callShown(setup, first)));
    QVERIFY(showsText(display, QStringLiteral("1 call")));
    QCOMPARE(display->grab().toImage().pixelColor(discPoint(display->callCell(first))), colours.latestFill);

    caller->callNext();
    const int second = caller->currentGame().calls.last();
    QVERIFY(showsText(display, kind.callShown(setup, second)));
    QVERIFY(showsText(display, QStringLiteral("Before: ") + kind.callText(setup, first)));
    QCOMPARE(display->grab().toImage().pixelColor(discPoint(display->callCell(first))), colours.calledFill);

    caller->undoLastCall();
    QVERIFY(showsText(display, kind.callShown(setup, first)));
    QCOMPARE(display->grab().toImage().pixelColor(discPoint(display->callCell(second))), colours.background);

    QLineEdit *cardField = cardFieldOf(caller);
    QVERIFY(cardField);
    cardField->setText(QStringLiteral("12-3"));
    caller->checkCard();
    QVERIFY(!textStarting(display, QStringLiteral("Card 12-3: Does not win yet")).isEmpty());
    display->showCheck(QStringLiteral("12-3"), QStringLiteral("Card 12-3: Not a winner yet."));
    QVERIFY(showsText(display, QStringLiteral("Card 12-3: Not a winner yet.")));

    fake->textAnswers << QStringLiteral("XYZ789");
    caller->newGame();
    QVERIFY(showsText(display, QStringLiteral("Game XYZ789")));
    QVERIFY(showsText(display, QStringLiteral("0 calls")));
    QVERIFY(!showsText(display, QStringLiteral("Card 12-3: Not a winner yet.")));
    QCOMPARE(display->grab().toImage().pixelColor(discPoint(display->callCell(first))), colours.background);

    // The pattern's picture beside its name in the Caller shows the pattern played.
    auto *picture = caller->findChild<PatternPicture *>();
    QVERIFY(picture);
    QCOMPARE(picture->covered(), caller->currentGame().currentPattern().shapes.first().cells);
}

void DisplayWindowTest::showsTheVerdictThenTheWinners()
{
    // A saved game whose calls complete card 1-1's top row.
    Game saved = newGame(QStringLiteral("ABC234"), GameSetup());
    const Card card = gameCard(saved.code, saved.setup, {1, 1});
    for (int column = 0; column < card.grid.columns; ++column)
        saved.calls << card.at(column, 0);
    QVERIFY(QDir().mkpath(gamesFolder()) && saveGame(savedGamePath(saved.code), saved).saved());
    CallerWindow *caller = showCaller();
    QVERIFY(caller);
    QCOMPARE(caller->currentGame().calls, saved.calls);
    caller->toggleHallDisplay();
    HallDisplay *display = displayOf(caller);
    QVERIFY(display);
    QPushButton *confirm = nullptr;
    for (QPushButton *button : caller->findChildren<QPushButton *>())
        if (button->text() == u"Confirm Winner")
            confirm = button;
    QVERIFY(confirm);

    claim(caller, QStringLiteral("1-1"));
    QVERIFY(showsText(display, QStringLiteral("Checking card 1-1")));
    QVERIFY(confirm->isEnabled());
    QTest::mouseClick(confirm, Qt::LeftButton);
    QCOMPARE(caller->currentGame().winners.size(), 1);
    QVERIFY(showsText(display, QStringLiteral("Card 1-1 wins Any line.")));
    QVERIFY(textStarting(display, QStringLiteral("Checking")).isEmpty());

    // The next call ends the claim: the winners stand in its place.
    caller->callNext();
    QVERIFY(textStarting(display, QStringLiteral("Card 1-1")).isEmpty());
    QVERIFY(textStarting(display, QStringLiteral("Checking")).isEmpty());
    QVERIFY(showsText(display, QStringLiteral("Winners: card 1-1 (Any line)")));

    // A claim that loses is told at once, and gives way to the winners at the next call.
    claim(caller, QStringLiteral("2-1"));
    QVERIFY(!confirm->isEnabled());
    QVERIFY2(!textStarting(display, QStringLiteral("Card 2-1: Does not win yet")).isEmpty(),
             qPrintable(textStarting(display, QStringLiteral("Card 2-1"))));
    caller->callNext();
    QVERIFY(textStarting(display, QStringLiteral("Card 2-1")).isEmpty());
    QVERIFY(showsText(display, QStringLiteral("Winners: card 1-1 (Any line)")));
}

void DisplayWindowTest::keepsItsScreenAndGameWhenTheCallerCloses()
{
    const QList<QScreen *> screens = QGuiApplication::screens();
    CallerWindow *caller = openCaller();
    QVERIFY(caller);
    caller->setScreen(screens[0]);
    caller->move(screens[0]->geometry().topLeft() + QPoint(40, 40));
    QVERIFY(QTest::qWaitForWindowExposed(caller, EventBound));
    caller->toggleHallDisplay();
    QPointer<HallDisplay> display = displayOf(caller);
    QVERIFY(display);
    QTRY_COMPARE_WITH_TIMEOUT(display->screen(), screens[1], EventBound);
    QCOMPARE(prefModule.HallScreen, QString());
    caller->callNext();
    const Game played = caller->currentGame();

    // The display follows the game in play, not the Caller: it stays, and the Caller opened again plays on.
    caller->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(display && display->isVisible());
    QVERIFY(showsText(display, QStringLiteral("1 call")));
    caller = showCaller();
    QVERIFY(caller && caller->playsGame());
    QCOMPARE(caller->currentGame(), played);
    QCOMPARE(fake->textProposals.size(), 1); // no new game asked for
    caller->callNext();
    QVERIFY(showsText(display, QStringLiteral("2 calls")));
    QVERIFY(showsText(display, kindOf(played.setup).callShown(played.setup, caller->currentGame().calls.last())));

    // Closed, it keeps its screen for next time.
    display->close();
    QTRY_VERIFY_WITH_TIMEOUT(!display || !display->isVisible(), EventBound);
    QCOMPARE(prefModule.HallScreen, screens[1]->name());
}

void DisplayWindowTest::verdictOfAConfirmedWinnerStays()
{
    // The game in play alone, no Caller: its calls complete card 1-1's top row.
    Game saved = newGame(QStringLiteral("ABC234"), GameSetup());
    const Card card = gameCard(saved.code, saved.setup, {1, 1});
    for (int column = 0; column < card.grid.columns; ++column)
        saved.calls << card.at(column, 0);
    auto play = std::make_shared<GamePlay>([this] { return fake->clock; });
    play->play(saved);
    HallDisplay display(play);
    display.resize(1280, 720);

    const int claim = play->claim({1, 1}, QStringLiteral("Anna"));
    QVERIFY(showsText(&display, QStringLiteral("Checking card 1-1")));
    QVERIFY(play->confirm(claim));
    QVERIFY(showsText(&display, QStringLiteral("Card 1-1 wins Any line.")));
    QVERIFY(textStarting(&display, QStringLiteral("Checking")).isEmpty());

    // Shown anew, for any reason, it says the same: the verdict, never the check before it.
    play->ownPatternsChanged();
    display.follow();
    HallDisplay reopened(play);
    reopened.resize(1280, 720);
    for (const HallDisplay *shown : {&display, &reopened}) {
        QVERIFY(showsText(shown, QStringLiteral("Card 1-1 wins Any line.")));
        QVERIFY(textStarting(shown, QStringLiteral("Checking")).isEmpty());
    }

    // The next call ends the claim: the winners stand in its place.
    QVERIFY(play->callNext());
    QVERIFY(showsText(&display, QStringLiteral("Winners: card 1-1 (Any line)")));
    QVERIFY(textStarting(&display, QStringLiteral("Card 1-1")).isEmpty());
}

void DisplayWindowTest::looksAreChosenInTheCallerToo()
{
    CallerWindow *caller = openCaller();
    QVERIFY(caller);
    QComboBox *looks = nullptr;
    for (QComboBox *box : caller->findChildren<QComboBox *>())
        if (box->findText(QStringLiteral("Light")) >= 0)
            looks = box;
    QVERIFY(looks);
    QCOMPARE(looks->currentText(), QStringLiteral("Dark"));
    const auto choose = [looks](const QString &look) {
        looks->setCurrentIndex(looks->findText(look));
        emit looks->activated(looks->currentIndex());
    };

    choose(QStringLiteral("Light")); // before the display opens: it opens so
    QCOMPARE(prefModule.HallLook, QStringLiteral("Light"));
    caller->toggleHallDisplay();
    HallDisplay *display = displayOf(caller);
    QVERIFY(display);
    QCOMPARE(display->look(), HallLook::Light);
    choose(QStringLiteral("Dark")); // while it is open: at once
    QCOMPARE(display->look(), HallLook::Dark);
    display->setLook(HallLook::Light); // its own menu: the Caller follows
    QCOMPARE(looks->currentText(), QStringLiteral("Light"));
}

void DisplayWindowTest::fitsEverySize_data()
{
    QTest::addColumn<GameSetup>("setup");
    QTest::addColumn<QList<int>>("calls");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<bool>("stages");
    QTest::addColumn<bool>("traditional");
    for (const QSize size : {QSize(1280, 720), QSize(1920, 1080), QSize(3840, 2160)}) {
        const auto name = [&](const char *kind) {
            return QByteArray(kind) + ' ' + QByteArray::number(size.width()) + 'x' + QByteArray::number(size.height());
        };
        QTest::newRow(name("75-ball")) << setupOf(GameKindId::Numbers75) << QList<int>{75, 3, 44, 12, 60, 21, 8} << size
                                       << false << false;
        QTest::newRow(name("90-ball")) << setupOf(GameKindId::Numbers90) << QList<int>{90, 1, 45, 88, 17, 36, 62}
                                       << size << false << false;
        QTest::newRow(name("90-ball in stages, traditional calls"))
            << setupOf(GameKindId::Numbers90) << QList<int>{90, 1, 45, 88, 17, 36, 77} << size << true << true;
        QTest::newRow(name("words")) << setupOf(GameKindId::Words) << QList<int>{4, 2, 17, 27, 19, 23} << size << false
                                     << false;
        QTest::newRow(name("words, long entries"))
            << longWordsSetup() << QList<int>{4, 2, 17, 27, 19, 30, 1, 3} << size << false << false;
        QTest::newRow(name("no call yet")) << setupOf(GameKindId::Numbers75) << QList<int>{} << size << false << false;
    }
}

void DisplayWindowTest::fitsEverySize()
{
    QFETCH(GameSetup, setup);
    QFETCH(QList<int>, calls);
    QFETCH(QSize, size);
    QFETCH(bool, stages);
    QFETCH(bool, traditional);
    prefModule.TraditionalCalls = traditional;
    HallDisplay display(idlePlay());
    display.resize(size);
    Game game = gameOf(setup.kind, calls);
    game.setup = setup;
    game.stagePlay = stages;
    display.showGame(game);
    display.showCheck(QStringLiteral("12-3"),
                      QStringLiteral("Card 12-3: Wins with row 2 at the 41st call, the "
                                     "numbers 4, 19, 33, 52 and 70 all called."));
    QCOMPARE(display.size(), size);
    const HallLayout &layout = display.layout();

    const QList<HallDisplay::Text> texts = display.texts();
    QList<QRectF> headings;
    for (const HallDisplay::Text &text : texts) {
        QVERIFY2(QRectF(display.rect()).contains(text.box), qPrintable(describe(text)));
        QVERIFY2(textFits(text.font, text.text, text.box.size(), text.flags), qPrintable(describe(text)));
        // Read across a hall: nothing shrunk to a speck.
        QVERIFY2(text.font.pixelSize() >= size.height() / 60, qPrintable(describe(text)));
        // The texts the display words itself break between phrases only: "Stage 1 of 3:" stays one.
        const QRect box = text.box.toRect();
        if (box == layout.code || box == layout.count || box == layout.previous || box == layout.check
            || box == layout.patternName || box == layout.caption) {
            const QStringList lines = linesOf(text);
            for (qsizetype line = 0; line + 1 < lines.size(); ++line)
                QVERIFY2(QStringView(u":,;\u00b7").contains(lines[line].trimmed().back()),
                         qPrintable(describe(text) + QStringLiteral(": ") + lines.join(u'/')));
        }
    }
    for (const QRect &part : layout.parts())
        headings << QRectF(part);
    for (qsizetype at = 0; at < headings.size(); ++at)
        for (qsizetype other = at + 1; other < headings.size(); ++other)
            QVERIFY(!headings[at].intersects(headings[other]));
    const GameKind &kind = kindOf(setup);
    for (int call = 1; call <= kind.callCount(setup); ++call) {
        const QRectF cell = display.callCell(call);
        QVERIFY(!cell.isEmpty());
        QVERIFY(QRectF(layout.board).adjusted(-0.01, -0.01, 0.01, 0.01).contains(cell));
    }
    // The latest call as large as its place allows: its text fills at least half the height or the width.
    if (!calls.isEmpty()) {
        const QString latest = kind.callShown(setup, calls.last());
        for (const HallDisplay::Text &text : texts) {
            if (text.text != latest || text.box != QRectF(layout.latest))
                continue;
            const QRectF used = QFontMetricsF(text.font).boundingRect(text.box, text.flags, text.text);
            QVERIFY2(used.height() >= text.box.height() / 2 || used.width() >= text.box.width() * 0.7,
                     qPrintable(describe(text)));
        }
        // With traditional calls on, the latest call's stands under it.
        QCOMPARE(showsText(&display, traditionalCall(calls.last())), traditional);
    }

    // Every name stays inside its cell's rounded shape, clear of the latest call's ring, on called cells too: what
    // lies around the shape is the background.
    const QImage image = display.grab().toImage();
    const QColor background = hallColours(display.look()).background;
    for (const int call : calls) {
        const QRectF cell = display.callCell(call);
        const BoardCellShape shape = boardCellShape(cell, kind.entrySource() == EntrySource::Numbers);
        QPainterPath inside;
        inside.addRoundedRect(shape.shape.adjusted(shape.ring, shape.ring, -shape.ring, -shape.ring),
                              shape.radius - shape.ring, shape.radius - shape.ring);
        for (const HallDisplay::Text &text : texts) {
            if (text.box != shape.text)
                continue;
            // A word's lines whole; a number's digits, their ink.
            const QFontMetricsF metrics(text.font);
            QRectF used = metrics.boundingRect(text.box, text.flags, text.text);
            if (kind.entrySource() == EntrySource::Numbers)
                used = metrics.tightBoundingRect(text.text).translated(used.left(), used.top() + metrics.ascent());
            for (const QPointF &corner : {used.topLeft(), used.topRight(), used.bottomLeft(), used.bottomRight()})
                QVERIFY2(inside.contains(corner), qPrintable(describe(text)));
        }
        QPainterPath around;
        around.addRect(cell.adjusted(1, 1, -1, -1));
        QPainterPath shapeArea;
        shapeArea.addRoundedRect(shape.shape.adjusted(-2, -2, 2, 2), shape.radius + 2, shape.radius + 2);
        around = around.subtracted(shapeArea);
        const QRect pixels = cell.toAlignedRect().intersected(image.rect());
        for (int y = pixels.top(); y <= pixels.bottom(); ++y)
            for (int x = pixels.left(); x <= pixels.right(); ++x)
                if (around.contains(QPointF(x + 0.5, y + 0.5)))
                    QVERIFY2(image.pixelColor(x, y) == background,
                             qPrintable(QStringLiteral("%1 at %2,%3").arg(kind.cellText(setup, call)).arg(x).arg(y)));
    }
}

void DisplayWindowTest::readableFromTheBack_data()
{
    QTest::addColumn<HallLook>("look");
    QTest::newRow("dark") << HallLook::Dark;
    QTest::newRow("light") << HallLook::Light;
}

void DisplayWindowTest::readableFromTheBack()
{
    QFETCH(HallLook, look);
    HallDisplay display(idlePlay());
    display.setLook(look);
    display.resize(1280, 720);
    display.showGame(gameOf(GameKindId::Numbers75, {12, 40, 75}));
    const QImage image = display.grab().toImage();
    QCOMPARE(image.size(), QSize(1280, 720));
    const QColor background = image.pixelColor(2, 2);

    // The latest call, large.
    QVERIFY(textContrast(image, display.layout().latest, background) >= 7);
    for (const int call : {40, 75, 13}) {
        const QRectF cell = display.callCell(call);
        const QColor ground = image.pixelColor(discPoint(cell));
        const bool called = call != 13;
        QCOMPARE(ground == background, !called); // called filled, uncalled not: a difference of shape
        if (called)
            QVERIFY2(contrast(ground, background) >= 3, qPrintable(QString::number(contrast(ground, background))));
        const double ratio = textContrast(
            image, cell.adjusted(cell.width() / 4, cell.height() / 4, -cell.width() / 4, -cell.height() / 4), ground);
        QVERIFY2(ratio >= (called ? 7 : 4.5), qPrintable(QStringLiteral("%1: %2").arg(call).arg(ratio)));
    }
}

void DisplayWindowTest::boardReadsFromTheBack_data()
{
    QTest::addColumn<GameSetup>("setup");
    QTest::addColumn<HallLook>("look");
    QTest::addColumn<QSize>("size");
    for (const QSize size : {QSize(1280, 720), QSize(1920, 1080), QSize(3840, 2160)})
        for (const HallLook look : {HallLook::Dark, HallLook::Light})
            for (const GameKindId kind : {GameKindId::Numbers75, GameKindId::Numbers90})
                QTest::addRow("%s %s %dx%d", kind == GameKindId::Numbers75 ? "75-ball" : "90-ball",
                              qPrintable(hallLookName(look)), size.width(), size.height())
                    << setupOf(kind) << look << size;
}

void DisplayWindowTest::boardReadsFromTheBack()
{
    QFETCH(GameSetup, setup);
    QFETCH(HallLook, look);
    QFETCH(QSize, size);
    HallDisplay display(idlePlay());
    display.setLook(look);
    display.resize(size);
    Game game = gameOf(setup.kind, {12, 40, 75});
    display.showGame(game);
    const QImage image = display.grab().toImage();
    QCOMPARE(image.size(), size);
    const HallColours &colours = hallColours(look);
    const double least = size.height() * 0.035;

    // The digits of a called number, as laid out and as drawn: their ink on the disc, tall and filling it.
    for (const HallDisplay::Text &text : display.texts())
        if (text.text == u"40")
            QVERIFY2(QFontMetricsF(text.font).tightBoundingRect(text.text).height() >= least,
                     qPrintable(describe(text)));
    const QRectF cell = display.callCell(40);
    const BoardCellShape shape = boardCellShape(cell, true);
    const qreal radius = shape.shape.width() / 2;
    QRect ink;
    for (int y = int(cell.top()); y <= int(cell.bottom()); ++y)
        for (int x = int(cell.left()); x <= int(cell.right()); ++x)
            if (QLineF(QPointF(x, y), shape.shape.center()).length() < radius * 0.85
                && contrast(image.pixelColor(x, y), colours.calledFill) >= 3)
                ink |= QRect(x, y, 1, 1);
    QVERIFY2(ink.height() >= least, qPrintable(QStringLiteral("digits %1 px tall").arg(ink.height())));
    QVERIFY2(ink.width() >= radius,
             qPrintable(QStringLiteral("digits %1 px wide in a disc of %2").arg(ink.width()).arg(2 * radius)));

    // The latest call on the board has a ring the other called numbers do not have.
    const QPointF ringPoint(shape.shape.center().x(), shape.shape.top() + shape.ring / 2);
    const QPointF latestCorner = display.callCell(75).topLeft();
    const QColor ring = image.pixelColor((ringPoint - cell.topLeft() + latestCorner).toPoint());
    const QColor other = image.pixelColor(ringPoint.toPoint());
    QCOMPARE(other, colours.calledFill);
    QVERIFY2(contrast(ring, other) >= 3, qPrintable(QString::number(contrast(ring, other))));
    QVERIFY2(contrast(ring, colours.background) >= 3, qPrintable(QString::number(contrast(ring, colours.background))));
}

void DisplayWindowTest::showsThePictureCalled()
{
    QTemporaryDir folder;
    Game game = pictureGame(folder.path());
    QVERIFY(!game.setup.pictures.isEmpty());

    HallDisplay display(idlePlay());
    display.resize(1280, 720);
    display.showGame(game);
    const QRect latest = display.layout().latest;
    QCOMPARE(display.grab().toImage().pixelColor(latest.center()), PictureColours[2]);
    QVERIFY(showsText(&display, QStringLiteral("colour 3")));
    for (const HallDisplay::Text &text : display.texts()) {
        QVERIFY2(textFits(text.font, text.text, text.box.size(), text.flags), qPrintable(describe(text)));
        QVERIFY2(!text.box.intersects(latest), qPrintable(describe(text))); // the picture is not written over
    }
    game.calls.removeLast(); // an undo shows the picture before
    display.showGame(game);
    QCOMPARE(display.grab().toImage().pixelColor(latest.center()), PictureColours[1]);

    // A picture gone from its folder is called by its name, written large.
    QVERIFY(QFile::remove(folder.filePath(QStringLiteral("colour_1.png"))));
    game.code = QStringLiteral("HALL43");
    game.calls = {1};
    display.showGame(game);
    bool named = false;
    for (const HallDisplay::Text &text : display.texts())
        named = named || (text.text == u"colour 1" && text.box == QRectF(latest));
    QVERIFY(named);
}

void DisplayWindowTest::showsThePicturesTheCallerRead()
{
    QTemporaryDir folder;
    const Game game = pictureGame(folder.path());
    QVERIFY(!game.setup.pictures.isEmpty());
    CallerWindow caller(idlePlay(), game);
    QCOMPARE(fake->messages, QStringList());
    for (int picture = 1; picture <= int(PictureColours.size()); ++picture)
        QVERIFY(QFile::remove(QDir(folder.path()).filePath(QStringLiteral("colour_%1.png").arg(picture))));

    // Opened with the pictures gone from the disk, the display shows those the Caller read.
    HallDisplay display(idlePlay());
    display.resize(1280, 720);
    display.showGame(caller.currentGame());
    QCOMPARE(display.grab().toImage().pixelColor(display.layout().latest.center()), PictureColours[2]);
}

int main(int argc, char **argv)
{
    // Two screens side by side, a laptop's beside a projector's, as the offscreen platform reads them from a file.
    QTemporaryDir folder;
    const QString config = folder.filePath(QStringLiteral("screens.json"));
    QFile file(config);
    if (!file.open(QIODevice::WriteOnly))
        return 2;
    file.write(R"({"screens": [
        {"name": "laptop", "x": 0, "y": 0, "width": 1920, "height": 1080, "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1},
        {"name": "projector", "x": 1920, "y": 0, "width": 1280, "height": 720, "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}
    ]})");
    file.close();
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + config.toLocal8Bit());
    QApplication app(argc, argv);
    DisplayWindowTest test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "display_window.moc"
