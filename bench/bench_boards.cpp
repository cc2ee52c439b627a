// Paints the boards of an own-words game, the Caller's and the hall display's, into a picture many times: one of
// 75 entries and one of 1,000, nine in ten of them called. Prints for each board and list its cells, the paints,
// the processor time of a paint and of a cell: a cell of the long list should cost no more than one of the short.

#include "caller/CallBoard.h"
#include "display/HallDisplay.h"
#include "game/Game.h"
#include "play/GamePlay.h"

#include <QApplication>
#include <QDateTime>
#include <QImage>

#include <ctime>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <random>

namespace {

double processorSeconds()
{
    return double(std::clock()) / CLOCKS_PER_SEC;
}

Game wordGame(int entries)
{
    GameSetup setup;
    setup.kind = GameKindId::Words;
    for (int entry = 1; entry <= entries; ++entry)
        setup.entries << QStringLiteral("word %1").arg(entry);
    Game game = newGame(QStringLiteral("BENCH2"), setup);
    QList<int> all;
    for (int call = 1; call <= entries; ++call)
        all << call;
    std::mt19937 random(7); // the same calls on every run
    std::shuffle(all.begin(), all.end(), random);
    game.calls = all.mid(0, entries * 9 / 10);
    return game;
}

// Paints `widget` into a picture of its size `paints` times, after one paint that lays it out; prints the times.
void measure(const char *board, QWidget &widget, int entries, int paints)
{
    QImage image(widget.size(), QImage::Format_ARGB32_Premultiplied);
    widget.render(&image);
    const double start = processorSeconds();
    for (int paint = 0; paint < paints; ++paint)
        widget.render(&image);
    const double perPaint = (processorSeconds() - start) * 1000 / paints;
    std::printf("%s %d %d %.3f %.2f\n", board, entries, paints, perPaint, perPaint * 1000 / entries);
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    const QSize screen(1920, 1080);
    for (const int entries : {75, 1000}) {
        const Game game = wordGame(entries);
        CallBoard board;
        board.setGame(game.setup);
        board.setCalls(game.calls);
        board.resize(QSize(1100, 640));
        measure("caller", board, entries, 50);

        // A game in play that plays nothing: the display is shown the game itself, as nothing is saved here.
        HallDisplay display(std::make_shared<GamePlay>([] { return QDateTime::currentDateTime(); }));
        display.resize(screen);
        display.showGame(game);
        measure("hall", display, entries, 50);
    }
    return 0;
}
