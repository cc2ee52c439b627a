/*
 * Reads and writes a game as a text file of directive lines, each beginning with '#'. Loading goes
 * through readDirectives, which turns read outcomes into GameLoad states and limits the size. It
 * then reads the code, setup, history, own patterns and play in turn into a fresh Game, which
 * replaces *game only when every part has been read. saveGame writes the same directives in a
 * fixed order and hands the whole text to saveWhole.
 */
#include "game/GameFile.h"

#include "cards/GameCode.h"
#include "game/GameFileFields.h"
#include "prefs/Directives.h"
#include "prefs/SaveFile.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>

using namespace GameFileFields;

namespace {

// The largest sound file, a list of 1,000 entries of 60 letters of up to four bytes with 300 pictures, all its
// calls and winners, is about 400 KiB; anything far larger is not ours.
constexpr qint64 LargestGameFile = 1024 * 1024;

QString yesNo(bool on, const char *yes, const char *no)
{
    return QString::fromLatin1(on ? yes : no);
}

// The file's directives; GameLoad::Loaded when it could be read at all. A rewrite in place cut short is read
// from the copy its save kept.
GameLoad readDirectives(const QString &path, Directives *directives, QString *error)
{
    // Asks for one byte more than the limit, so that a file larger than the limit can be told by
    // its size below.
    const SavedContent content = readSaved(path, LargestGameFile + 1);
    switch (content.outcome) {
    case ReadOutcome::Missing:
        return GameLoad::NoGame;
    case ReadOutcome::Unreadable:
        *error = content.reason;
        // A folder, a pipe or a device in its place is no game file; one that cannot be read may be.
        return QFileInfo(path).exists() && !QFileInfo(path).isFile() ? GameLoad::Damaged : GameLoad::Unreadable;
    case ReadOutcome::Read:
        break;
    }
    // A file over 1 MiB counts as damaged rather than unreadable.
    if (content.bytes.size() > LargestGameFile) {
        *error = QCoreApplication::translate("GameFile", "it is far too large for a game.");
        return GameLoad::Damaged;
    }
    for (const directiveClass &directive : directivesIn(QString::fromUtf8(content.bytes)))
        directives->insert(directive.name, directive.text);
    return GameLoad::Loaded;
}

} // namespace

GameLoad loadGame(const QString &path, Game *game, QString *error)
{
    Directives directives;
    const GameLoad state = readDirectives(path, &directives, error);
    if (state != GameLoad::Loaded)
        return state;
    // The game is read into a local Game, so *game stays unchanged on any failure.
    Game read;
    QString why;
    // A file with no code directive gives readGameCode an empty string. An empty result is
    // reported as damage, with readGameCode's reason.
    read.code = readGameCode(single(directives, QStringLiteral("code")).value_or(QString()), &why);
    if (read.code.isEmpty()) {
        *error = QCoreApplication::translate("GameFile", "its code: %1").arg(why);
        return GameLoad::Damaged;
    }
    // The readers run in order and stop at the first failure, whose message is left in *error.
    if (!readSetup(directives, &read.setup, error) || !readHistory(directives, &read, error)
        || !readOwnPatterns(directives, &read, error) || !readPlay(directives, &read, error))
        return GameLoad::Damaged;
    *game = read;
    return GameLoad::Loaded;
}

QString codeInFile(const QString &path)
{
    Directives directives;
    QString ignored;
    // Any outcome other than Loaded gives an empty code, and the messages are dropped.
    if (readDirectives(path, &directives, &ignored) != GameLoad::Loaded)
        return {};
    return readGameCode(single(directives, QStringLiteral("code")).value_or(QString()), &ignored);
}

SaveResult saveGame(const QString &path, const Game &game)
{
    const GameSetup &setup = game.setup;
    const GameKind &kind = game.kind();
    QStringList lines{QStringLiteral("code ") + game.code, QStringLiteral("kind ") + kind.id(),
                      QStringLiteral("grid %1").arg(setup.gridSize),
                      QStringLiteral("free-centre ") + yesNo(setup.freeCentre, "yes", "no"),
                      QStringLiteral("per-page %1").arg(setup.perPage)};
    // The secret is written as hex only when the game has one, because games made before check
    // codes have none.
    if (!game.secret.isEmpty())
        lines << QStringLiteral("secret ") + QString::fromLatin1(game.secret.toHex());
    for (const QString &entry : setup.entries)
        lines << QStringLiteral("entry ") + entry;
    if (!setup.pictureFolder.isEmpty())
        lines << QStringLiteral("picture-folder ") + setup.pictureFolder;
    for (const PictureFile &picture : setup.pictures)
        lines << QStringLiteral("picture %1 %2").arg(QString::fromLatin1(picture.sha256), picture.file);
    // With no made line, the sheets made count as not known when the file is read back.
    if (!game.made.isEmpty())
        lines << QStringLiteral("made ") + game.made.text();
    for (const PhoneCard &phone : game.phoneCards)
        lines << (QStringLiteral("phone-card ") + cardNumberText(phone.card) + u' ' + phone.name).trimmed();
    if (game.firstMade.isValid())
        lines << QStringLiteral("made-first ") + timeText(game.firstMade);
    if (game.lastMade.isValid())
        lines << QStringLiteral("made-last ") + timeText(game.lastMade);
    // Only the own patterns the game is played for or was won with are kept in its file.
    for (const OwnPattern &pattern : game.ownPatternsPlayed())
        lines << QStringLiteral("own-pattern ") + ownPatternText(pattern);
    lines << QStringLiteral("pattern ") + game.pattern
          << QStringLiteral("stage-play ") + yesNo(game.stagePlay, "on", "off");
    if (const QStringList stages = kind.stages(setup); !stages.isEmpty())
        lines << QStringLiteral("stage ") + stages.value(game.stage, stages.first());

    QStringList calls, times;
    for (qsizetype index = 0; index < game.calls.size(); ++index) {
        calls << QString::number(game.calls[index]);
        // value() gives an invalid time where none is kept, so each call still gets one entry in
        // call-times.
        times << timeText(game.callTimes.value(index));
    }
    // Kinds whose calls are kept as text write them through callList; the others write numbers
    // separated by spaces.
    lines << QStringLiteral("calls ") + (kind.callsKeptAsText() ? kind.callList(setup, game.calls) : calls.join(u' '))
          << QStringLiteral("call-times ") + times.join(u' ');
    for (const Winner &winner : game.winners)
        lines << QStringLiteral("winner %1 %2 %3 %4")
                     .arg(cardNumberText(winner.card))
                     .arg(winner.atCall)
                     .arg(timeText(winner.confirmed), winner.pattern);
    if (game.changed.isValid())
        lines << QStringLiteral("changed ") + timeText(game.changed);
    // Every line gets its '#', and the text ends with a newline.
    return saveWhole(path, (u'#' + lines.join(QStringLiteral("\n#")) + u'\n').toUtf8());
}
