#include "game/GameFile.h"

#include "cards/GameCode.h"
#include "prefs/Directives.h"
#include "prefs/SaveFile.h"

#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

namespace {

// A sound file with all 75 calls is about 300 bytes; anything far larger is not ours.
constexpr qint64 LargestGameFile = 64 * 1024;

} // namespace

Pattern Game::currentPattern() const
{
    const QList<Pattern> all = patterns();
    const Pattern *named = patternNamed(all, pattern);
    return named ? *named : all.front();
}

bool Game::callNext()
{
    const int call = drawCall(calls, kind().callCount(setup));
    if (call != 0)
        calls << call;
    return call != 0;
}

bool Game::undoLastCall()
{
    if (calls.isEmpty())
        return false;
    calls.removeLast();
    return true;
}

QString gameFilePath()
{
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    return folder.isEmpty() ? QString() : folder + QStringLiteral("/quillbrook/game.txt");
}

GameLoad loadGame(const QString &path, Game *game, QString *error)
{
    const QFileInfo info(path);
    if (path.isEmpty() || (!info.exists() && !info.isSymLink()))
        return GameLoad::NoGame;
    // A folder, a pipe or a device in its place would block or flood the reader.
    if (!info.isFile()) {
        *error = QStringLiteral("it is not a regular file.");
        return GameLoad::Damaged;
    }
    if (info.size() > LargestGameFile) {
        *error = QStringLiteral("it is far too large for a game.");
        return GameLoad::Damaged;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        *error = file.errorString() + u'.';
        return GameLoad::Damaged;
    }
    const QByteArray bytes = file.read(LargestGameFile + 1);
    if (bytes.size() > LargestGameFile) {
        *error = QStringLiteral("it is far too large for a game.");
        return GameLoad::Damaged;
    }

    QString code, pattern, calls;
    bool hasCalls = false;
    for (const directiveClass &directive : directivesIn(QString::fromUtf8(bytes))) {
        if (directive.name == u"code")
            code = directive.text;
        else if (directive.name == u"pattern")
            pattern = directive.text;
        else if (directive.name == u"calls") {
            calls = directive.text;
            hasCalls = true;
        }
    }
    Game read;
    QString why;
    read.code = readGameCode(code, &why);
    const Pattern *named = patternNamed(read.patterns(), pattern);
    if (named)
        read.pattern = named->cliName;
    if (read.code.isEmpty())
        *error = QStringLiteral("its code: ") + why;
    else if (!named)
        *error = QStringLiteral("its pattern \"%1\" is none of %2.")
                     .arg(pattern, patternCliNames(read.patterns()).join(QStringLiteral(", ")));
    else if (!hasCalls)
        *error = QStringLiteral("it has no calls line.");
    else if (!read.kind().readCalls(read.setup, calls, &read.calls, &why))
        *error = QStringLiteral("its calls: ") + why;
    else {
        *game = read;
        return GameLoad::Loaded;
    }
    return GameLoad::Damaged;
}

bool saveGame(const QString &path, const Game &game)
{
    const QString text = QStringLiteral("#code %1\n#pattern %2\n#calls %3\n")
                             .arg(game.code, game.pattern, game.kind().callList(game.setup, game.calls));
    return saveWhole(path, text.toUtf8()).saved();
}

QString gameSummary(const Game &game)
{
    const qsizetype count = game.calls.size();
    const QString list = game.kind().callList(game.setup, game.calls);
    const QString calls = count == 0 ? QStringLiteral("No calls yet.")
        : count == 1                 ? QStringLiteral("1 call: ") + list
                                     : QStringLiteral("%1 calls: %2").arg(count).arg(list);
    const Pattern pattern = game.currentPattern();
    return QStringLiteral("Game %1\nPattern %2 (%3)\n%4\n").arg(game.code, pattern.name, pattern.cliName, calls);
}
