#include "display/HallDisplay.h"

#include "cards/TraditionalCalls.h"
#include "display/FittedText.h"
#include "display/HallPlace.h"
#include "display/PatternPicture.h"
#include "display/QrPicture.h"
#include "display/RoomInPlay.h"
#include "game/GameTexts.h"
#include "outside/Outside.h"
#include "play/GamePlay.h"
#include "prefs/PrefModule.h"
#include "sheet/GamePictures.h"
#include "sheet/SheetPainter.h"
#include "text/QuotedText.h"

#include <QActionGroup>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QMenu>
#include <QPainter>
#include <QPointer>
#include <QScreen>

#include <algorithm>
#include <cmath>

namespace {

QPointer<HallDisplay> openDisplay;

constexpr int PreviousShown = 5;

constexpr int Centred = Qt::AlignCenter | Qt::TextWordWrap;
constexpr int Leading = Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap;

QFont boldFont()
{
    QFont font = QGuiApplication::font();
    font.setBold(true);
    return font;
}

// `text` at the largest size that fits `box` (its corners rounded with `corner`), and no larger than
// `largestShare` of its height.
HallDisplay::Text fitted(const QRectF &box, const QString &text, int flags, qreal largestShare, qreal corner = 0)
{
    return {box, text, fittedFont(boldFont(), text, box.size(), int(box.height() * largestShare), flags, corner),
            flags};
}

// The smallest text read with ease from the back of a hall, for a window `height` pixels tall.
int readableSize(int height)
{
    return std::max(1, height / 45);
}

// Calls of few letters ("B12", "42") stand in round cells; words fill the board's width.
bool shortCalls(const GameKind &kind, const GameSetup &setup)
{
    for (int call = 1; call <= kind.callCount(setup); ++call)
        if (kind.cellText(setup, call).size() > 3)
            return false;
    return true;
}

} // namespace

HallDisplay::HallDisplay(std::shared_ptr<GamePlay> shown, QWidget *parent)
    : QWidget(parent, Qt::Window), play(std::move(shown)), currentLook(hallLookNamed(prefModule.HallLook))
{
    setWindowTitle(tr("Hall Display"));
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMinimumSize(640, 360);
    layOut();
    connect(play.get(), &GamePlay::changed, this, &HallDisplay::follow);
    setRoom(roomInPlay());
    follow();
}

void HallDisplay::setRoom(std::shared_ptr<RoomServer> server)
{
    if (server == room)
        return;
    if (room)
        disconnect(room.get(), nullptr, this, nullptr);
    room = std::move(server);
    if (room)
        connect(room.get(), &RoomServer::runningChanged, this, &HallDisplay::takeJoin);
    takeJoin();
}

void HallDisplay::takeJoin()
{
    joinAddress = room && room->running() ? room->joinAddresses().value(0) : QString();
    joinCode = QrCode(joinAddress.toUtf8());
    layOut();
    update();
}

HallDisplay::JoinShown HallDisplay::joinShown() const
{
    if (joinAddress.isEmpty() || joinCode.isEmpty() || joinHidden)
        return JoinShown::None;
    // Before the first call the board has nothing to show: the code takes its place.
    return game.calls.isEmpty() ? JoinShown::Large : JoinShown::Corner;
}

HallDisplay::~HallDisplay()
{
    // The room server may go with this display, turning itself off: nothing here is left to show it.
    if (room)
        disconnect(room.get(), nullptr, this, nullptr);
}

void HallDisplay::follow()
{
    showGame(play->game());
    // Asked anew at every change, never kept from the one before: a confirmed winner's verdict stays.
    const std::optional<Verdict> claim = play->verdictOf(play->roomClaim());
    if (claim) {
        const QString card = cardNumberText(claim->claim.card);
        const QString player = room ? room->claimantOf(claim->claim.id) : QString();
        if (claim->state == ClaimState::Confirmed && !player.isEmpty()) // a phone's player, named to the room
            //: %1 is the game's card noun ("Card" or "Ticket"), %2 the card's number, %3 the player's name
            showCheck(card,
                      tr("%1 %2 wins: %3").arg(capitalised(play->game().kind().cardNoun()), card, quotable(player)));
        else
            showCheck(card, roomVerdict(play->game(), *claim));
    } else
        showCheck(QString(), QString());
}

void HallDisplay::open(const QRect &callerFrame)
{
    const HallPlace place = hallPlace(outside().screens(), callerFrame, prefModule.HallScreen);
    for (QScreen *screen : QGuiApplication::screens())
        if (screen->name() == place.screen)
            setScreen(screen);
    setGeometry(place.geometry);
    if (place.fullScreen)
        showFullScreen();
    else
        show();
}

void HallDisplay::setLook(HallLook look)
{
    currentLook = look;
    prefModule.HallLook = hallLookName(look);
    update();
    emit lookChanged(look);
}

void HallDisplay::showGame(const Game &next)
{
    const bool newGame = next.code != game.code || next.setup != game.setup;
    // The Caller's switch: turned, it shows the game again.
    const bool withTraditional = prefModule.TraditionalCalls && hasTraditionalCalls(next.setup);
    const bool captionChanged = withTraditional != traditional;
    game = next;
    called = CalledSet(game.calls);
    traditional = withTraditional;
    if (newGame || captionChanged) {
        checkedCard.clear();
        verdict.clear();
        pictures = GamePictures::of(game.code, game.setup); // a picture gone is shown by its name
        layOut();
    } else if (joinShown() != laidOutJoin) { // the first call made, or undone
        layOut();
    } else {
        composeTexts();
    }
    update();
}

void HallDisplay::showCheck(const QString &card, const QString &shownVerdict)
{
    checkedCard = card;
    verdict = shownVerdict;
    composeTexts();
    update();
}

bool HallDisplay::pictured() const
{
    return !game.calls.isEmpty() && pictures && pictures->has(game.calls.last());
}

void HallDisplay::layOut()
{
    const GameKind &kind = game.kind();
    const QList<BoardRow> rows = kind.board(game.setup);
    const bool labelled =
        std::any_of(rows.cbegin(), rows.cend(), [](const BoardRow &row) { return !row.label.isEmpty(); });
    qsizetype longest = 1;
    for (const BoardRow &row : rows)
        longest = std::max(longest, row.calls.size());
    const int columns = int(longest) + (labelled ? 1 : 0);
    const bool square = shortCalls(kind, game.setup);
    laidOutJoin = joinShown();
    parts = hallLayout(size(), pictures || traditional, QSize(columns, int(rows.size())), square,
                       laidOutJoin == JoinShown::Corner);
    const QList<QRectF> places = boardCells(parts.board, columns, int(rows.size()), square);
    board.clear();
    for (qsizetype row = 0; row < rows.size(); ++row) {
        int column = int(row) * columns;
        if (labelled) {
            const QRectF box = places[column++];
            board << Cell{0, box, {}, fitted(box.adjusted(4, 4, -4, -4), rows[row].label, Centred, 0.7)};
        }
        for (const int call : rows[row].calls) {
            const QRectF box = places[column++];
            const BoardCellShape shape = boardCellShape(box, square);
            // A number as large as its disc holds; a word no larger than a line of a few.
            const QString name = kind.cellText(game.setup, call);
            Text text = fitted(shape.text, name, Centred, square ? 1.0 : 0.6, shape.textCorner);
            // A word too long for its cell even at the smallest size a board's few small names may take is
            // broken inside.
            if (text.font.pixelSize() < readableSize(height() * 3 / 4)) {
                const Text broken =
                    fitted(shape.text, name, Qt::AlignCenter | Qt::TextWrapAnywhere, 0.6, shape.textCorner);
                if (broken.font.pixelSize() > text.font.pixelSize())
                    text = broken;
            }
            board << Cell{call, box, shape, text};
        }
    }
    // One size for the board, but for the few long calls that only fit smaller.
    QList<int> sizes;
    for (const Cell &cell : std::as_const(board))
        if (cell.call > 0)
            sizes << cell.text.font.pixelSize();
    if (!sizes.isEmpty()) {
        std::nth_element(sizes.begin(), sizes.begin() + sizes.size() / 2, sizes.end());
        const int common = sizes[sizes.size() / 2];
        for (Cell &cell : board)
            if (cell.call > 0 && cell.text.font.pixelSize() > common)
                cell.text.font.setPixelSize(common);
    }
    composeTexts();
}

void HallDisplay::composeTexts()
{
    const GameKind &kind = game.kind();
    const qsizetype count = game.calls.size();
    headings.clear();
    Text code = fitted(parts.code, keptPhrases(tr("Game %1").arg(game.code)), Leading, 0.7);
    Text progress = fitted(parts.count, keptPhrases(callProgressText(game)),
                           Qt::AlignRight | Qt::AlignVCenter | Qt::TextWordWrap, 0.7);
    // One line across the top: one size.
    const int common = std::min(code.font.pixelSize(), progress.font.pixelSize());
    code.font.setPixelSize(common);
    progress.font.setPixelSize(common);
    headings << code << progress;
    if (count == 0)
        headings << fitted(parts.latest, QStringLiteral("–"), Centred, 0.9);
    else if (pictured())
        headings << fitted(parts.caption, kind.callText(game.setup, game.calls.last()), Centred, 0.8);
    else
        headings << fitted(parts.latest, kind.callShown(game.setup, game.calls.last()), Centred, 0.9);
    if (count > 0 && traditional)
        headings << fitted(parts.caption, keptPhrases(traditionalCall(game.calls.last())), Centred, 0.8);

    // The calls before, as many as can be read from the back: long entries leave room for fewer.
    const int readable = readableSize(height());
    for (qsizetype shown = std::min(count - 1, qsizetype(PreviousShown)); shown > 0; --shown) {
        const QList<int> before = game.calls.mid(count - 1 - shown, shown);
        const QList<int> latestFirst(before.crbegin(), before.crend());
        const Text text = fitted(
            parts.previous, keptPhrases(tr("Before: %1").arg(kind.callsShown(game.setup, latestFirst))), Leading, 0.6);
        if (text.font.pixelSize() >= readable || shown == 1) {
            headings << text;
            break;
        }
    }
    const QString check = checkLine();
    if (!check.isEmpty()) // as large as the headings, and no larger: the calls matter more
        headings << fitted(parts.check, keptPhrases(check), Leading,
                           0.7 * parts.code.height() / std::max(1, parts.check.height()));

    const QStringList stages = kind.stages(game.setup);
    const Pattern pattern = game.currentPattern();
    const QString name = game.stagePlay
        ? tr("Stage %1 of %2: %3").arg(game.stage + 1).arg(stages.size()).arg(pattern.name)
        : pattern.name;
    headings << fitted(parts.patternName, keptPhrases(name), Qt::AlignRight | Qt::AlignVCenter | Qt::TextWordWrap,
                       0.9 * parts.code.height() / std::max(1, parts.patternName.height()));
    composeJoin();
}

void HallDisplay::composeJoin()
{
    joinCodeBox = {};
    const JoinShown shown = joinShown();
    if (shown == JoinShown::None)
        return;
    const bool large = shown == JoinShown::Large;
    const QRect area = large ? parts.board : parts.join;
    const int textHeight = large ? area.height() / 6 : area.height() - area.width();
    joinCodeBox = qrPictureRect(area.adjusted(0, 0, 0, -textHeight), joinCode);
    const QRect textArea(area.left(), area.bottom() + 1 - textHeight, area.width(), textHeight);
    // The address has no spaces: in the corner it breaks anywhere rather than shrink out of sight.
    if (large)
        headings << fitted(textArea, tr("Play on your phone: %1").arg(joinAddress), Centred, 0.45);
    else
        headings << fitted(textArea, joinAddress, Qt::AlignCenter | Qt::TextWrapAnywhere, 0.5);
}

QString HallDisplay::checkLine() const
{
    if (!verdict.isEmpty())
        return verdict;
    if (!checkedCard.isEmpty())
        //: %1 is the game's card noun ("card" or "ticket"), %2 the card's number
        return tr("Checking %1 %2").arg(game.kind().cardNoun(), checkedCard);
    if (!game.winners.isEmpty())
        return tr("Winners: %1").arg(winnerNames(game, game.winners));
    return {};
}

QList<HallDisplay::Text> HallDisplay::texts() const
{
    QList<Text> all = headings;
    if (joinShown() == JoinShown::Large) // the code stands in the board's place
        return all;
    for (const Cell &cell : board)
        all << cell.text;
    return all;
}

QRectF HallDisplay::callCell(int call) const
{
    for (const Cell &cell : board)
        if (call > 0 && cell.call == call)
            return cell.box;
    return {};
}

void HallDisplay::paintEvent(QPaintEvent *)
{
    const HallColours &colours = hallColours(currentLook);
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.fillRect(rect(), colours.background);
    if (pictured()) {
        const int side = int(std::ceil(std::max(parts.latest.width(), parts.latest.height()) * devicePixelRatioF()));
        SheetPainter::paintPictureIn(painter, parts.latest, pictures->picture(game.calls.last(), side));
    }
    painter.setPen(colours.text);
    for (const Text &text : headings) {
        painter.setFont(text.font);
        painter.drawText(text.box, text.flags, text.text);
    }
    if (joinShown() != JoinShown::Large)
        paintBoard(painter, colours);
    if (!joinCodeBox.isEmpty())
        paintQrPicture(painter, joinCodeBox, joinCode);
    paintPatternPicture(painter, parts.patternPicture, game.kind().grid(game.setup),
                        patternPictureCells(game.currentPattern()), colours);
}

void HallDisplay::paintBoard(QPainter &painter, const HallColours &colours) const
{
    const int latest = game.calls.isEmpty() ? 0 : game.calls.last();
    for (const Cell &cell : board) {
        QFont font = cell.text.font;
        if (cell.call == 0) {
            painter.setFont(font);
            painter.setPen(colours.text);
            painter.drawText(cell.text.box, cell.text.flags, cell.text.text);
            continue;
        }
        const bool lit = called.contains(cell.call);
        const BoardCellShape &shape = cell.shape;
        if (lit) {
            painter.setPen(Qt::NoPen);
            painter.setBrush(cell.call == latest ? colours.latestFill : colours.calledFill);
        } else {
            painter.setPen(
                QPen(colours.outline, std::max(1.0, std::min(shape.shape.width(), shape.shape.height()) / 24)));
            painter.setBrush(Qt::NoBrush);
        }
        painter.drawRoundedRect(shape.shape, shape.radius, shape.radius);
        if (cell.call == latest) { // marked by more than its colour
            const qreal half = shape.ring / 2;
            painter.setPen(QPen(colours.latestRing, shape.ring));
            painter.setBrush(Qt::NoBrush);
            painter.drawRoundedRect(shape.shape.adjusted(half, half, -half, -half), shape.radius - half,
                                    shape.radius - half);
        }
        // The bold font fits the box; an uncalled call in the regular weight is no wider.
        font.setBold(lit);
        painter.setFont(font);
        painter.setPen(!lit ? colours.uncalled : cell.call == latest ? colours.latestText : colours.calledText);
        painter.drawText(cell.text.box, cell.text.flags, cell.text.text);
    }
}

void HallDisplay::resizeEvent(QResizeEvent *event)
{
    layOut();
    QWidget::resizeEvent(event);
}

void HallDisplay::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape || event->key() == Qt::Key_F5) {
        close();
        return;
    }
    if (event->key() == Qt::Key_Q && event->modifiers() == Qt::NoModifier) {
        joinHidden = !joinHidden;
        layOut();
        update();
        return;
    }
    QWidget::keyPressEvent(event);
}

void HallDisplay::contextMenuEvent(QContextMenuEvent *event)
{
    QMenu menu(this);
    auto *looks = new QActionGroup(&menu);
    for (const HallLook look : {HallLook::Dark, HallLook::Light}) {
        QAction *item = menu.addAction(hallLookShown(look));
        item->setCheckable(true);
        item->setChecked(look == currentLook);
        looks->addAction(item);
        connect(item, &QAction::triggered, this, [this, look] { setLook(look); });
    }
    menu.addSeparator();
    if (!joinAddress.isEmpty()) {
        QAction *join = menu.addAction(tr("Show Join Code"));
        join->setCheckable(true);
        join->setChecked(!joinHidden);
        join->setShortcut(Qt::Key_Q);
        connect(join, &QAction::triggered, this, [this](bool shown) {
            joinHidden = !shown;
            layOut();
            update();
        });
    }
    connect(menu.addAction(tr("Close")), &QAction::triggered, this, &QWidget::close);
    menu.exec(event->globalPos());
}

void HallDisplay::closeEvent(QCloseEvent *event)
{
    // Where the user left it is where it opens next time, when there is a choice.
    const QList<ScreenArea> screens = outside().screens();
    const qsizetype screen = screenOf(screens, frameGeometry());
    if (screens.size() > 1 && screen >= 0)
        prefModule.HallScreen = screens[screen].name;
    QWidget::closeEvent(event);
}

HallDisplay *openHallDisplay()
{
    return openDisplay && openDisplay->isVisible() ? openDisplay.data() : nullptr;
}

HallDisplay *toggleHallDisplay(std::shared_ptr<GamePlay> play, QWidget *caller)
{
    if (HallDisplay *open = openHallDisplay()) {
        open->close();
        return nullptr;
    }
    auto *display = new HallDisplay(std::move(play));
    display->setAttribute(Qt::WA_DeleteOnClose);
    display->setAttribute(Qt::WA_ShowWithoutActivating); // the Caller keeps the keys
    openDisplay = display;
    display->open(caller->frameGeometry());
    caller->activateWindow();
    return display;
}
