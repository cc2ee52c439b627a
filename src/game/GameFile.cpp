#include "game/GameFile.h"

#include "cards/GameCode.h"
#include "prefs/Directives.h"
#include "prefs/SaveFile.h"

#include <QFile>
#include <QFileInfo>
#include <QMultiHash>
#include <QRegularExpression>

#include <algorithm>
#include <optional>

namespace {

// The largest sound file, a list of 1,000 entries of 60 letters of up to four bytes with 300 pictures, all its
// calls and winners, is about 400 KiB; anything far larger is not ours.
constexpr qint64 LargestGameFile = 1024 * 1024;
constexpr int MostEntries = 1000;
constexpr int LongestEntry = 60;
const QString UnknownTime = QStringLiteral("-");

QString timeText(const QDateTime &time)
{
    return time.isValid() ? time.toUTC().toString(Qt::ISODate) : UnknownTime;
}

bool readTime(const QString &text, QDateTime *time)
{
    *time = text == UnknownTime ? QDateTime() : QDateTime::fromString(text, Qt::ISODate);
    return text == UnknownTime || time->isValid();
}

QString yesNo(bool on, const char *yes, const char *no)
{
    return QString::fromLatin1(on ? yes : no);
}

// Each directive's values in file order.
using Directives = QMultiHash<QString, QString>;

// A directive given once; the last one when it is given again.
std::optional<QString> single(const Directives &directives, const QString &key)
{
    const auto found = directives.constFind(key); // QMultiHash finds the latest insert first
    return found == directives.cend() ? std::nullopt : std::optional(*found);
}

QStringList every(const Directives &directives, const QString &key)
{
    QStringList values = directives.values(key);
    std::reverse(values.begin(), values.end());
    return values;
}

QString quoted(const QString &text)
{
    return u'"' + text + u'"';
}

// The setup: a missing line is what a file of an older version meant.
bool readSetup(const Directives &directives, GameSetup *setup, QString *error)
{
    if (const auto kind = single(directives, QStringLiteral("kind")); kind && !gameKindNamed(*kind, &setup->kind)) {
        QStringList ids;
        for (const GameKindId each : gameKinds())
            ids << gameKind(each).id();
        *error = QStringLiteral("its kind %1 is none of %2.").arg(quoted(*kind), ids.join(QStringLiteral(", ")));
        return false;
    }
    const struct {
        const char *key;
        const char *what;
        int *value;
        QList<int> allowed;
    } numbers[]{{"grid", "grid size", &setup->gridSize, {3, 4, 5}},
                {"per-page", "cards per page", &setup->perPage, {1, 2, 4}}};
    for (const auto &number : numbers) {
        const auto text = single(directives, QString::fromLatin1(number.key));
        if (!text)
            continue;
        bool isNumber = false;
        *number.value = text->toInt(&isNumber);
        if (!isNumber || !number.allowed.contains(*number.value)) {
            QStringList allowed;
            for (const int value : number.allowed)
                allowed << QString::number(value);
            *error = QStringLiteral("its %1 %2 is none of %3.")
                         .arg(QLatin1String(number.what), quoted(*text), allowed.join(QStringLiteral(", ")));
            return false;
        }
    }
    if (const auto free = single(directives, QStringLiteral("free-centre"))) {
        if (*free != u"yes" && *free != u"no") {
            *error = QStringLiteral("its free centre %1 is neither yes nor no.").arg(quoted(*free));
            return false;
        }
        setup->freeCentre = *free == u"yes";
    }
    setup->entries = every(directives, QStringLiteral("entry"));
    if (setup->entries.size() > MostEntries) {
        *error = QStringLiteral("it has more than %1 entries.").arg(MostEntries);
        return false;
    }
    for (const QString &entry : setup->entries) {
        if (entry.toUcs4().size() > LongestEntry) {
            *error = QStringLiteral("its entry %1 is longer than %2 letters.").arg(quoted(entry)).arg(LongestEntry);
            return false;
        }
    }
    setup->pictureFolder = single(directives, QStringLiteral("picture-folder")).value_or(QString());
    static const QRegularExpression pictureForm(QStringLiteral("^([0-9a-f]{64}) (.+)$"));
    for (const QString &line : every(directives, QStringLiteral("picture"))) {
        const QRegularExpressionMatch match = pictureForm.match(line);
        if (!match.hasMatch()) {
            *error = QStringLiteral("its picture %1 is not a sha256 and a file name.").arg(quoted(line));
            return false;
        }
        setup->pictures << PictureFile{match.captured(2), match.captured(1).toLatin1()};
    }
    return true;
}

// Calls kept as their numbers: "3 17 5".
bool readCallNumbers(const QString &text, int callCount, QList<int> *calls, QString *error)
{
    QList<int> read;
    for (const QString &word : text.split(u' ', Qt::SkipEmptyParts)) {
        bool isNumber = false;
        const int call = word.toInt(&isNumber);
        if (!isNumber || call < 1 || call > callCount) {
            *error = QStringLiteral("%1 is not a call from 1 to %2.").arg(quoted(word)).arg(callCount);
            return false;
        }
        if (read.contains(call)) {
            *error = QStringLiteral("%1 is called twice.").arg(call);
            return false;
        }
        read << call;
    }
    *calls = read;
    return true;
}

bool readCallTimes(const QString &text, qsizetype calls, QList<QDateTime> *times, QString *error)
{
    const QStringList words = text.split(u' ', Qt::SkipEmptyParts);
    if (words.size() != calls) {
        *error = QStringLiteral("it has %1 call times for %2 calls.").arg(words.size()).arg(calls);
        return false;
    }
    times->clear();
    for (const QString &word : words) {
        QDateTime time;
        if (!readTime(word, &time)) {
            *error = QStringLiteral("its call time %1 is not a time.").arg(quoted(word));
            return false;
        }
        *times << time;
    }
    return true;
}

bool readWinner(const Game &game, const QString &line, Winner *winner)
{
    const QStringList parts = line.split(u' ');
    QString ignored;
    if (parts.size() != 4)
        return false;
    winner->card = game.kind().readCardNumber(game.setup, parts[0], &ignored);
    bool isNumber = false;
    winner->atCall = parts[1].toInt(&isNumber);
    const Pattern *pattern = patternNamed(game.patterns(), parts[3]);
    if (pattern)
        winner->pattern = pattern->cliName;
    return winner->card.sheet != 0 && isNumber && winner->atCall >= 1
        && winner->atCall <= game.kind().callCount(game.setup) && readTime(parts[2], &winner->confirmed)
        && winner->confirmed.isValid() && pattern;
}

// The play: pattern, stages, calls and their times, winners.
bool readPlay(const Directives &directives, Game *game, QString *error)
{
    const QString pattern = single(directives, QStringLiteral("pattern")).value_or(QString());
    const Pattern *named = patternNamed(game->patterns(), pattern);
    if (!named) {
        *error = QStringLiteral("its pattern %1 is none of %2.")
                     .arg(quoted(pattern), patternCliNames(game->patterns()).join(QStringLiteral(", ")));
        return false;
    }
    game->pattern = named->cliName;
    if (const auto stagePlay = single(directives, QStringLiteral("stage-play"))) {
        if (*stagePlay != u"on" && *stagePlay != u"off") {
            *error = QStringLiteral("its stage play %1 is neither on nor off.").arg(quoted(*stagePlay));
            return false;
        }
        game->stagePlay = *stagePlay == u"on";
    }
    if (const auto stage = single(directives, QStringLiteral("stage"))) {
        const QStringList stages = game->kind().stages(game->setup);
        game->stage = int(stages.indexOf(*stage));
        if (game->stage < 0) {
            *error =
                QStringLiteral("its stage %1 is none of %2.").arg(quoted(*stage), stages.join(QStringLiteral(", ")));
            return false;
        }
    }

    const auto calls = single(directives, QStringLiteral("calls"));
    QString why;
    if (!calls) {
        *error = QStringLiteral("it has no calls line.");
        return false;
    }
    const GameKind &kind = game->kind();
    if (kind.callsKeptAsText() ? !kind.readCalls(game->setup, *calls, &game->calls, &why)
                               : !readCallNumbers(*calls, kind.callCount(game->setup), &game->calls, &why)) {
        *error = QStringLiteral("its calls: ") + why;
        return false;
    }
    game->callTimes = QList<QDateTime>(game->calls.size());
    if (const auto times = single(directives, QStringLiteral("call-times"));
        times && !readCallTimes(*times, game->calls.size(), &game->callTimes, error))
        return false;

    for (const QString &line : every(directives, QStringLiteral("winner"))) {
        Winner winner;
        if (!readWinner(*game, line, &winner)) {
            *error = QStringLiteral("its winner %1 is not a card number, a call count, a time and a pattern.")
                         .arg(quoted(line));
            return false;
        }
        game->winners << winner;
    }
    return true;
}

// The sheets made and the times.
bool readHistory(const Directives &directives, Game *game, QString *error)
{
    const QString made = single(directives, QStringLiteral("made")).value_or(QString());
    if (!made.isEmpty() && !readSheetRanges(made, &game->made)) {
        *error = QStringLiteral("its sheets made %1 are not sheet numbers as in 1-40,45-50.").arg(quoted(made));
        return false;
    }
    const std::pair<const char *, QDateTime *> times[]{
        {"made-first", &game->firstMade}, {"made-last", &game->lastMade}, {"changed", &game->changed}};
    for (const auto &[key, time] : times) {
        const QString text = single(directives, QString::fromLatin1(key)).value_or(UnknownTime);
        if (!readTime(text, time)) {
            *error = QStringLiteral("its %1 time %2 is not a time.").arg(QLatin1String(key), quoted(text));
            return false;
        }
    }
    return true;
}

// The file's directives; GameLoad::Loaded when it could be read at all.
GameLoad readDirectives(const QString &path, Directives *directives, QString *error)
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
        return GameLoad::Unreadable;
    }
    const QByteArray bytes = file.read(LargestGameFile + 1);
    if (bytes.size() > LargestGameFile) {
        *error = QStringLiteral("it is far too large for a game.");
        return GameLoad::Damaged;
    }
    for (const directiveClass &directive : directivesIn(QString::fromUtf8(bytes)))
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
    Game read;
    QString why;
    read.code = readGameCode(single(directives, QStringLiteral("code")).value_or(QString()), &why);
    if (read.code.isEmpty()) {
        *error = QStringLiteral("its code: ") + why;
        return GameLoad::Damaged;
    }
    if (!readSetup(directives, &read.setup, error) || !readHistory(directives, &read, error)
        || !readPlay(directives, &read, error))
        return GameLoad::Damaged;
    *game = read;
    return GameLoad::Loaded;
}

QString codeInFile(const QString &path)
{
    Directives directives;
    QString ignored;
    if (readDirectives(path, &directives, &ignored) != GameLoad::Loaded)
        return {};
    return readGameCode(single(directives, QStringLiteral("code")).value_or(QString()), &ignored);
}

bool saveGame(const QString &path, const Game &game)
{
    const GameSetup &setup = game.setup;
    const GameKind &kind = game.kind();
    QStringList lines{QStringLiteral("code ") + game.code, QStringLiteral("kind ") + kind.id(),
                      QStringLiteral("grid %1").arg(setup.gridSize),
                      QStringLiteral("free-centre ") + yesNo(setup.freeCentre, "yes", "no"),
                      QStringLiteral("per-page %1").arg(setup.perPage)};
    for (const QString &entry : setup.entries)
        lines << QStringLiteral("entry ") + entry;
    if (!setup.pictureFolder.isEmpty())
        lines << QStringLiteral("picture-folder ") + setup.pictureFolder;
    for (const PictureFile &picture : setup.pictures)
        lines << QStringLiteral("picture %1 %2").arg(QString::fromLatin1(picture.sha256), picture.file);
    if (!game.made.isEmpty())
        lines << QStringLiteral("made ") + game.made.text();
    if (game.firstMade.isValid())
        lines << QStringLiteral("made-first ") + timeText(game.firstMade);
    if (game.lastMade.isValid())
        lines << QStringLiteral("made-last ") + timeText(game.lastMade);
    lines << QStringLiteral("pattern ") + game.pattern
          << QStringLiteral("stage-play ") + yesNo(game.stagePlay, "on", "off");
    if (const QStringList stages = kind.stages(setup); !stages.isEmpty())
        lines << QStringLiteral("stage ") + stages.value(game.stage, stages.first());

    QStringList calls, times;
    for (qsizetype index = 0; index < game.calls.size(); ++index) {
        calls << QString::number(game.calls[index]);
        times << timeText(game.callTimes.value(index));
    }
    lines << QStringLiteral("calls ") + (kind.callsKeptAsText() ? kind.callList(setup, game.calls) : calls.join(u' '))
          << QStringLiteral("call-times ") + times.join(u' ');
    for (const Winner &winner : game.winners)
        lines << QStringLiteral("winner %1 %2 %3 %4")
                     .arg(cardNumberText(winner.card))
                     .arg(winner.atCall)
                     .arg(timeText(winner.confirmed), winner.pattern);
    if (game.changed.isValid())
        lines << QStringLiteral("changed ") + timeText(game.changed);
    return saveWhole(path, (u'#' + lines.join(QStringLiteral("\n#")) + u'\n').toUtf8());
}
