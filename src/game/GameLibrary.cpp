#include "game/GameLibrary.h"

#include "cards/CheckCode.h"
#include "cards/GameCode.h"
#include "game/GameLocks.h"
#include "text/QuotedText.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QStandardPaths>
#include <QSysInfo>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <dirent.h>
#include <sys/stat.h>

namespace {

// Another program saving the same game holds its file for a few milliseconds, and a lock left empty by a kill
// is taken over after a few seconds: a holder still there after this long is stuck, and the save says who.
constexpr int SaveWaitMs = 5 * 1000;

QString dataFolder()
{
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    return folder.isEmpty() ? QString() : folder + QStringLiteral("/quillbrook");
}

QString systemError()
{
    return QString::fromLocal8Bit(std::strerror(errno)) + u'.';
}

// Why the folder cannot be listed, or empty; a folder that is not there holds no games.
QString folderError(const QString &folder)
{
    const QByteArray name = QFile::encodeName(folder);
    struct stat status {};
    if (::stat(name.constData(), &status) != 0)
        return errno == ENOENT ? QString() : systemError();
    if (!S_ISDIR(status.st_mode))
        return QCoreApplication::translate("GameLibrary", "it is not a folder.");
    DIR *listing = ::opendir(name.constData());
    if (!listing)
        return systemError();
    ::closedir(listing);
    // Its files can be listed but not opened without the right to enter it.
    if (::stat((name + "/.").constData(), &status) != 0)
        return systemError();
    return {};
}

// While its holder saves, nobody else reads or writes the game's file: an export adding sheets and the Caller
// adding a call would otherwise each write back the file without the other's change.
class SaveLock
{
public:
    explicit SaveLock(const QString &gamePath) : lock(gamePath + QStringLiteral(".saving"))
    {
        lock.setStaleLockTime(0); // only a lock of a process that is gone is taken over
        if (!QDir().mkpath(QFileInfo(gamePath).absolutePath()))
            why = QCoreApplication::translate("GameLibrary", "its folder could not be made.");
        // In a read-only folder no lock can be made, and no other program can make a new file there either:
        // the save rewrites the file in place, as it would without the lock.
        else if (!takeLock(lock, SaveWaitMs) && lock.error() != QLockFile::PermissionError)
            why = lock.error() == QLockFile::LockFailedError
                ? holderText()
                : QCoreApplication::translate("GameLibrary", "its lock file could not be made.");
    }
    bool locked() const { return why.isEmpty(); }
    QString why;

private:
    QString holderText() const
    {
        qint64 pid = 0;
        QString host, application;
        if (!lock.getLockInfo(&pid, &host, &application))
            return QCoreApplication::translate("GameLibrary", "its file is held by another program.");
        if (!host.isEmpty() && host != QSysInfo::machineHostName())
            return QCoreApplication::translate("GameLibrary",
                                               "its file is held by \"%1\" (process %2) on the computer \"%3\".")
                .arg(quotable(application), QString::number(pid), quotable(host));
        return QCoreApplication::translate("GameLibrary", "its file is held by \"%1\" (process %2).")
            .arg(quotable(application), QString::number(pid));
    }

    QLockFile lock;
};

// What deals and numbers a game's cards, without what only lays them out.
GameSetup dealingPart(GameSetup setup)
{
    // Cards a sheet number the cards (card 12-3 is the third of sheet 12); where the choice on a page is of
    // whole sheets (strips), it only places them.
    const GameKind &kind = kindOf(setup);
    GameSetup placed = setup;
    placed.perPage = perPageDefault(kind);
    if (kind.cardsPerSheet(placed) == kind.cardsPerSheet(setup))
        setup.perPage = placed.perPage;
    // The card as dealt: a free centre asked for on an even size, or a size on a kind of one size, is none.
    const Grid grid = kind.grid(setup);
    setup.gridSize = grid.columns;
    setup.freeCentre = grid.free != 0;
    setup.pictureNames = false;
    setup.pictureFolder.clear(); // the pictures themselves are compared
    return setup;
}

SavedGame readSaved(const QString &path, const QString &codeFromName)
{
    SavedGame saved{path, GameLoad::NoGame, {}, {}, QFileInfo(path).lastModified().toUTC()};
    saved.state = loadGame(path, &saved.game, &saved.error);
    if (saved.state == GameLoad::Loaded && !codeFromName.isEmpty() && saved.game.code != codeFromName) {
        saved.state = GameLoad::Damaged;
        saved.error = QCoreApplication::translate("GameLibrary", "its code %1 is not the one its name gives.")
                          .arg(saved.game.code);
    }
    if (saved.state != GameLoad::Loaded) {
        saved.game = Game();
        saved.game.code = codeFromName;
    }
    // A file written by hand, or by an older version, tells its time by the file's, to the second as the
    // files keep it: of two games changed in the same second, the one written last is the newer.
    if (saved.state != GameLoad::NoGame && !saved.game.changed.isValid())
        saved.game.changed = saved.written.addMSecs(-saved.written.time().msec());
    return saved;
}

// The file of a game by its name: exactly "CODE.txt".
QString codeOfFileName(const QString &name)
{
    if (!name.endsWith(QLatin1String(".txt")))
        return {};
    QString ignored;
    const QString base = name.chopped(4);
    return readGameCode(base, &ignored) == base ? base : QString();
}

// Moves the game of older versions' single game file into the folder. One that is not sound stays where it
// is, for the list to show.
void takeOverGameFile(const QString &old)
{
    SavedGame saved = readSaved(old, QString());
    if (saved.state != GameLoad::Loaded)
        return;
    const QString path = savedGamePath(saved.game.code);
    const SavedGame already = readSaved(path, saved.game.code);
    // An earlier take-over stopped before the old file was removed.
    if (already.state == GameLoad::Loaded && already.game.calls == saved.game.calls)
        QFile::remove(old);
    else if (already.state == GameLoad::NoGame && saveGame(path, saved.game).saved())
        QFile::remove(old);
}

// The code older versions kept of the game last exported: a game of its own with nothing known of its sheets.
void takeOverLastExport(const QString &old)
{
    const QString code = codeInFile(old);
    if (code.isEmpty())
        return;
    Game game;
    game.code = code;
    game.changed = QFileInfo(old).lastModified().toUTC();
    if (QFileInfo::exists(savedGamePath(code)) || saveGame(savedGamePath(code), game).saved())
        QFile::remove(old);
}

void takeOverOldFiles()
{
    const QString folder = dataFolder();
    if (folder.isEmpty())
        return;
    takeOverGameFile(folder + QStringLiteral("/game.txt"));
    takeOverLastExport(folder + QStringLiteral("/last-export.txt"));
}

int lowestPhoneSheet(const Game &game)
{
    int lowest = LastGameSheet;
    for (const PhoneCard &phone : game.phoneCards)
        lowest = std::min(lowest, phone.card.sheet);
    return lowest;
}

} // namespace

QString gamesFolder()
{
    const QString folder = dataFolder();
    return folder.isEmpty() ? QString() : folder + QStringLiteral("/games");
}

QString savedGamePath(const QString &code)
{
    const QString folder = gamesFolder();
    return folder.isEmpty() ? QString() : folder + u'/' + code + QStringLiteral(".txt");
}

QList<SavedGame> savedGames(QString *error)
{
    takeOverOldFiles();
    const QString folder = gamesFolder();
    if (folder.isEmpty())
        return {};
    *error = folderError(folder);
    if (!error->isEmpty())
        return {};
    QList<SavedGame> games;
    const QDir dir(folder);
    for (const QString &name : dir.entryList(QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot)) {
        if (const QString code = codeOfFileName(name); !code.isEmpty())
            games << readSaved(dir.filePath(name), code);
    }
    // An older version's game file that could not be taken over, for it is not a sound game.
    if (const SavedGame old = readSaved(dataFolder() + QStringLiteral("/game.txt"), QString());
        old.state == GameLoad::Unreadable || old.state == GameLoad::Damaged)
        games << old;
    std::sort(games.begin(), games.end(), [](const SavedGame &a, const SavedGame &b) {
        return a.game.changed != b.game.changed ? a.game.changed > b.game.changed : a.written > b.written;
    });
    return games;
}

SavedGame currentGame(QString *error)
{
    const QList<SavedGame> games = savedGames(error);
    return games.isEmpty() ? SavedGame() : games.first();
}

SavedGame savedGame(const QString &code)
{
    takeOverOldFiles();
    return readSaved(savedGamePath(code), code);
}

QString newestUnplayedCode(const QString &except)
{
    QString ignored;
    for (const SavedGame &saved : savedGames(&ignored)) {
        const Game &game = saved.game;
        if (saved.state == GameLoad::Loaded && !game.made.isEmpty() && game.calls.isEmpty() && game.code != except)
            return game.code;
    }
    return {};
}

bool dealsSameCards(const GameSetup &a, const GameSetup &b)
{
    return dealingPart(a) == dealingPart(b);
}

QByteArray secretForSheets(const QString &code, const GameSetup &setup, bool *fileMade)
{
    *fileMade = false;
    takeOverOldFiles();
    const QString path = savedGamePath(code);
    if (path.isEmpty())
        return {};
    const SaveLock lock(path);
    if (!lock.locked())
        return {};
    SavedGame saved = readSaved(path, code);
    if (saved.state == GameLoad::Loaded)
        return dealsSameCards(saved.game.setup, setup) ? saved.game.secret : QByteArray();
    if (saved.state != GameLoad::NoGame)
        return {};
    Game game = newGame(code, setup);
    game.secret = newGameSecret();
    *fileMade = saveGame(path, game).saved();
    return *fileMade ? game.secret : QByteArray();
}

void forgetUnmadeGame(const QString &code)
{
    const QString path = savedGamePath(code);
    const SaveLock lock(path);
    Game game;
    QString ignored;
    // Every other save tells when it changed the game.
    if (lock.locked() && loadGame(path, &game, &ignored) == GameLoad::Loaded && !game.changed.isValid()
        && game.made.isEmpty() && game.calls.isEmpty())
        QFile::remove(path);
}

bool recordPrintedSheets(const PrintedSheets &sheets, const QDateTime &now, QString *error)
{
    takeOverOldFiles();
    const QString path = savedGamePath(sheets.code);
    if (path.isEmpty()) {
        *error = QCoreApplication::translate("GameLibrary", "there is no folder for the program's data.");
        return false;
    }
    const SaveLock lock(path);
    if (!lock.locked()) {
        *error = lock.why;
        return false;
    }
    SavedGame saved = readSaved(path, sheets.code);
    Game &game = saved.game;
    switch (saved.state) {
    case GameLoad::NoGame:
        game = newGame(sheets.code, sheets.setup);
        game.secret = sheets.secret;
        break;
    case GameLoad::Loaded:
        if (!dealsSameCards(game.setup, sheets.setup)) {
            *error = QCoreApplication::translate("GameLibrary",
                                                 "it was saved before with other settings, which deal other cards.");
            return false;
        }
        break;
    case GameLoad::Unreadable:
    case GameLoad::Damaged:
        *error = QCoreApplication::translate("GameLibrary", "its saved file cannot be read: %1").arg(saved.error);
        return false;
    }
    // A card dealt to a phone is a player's already: printed too, two players would hold it.
    for (const PhoneCard &phone : game.phoneCards) {
        if (phone.card.sheet >= sheets.first && phone.card.sheet - sheets.first < sheets.count) {
            *error = QCoreApplication::translate("GameLibrary",
                                                 "sheet %1 is dealt to a player's phone; print sheets below %2.")
                         .arg(phone.card.sheet)
                         .arg(lowestPhoneSheet(game));
            return false;
        }
    }
    game.recordMade(sheets.first, sheets.count, now);
    game.changed = now;
    const SaveResult result = saveGame(path, game);
    if (!result.saved())
        *error = result.reason;
    return result.saved();
}

SaveResult keepGame(Game *game, const QDateTime &now)
{
    const QString path = savedGamePath(game->code);
    const SaveLock lock(path);
    if (!lock.locked())
        return {SaveOutcome::Failed, lock.why};
    Game onDisk;
    QString ignored;
    if (loadGame(path, &onDisk, &ignored) == GameLoad::Loaded && dealsSameCards(onDisk.setup, game->setup)) {
        game->made = onDisk.made;
        game->firstMade = onDisk.firstMade;
        game->lastMade = onDisk.lastMade;
        game->secret = onDisk.secret;
    }
    game->changed = now;
    return saveGame(path, *game);
}

QString moveDamagedAside(const QString &path, const QDateTime &now)
{
    const QFileInfo info(path);
    const QString stem = info.dir().filePath(info.completeBaseName() + QStringLiteral("-damaged-")
                                             + now.toString(QStringLiteral("yyyy-MM-dd")));
    QString target = stem + QStringLiteral(".txt");
    for (int copy = 2; QFileInfo::exists(target) || QFileInfo(target).isSymLink(); ++copy)
        target = stem + QStringLiteral("-%1.txt").arg(copy);
    return QDir().rename(path, target) ? target : QString();
}
