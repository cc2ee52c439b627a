#include "display/HallDisplay.h"

#include "display/FittedText.h"
#include "display/HallPlace.h"
#include "display/PatternCells.h"
#include "display/PatternPicture.h"
#include "game/GameTexts.h"
#include "outside/Outside.h"
#include "prefs/PrefModule.h"
#include "sheet/PictureFolder.h"
#include "sheet/SheetPainter.h"

#include <QActionGroup>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QMenu>
#include <QPainter>
#include <QPointer>
#include <QScreen>

#include <algorithm>

namespace {

QPointer<HallDisplay> openDisplay;

constexpr int PreviousShown = 5;
// Pictures are kept no larger than a 4K screen's latest call needs.
constexpr int PictureSide = 1600;

constexpr int Centred = Qt::AlignCenter | Qt::TextWordWrap;
constexpr int Leading = Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap;

QFont boldFont()
{
    QFont font = QGuiApplication::font();
    font.setBold(true);
    return font;
}

// `text` at the largest size that fits `box`, and no larger than `largestShare` of its height.
HallDisplay::Text fitted(const QRectF &box, const QString &text, int flags, qreal largestShare)
{
    return {box, text, fittedFont(boldFont(), text, box.size(), int(box.height() * largestShare), flags), flags};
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

HallDisplay::HallDisplay(QWidget *parent) : QWidget(parent, Qt::Window), currentLook(hallLookNamed(prefModule.HallLook))
{
    setWindowTitle(QStringLiteral("Hall Display"));
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMinimumSize(640, 360);
    layOut();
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
    game = next;
    if (newGame) {
        checkedCard.clear();
        verdict.clear();
        QString ignored; // a picture gone is shown by its name
        pictures = game.kind().entrySource() == EntrySource::PictureFolder
            ? loadGamePictures(game.setup, PictureSide, &ignored)
            : QList<QImage>();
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
    return !game.calls.isEmpty() && !pictures.value(game.calls.last() - 1).isNull();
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
    parts = hallLayout(size(), !pictures.isEmpty(), QSize(columns, int(rows.size())), square);
    const QList<QRectF> places = boardCells(parts.board, columns, int(rows.size()), square);
    board.clear();
    for (qsizetype row = 0; row < rows.size(); ++row) {
        int column = int(row) * columns;
        if (labelled) {
            const QRectF box = places[column++];
            board << Cell{0, box, fitted(box.adjusted(4, 4, -4, -4), rows[row].label, Centred, 0.7)};
        }
        for (const int call : rows[row].calls) {
            const QRectF box = places[column++];
            const qreal inset = std::max(2.0, box.height() / 8);
            board << Cell{
                call, box,
                fitted(box.adjusted(inset, inset, -inset, -inset), kind.cellText(game.setup, call), Centred, 0.6)};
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
    headings << fitted(parts.code, QStringLiteral("Game %1").arg(game.code), Leading, 0.7)
             << fitted(parts.count, callProgressText(game), Qt::AlignRight | Qt::AlignVCenter | Qt::TextWordWrap, 0.7);
    if (count == 0)
        headings << fitted(parts.latest, QStringLiteral("–"), Centred, 0.9);
    else if (pictured())
        headings << fitted(parts.caption, kind.callText(game.setup, game.calls.last()), Centred, 0.8);
    else
        headings << fitted(parts.latest, kind.callShown(game.setup, game.calls.last()), Centred, 0.9);

    const QList<int> previous = game.calls.mid(std::max(qsizetype(0), count - 1 - PreviousShown),
                                               std::min(count - 1, qsizetype(PreviousShown)));
    if (!previous.isEmpty()) {
        const QList<int> latestFirst(previous.crbegin(), previous.crend());
        headings << fitted(parts.previous, QStringLiteral("Before: ") + kind.callList(game.setup, latestFirst), Leading,
                           0.6);
    }
    const QString check = checkLine();
    if (!check.isEmpty()) // as large as the headings, and no larger: the calls matter more
        headings << fitted(parts.check, check, Leading, 0.7 * parts.code.height() / std::max(1, parts.check.height()));

    const QStringList stages = kind.stages(game.setup);
    const Pattern pattern = game.currentPattern();
    const QString name = game.stagePlay
        ? QStringLiteral("Stage %1 of %2: %3").arg(game.stage + 1).arg(stages.size()).arg(pattern.name)
        : pattern.name;
    headings << fitted(parts.patternName, name, Qt::AlignRight | Qt::AlignVCenter | Qt::TextWordWrap,
                       0.9 * parts.code.height() / std::max(1, parts.patternName.height()));
}

QString HallDisplay::checkLine() const
{
    if (!verdict.isEmpty())
        return verdict;
    if (!checkedCard.isEmpty())
        return QStringLiteral("Checking %1 %2").arg(game.kind().cardNoun(), checkedCard);
    if (!game.winners.isEmpty())
        return QStringLiteral("Winners: %1").arg(winnerNames(game, game.winners));
    return {};
}

QList<HallDisplay::Text> HallDisplay::texts() const
{
    QList<Text> all = headings;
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
    if (pictured())
        SheetPainter::paintPictureIn(painter, parts.latest, pictures.value(game.calls.last() - 1));
    painter.setPen(colours.text);
    for (const Text &text : headings) {
        painter.setFont(text.font);
        painter.drawText(text.box, text.flags, text.text);
    }
    paintBoard(painter, colours);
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
        const bool called = game.calls.contains(cell.call);
        const qreal gap = std::max(1.0, cell.box.height() / 20);
        const QRectF shape = cell.box.adjusted(gap, gap, -gap, -gap);
        const qreal radius = std::min(shape.width(), shape.height()) / 2;
        if (called) {
            painter.setPen(Qt::NoPen);
            painter.setBrush(cell.call == latest ? colours.latestFill : colours.calledFill);
        } else {
            painter.setPen(QPen(colours.outline, std::max(1.0, radius / 12)));
            painter.setBrush(Qt::NoBrush);
        }
        painter.drawRoundedRect(shape, radius, radius);
        // The bold font fits the box; an uncalled call in the regular weight is no wider.
        font.setBold(called);
        painter.setFont(font);
        painter.setPen(!called ? colours.uncalled : cell.call == latest ? colours.latestText : colours.calledText);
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
    QWidget::keyPressEvent(event);
}

void HallDisplay::contextMenuEvent(QContextMenuEvent *event)
{
    QMenu menu(this);
    auto *looks = new QActionGroup(&menu);
    for (const HallLook look : {HallLook::Dark, HallLook::Light}) {
        QAction *item = menu.addAction(hallLookName(look));
        item->setCheckable(true);
        item->setChecked(look == currentLook);
        looks->addAction(item);
        connect(item, &QAction::triggered, this, [this, look] { setLook(look); });
    }
    menu.addSeparator();
    connect(menu.addAction(QStringLiteral("Close")), &QAction::triggered, this, &QWidget::close);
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

HallDisplay *toggleHallDisplay(QWidget *caller)
{
    if (openDisplay && openDisplay->isVisible()) {
        openDisplay->close();
        return nullptr;
    }
    auto *display = new HallDisplay(caller);
    display->setAttribute(Qt::WA_DeleteOnClose);
    display->setAttribute(Qt::WA_ShowWithoutActivating); // the Caller keeps the keys
    openDisplay = display;
    display->open(caller->frameGeometry());
    caller->activateWindow();
    return display;
}
