/*
 * Builds the game setups and saved games that the Caller tests open. Picture games get real
 * one-colour PNG files, read back through readPictureFolder, so the setup names and holds the
 * pictures as the program reads them. pictureColour lets a test tell from one pixel which picture
 * is shown. firstLineThenMore derives a call list from card 1-1 of game GameCode, and
 * saveCallerGame stores a game under that code.
 */
#include "CallerGames.h"

#include "game/GameLibrary.h"
#include "sheet/PictureFolder.h"

#include <QDir>
#include <QImage>

namespace {
constexpr int PictureCount = 10;
} // namespace

QColor pictureColour(int call)
{
    // Hues are 36 degrees apart, one per picture: call 1 gets hue 0, call 6 hue 180 and call 10
    // hue 324.
    return QColor::fromHsv((call - 1) * 360 / PictureCount, 255, 220).toRgb();
}

GameSetup setupOf(GameKindId kind, const QString &pictureFolder)
{
    GameSetup setup;
    setup.kind = kind;
    setup.gridSize = 3;
    if (kind == GameKindId::Words) {
        setup.entries = {QStringLiteral("apple"),
                         QStringLiteral("banana split"),
                         QStringLiteral("cherry"),
                         QStringLiteral("a rather long entry that has to wrap"),
                         QStringLiteral("elderflowercordialconcentrate"),
                         QStringLiteral("fig"),
                         QStringLiteral("grape"),
                         QStringLiteral("honeydew melon"),
                         QStringLiteral("kiwi"),
                         QStringLiteral("lime"),
                         QStringLiteral("mango"),
                         QStringLiteral("nectarine")};
    } else if (kind == GameKindId::Pictures) {
        QDir().mkpath(pictureFolder);
        for (int call = 1; call <= PictureCount; ++call) {
            QImage picture(40, 30, QImage::Format_RGB32);
            picture.fill(pictureColour(call));
            // The files are named p01 to p10, with two digits padded with zero.
            picture.save(QDir(pictureFolder).filePath(QStringLiteral("p%1.png").arg(call, 2, 10, QLatin1Char('0'))));
        }
        const PictureFolder read = readPictureFolder(pictureFolder);
        setup.entries = read.names;
        setup.pictures = read.pictures;
        setup.pictureFolder = pictureFolder;
    }
    return setup;
}

GameSetup longPhrasesSetup()
{
    GameSetup setup;
    setup.kind = GameKindId::Words;
    setup.gridSize = 5;
    const QStringList phrases{QStringLiteral("sticky toffee pudding with warm custard and cream"),
                              QStringLiteral("the quick brown fox jumps over the lazy dog"),
                              QStringLiteral("a walk along the river bank at dawn"),
                              QStringLiteral("Supercalifragilisticexpialidocious")};
    for (int at = 1; at <= 30; ++at)
        setup.entries << QStringLiteral("%1 %2").arg(phrases[at % phrases.size()]).arg(at);
    return setup;
}

QList<int> firstLineThenMore(const GameSetup &setup)
{
    const Card card = gameCard(GameCode, setup, {1, 1});
    QList<int> calls;
    // Cells holding 0 are blanks on a ticket row and are left out, so a 90-ball row gives only its
    // numbered cells.
    for (int column = 0; column < card.grid.columns; ++column)
        if (card.at(column, 0) != 0)
            calls << card.at(column, 0);
    for (int call = 1; call <= kindOf(setup).callCount(setup); ++call) {
        if (!card.cells.contains(call)) {
            calls << call;
            // Only the first call absent from the card is added, so the list ends one call after
            // the line completes.
            break;
        }
    }
    return calls;
}

bool saveCallerGame(const GameSetup &setup, const QList<int> &calls)
{
    Game game = newGame(GameCode, setup);
    game.calls = calls;
    // The games folder is made first; if that fails, nothing is saved.
    return QDir().mkpath(gamesFolder()) && saveGame(savedGamePath(GameCode), game).saved();
}
