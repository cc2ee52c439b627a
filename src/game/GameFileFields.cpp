/*
 * Reads a game file's directives, already grouped by key, into a Game, one group of fields at a
 * time: the setup, the history (secret, sheets made, phone cards, times), the own patterns and the
 * play. Each reader stops at the first bad value, sets `error` to a translated fragment in lower
 * case and returns false. A directive that is absent mostly leaves its field as it was, so a file
 * of an older version keeps the defaults. readPlay needs the setup read first, since the kind and
 * setup decide call counts, card numbers and stages. timeText writes times in the form readTime
 * reads back.
 */
#include "game/GameFileFields.h"

#include "cards/EntryList.h"
#include "text/QuotedText.h"

#include <QCoreApplication>
#include <QRegularExpression>

#include <algorithm>

namespace {

using GameFileFields::Directives;
using GameFileFields::single;

// Stands for a time not known, both in what timeText writes and in what readTime accepts.
const QString UnknownTime = QStringLiteral("-");

// Sets `time` invalid for "-", otherwise parses ISO 8601; true for "-" or any time that parses, so
// "yesterday" fails and a well-formed UTC time with a trailing Z passes.
bool readTime(const QString &text, QDateTime *time)
{
    *time = text == UnknownTime ? QDateTime() : QDateTime::fromString(text, Qt::ISODate);
    return text == UnknownTime || time->isValid();
}

// QMultiHash::values() gives the most recently inserted value first, so reversing restores file
// order: entries inserted as a, b, c come back c, b, a and are returned a, b, c.
QStringList every(const Directives &directives, const QString &key)
{
    QStringList values = directives.values(key);
    std::reverse(values.begin(), values.end());
    return values;
}

// Wraps a value for an error message, escaped by quotable().
QString quoted(const QString &text)
{
    return u'"' + quotable(text) + u'"';
}

// Calls kept as their numbers: "3 17 5".
bool readCallNumbers(const QString &text, int callCount, QList<int> *calls, QString *error)
{
    // Gathered apart so that `calls` is left untouched when any word fails.
    QList<int> read;
    for (const QString &word : text.split(u' ', Qt::SkipEmptyParts)) {
        bool isNumber = false;
        const int call = word.toInt(&isNumber);
        // With 75 calls, "0", "76" and "x" are each refused.
        if (!isNumber || call < 1 || call > callCount) {
            *error = QCoreApplication::translate("GameFile", "%1 is not a call from 1 to %2.")
                         .arg(quoted(word))
                         .arg(callCount);
            return false;
        }
        // "3 17 3" fails on the second 3.
        if (read.contains(call)) {
            *error = QCoreApplication::translate("GameFile", "%1 is called twice.").arg(call);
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
    // One word per call, "-" included: three calls need exactly three words.
    if (words.size() != calls) {
        *error =
            QCoreApplication::translate("GameFile", "it has %1 call times for %2 calls.").arg(words.size()).arg(calls);
        return false;
    }
    // Cleared because the caller passes a list already sized with unknown times.
    times->clear();
    for (const QString &word : words) {
        QDateTime time;
        if (!readTime(word, &time)) {
            *error = QCoreApplication::translate("GameFile", "its call time %1 is not a time.").arg(quoted(word));
            return false;
        }
        *times << time;
    }
    return true;
}

bool readWinner(const Game &game, const QString &line, Winner *winner)
{
    // The pattern comes last and may hold spaces: an own pattern's name.
    const QStringList parts = line.split(u' ');
    QString ignored;
    // Card, call count, time and at least one word of pattern.
    if (parts.size() < 4)
        return false;
    // An unreadable card number gives sheet 0, which the check below refuses.
    winner->card = game.kind().readCardNumber(game.setup, parts[0], &ignored);
    bool isNumber = false;
    winner->atCall = parts[1].toInt(&isNumber);
    // A pattern no longer known (an own pattern gone with the settings) is kept by its name.
    winner->pattern = line.section(u' ', 3);
    const QList<Pattern> patterns = game.patterns(); // the pattern found points into it
    // A known pattern is stored by its cliName; an unknown one keeps the name as written.
    if (const Pattern *pattern = patternNamed(patterns, winner->pattern))
        winner->pattern = pattern->cliName;
    // "-" passes readTime but not isValid(): a winner must have a real confirmation time, and the
    // call count must lie between 1 and the kind's call count.
    return winner->card.sheet != 0 && isNumber && winner->atCall >= 1
        && winner->atCall <= game.kind().callCount(game.setup) && readTime(parts[2], &winner->confirmed)
        && winner->confirmed.isValid() && !winner->pattern.isEmpty();
}

} // namespace

namespace GameFileFields {

std::optional<QString> single(const Directives &directives, const QString &key)
{
    const auto found = directives.constFind(key); // QMultiHash finds the latest insert first
    return found == directives.cend() ? std::nullopt : std::optional(*found);
}

QString timeText(const QDateTime &time)
{
    // Converted to UTC first, so a local time is written with Z; an invalid time gives "-".
    return time.isValid() ? time.toUTC().toString(Qt::ISODate) : UnknownTime;
}

bool readSetup(const Directives &directives, GameSetup *setup, QString *error)
{
    // Checked only when given; no kind line leaves setup->kind as it was.
    if (const auto kind = single(directives, QStringLiteral("kind")); kind && !gameKindNamed(*kind, &setup->kind)) {
        QStringList ids;
        for (const GameKindId each : gameKinds())
            ids << gameKind(each).id();
        *error = QCoreApplication::translate("GameFile", "its kind %1 is none of %2.")
                     .arg(quoted(*kind), ids.join(QStringLiteral(", ")));
        return false;
    }
    // The two numeric fields and their allowed values; `what` is marked for translation here and
    // translated when the error is built.
    const struct {
        const char *key;
        const char *what;
        int *value;
        QList<int> allowed;
    } numbers[]{{"grid", QT_TRANSLATE_NOOP("GameFile", "grid size"), &setup->gridSize, {3, 4, 5}},
                {"per-page", QT_TRANSLATE_NOOP("GameFile", "cards per page"), &setup->perPage, {1, 2, 4}}};
    for (const auto &number : numbers) {
        const auto text = single(directives, QString::fromLatin1(number.key));
        if (!text)
            continue;
        bool isNumber = false;
        *number.value = text->toInt(&isNumber);
        // "#grid 6" gives: its grid size "6" is none of 3, 4, 5.
        if (!isNumber || !number.allowed.contains(*number.value)) {
            QStringList allowed;
            for (const int value : number.allowed)
                allowed << QString::number(value);
            //: %1 is "grid size" or "cards per page", %2 the value read.
            *error = QCoreApplication::translate("GameFile", "its %1 %2 is none of %3.")
                         .arg(QCoreApplication::translate("GameFile", number.what), quoted(*text),
                              allowed.join(QStringLiteral(", ")));
            return false;
        }
    }
    if (const auto free = single(directives, QStringLiteral("free-centre"))) {
        if (*free != u"yes" && *free != u"no") {
            *error =
                QCoreApplication::translate("GameFile", "its free centre %1 is neither yes nor no.").arg(quoted(*free));
            return false;
        }
        setup->freeCentre = *free == u"yes";
    }
    // Replaces the entries outright; no entry lines give an empty list.
    setup->entries = every(directives, QStringLiteral("entry"));
    // The count is checked before any entry is looked at one by one.
    if (setup->entries.size() > EntryCountLimit) {
        *error = QCoreApplication::translate("GameFile", "it has more than %1 entries.").arg(EntryCountLimit);
        return false;
    }
    // What a list may not hold, a game file sent by someone else may not either.
    for (const QString &entry : setup->entries) {
        switch (entryFault(entry)) {
        case EntryFault::ControlCharacter:
            *error =
                QCoreApplication::translate("GameFile", "its entry %1 holds a control character.").arg(quoted(entry));
            return false;
        case EntryFault::NothingVisible:
            *error = QCoreApplication::translate("GameFile", "its entry %1 shows nothing.").arg(quoted(entry));
            return false;
        case EntryFault::TooLong:
            *error = QCoreApplication::translate("GameFile", "its entry %1 is longer than %2 letters.")
                         .arg(quoted(entry))
                         .arg(EntryLengthLimit);
            return false;
        case EntryFault::None:
            break;
        }
    }
    setup->pictureFolder = single(directives, QStringLiteral("picture-folder")).value_or(QString());
    // Exactly 64 lowercase hex digits, one space, then a name that may hold spaces.
    static const QRegularExpression pictureForm(QStringLiteral("^([0-9a-f]{64}) (.+)$"));
    for (const QString &line : every(directives, QStringLiteral("picture"))) {
        const QRegularExpressionMatch match = pictureForm.match(line);
        if (!match.hasMatch()) {
            *error = QCoreApplication::translate("GameFile", "its picture %1 is not a sha256 and a file name.")
                         .arg(quoted(line));
            return false;
        }
        // The hash is kept as the Latin-1 bytes of its hex text, not decoded.
        setup->pictures << PictureFile{match.captured(2), match.captured(1).toLatin1()};
    }
    return true;
}

bool readHistory(const Directives &directives, Game *game, QString *error)
{
    if (const auto secret = single(directives, QStringLiteral("secret"))) {
        // An even number of hex digits, 32 to 128 of them, in either case: 16 to 64 bytes once
        // decoded.
        static const QRegularExpression secretForm(QStringLiteral("^(?:[0-9a-fA-F]{2}){16,64}$"));
        if (!secretForm.match(*secret).hasMatch()) {
            *error = QCoreApplication::translate("GameFile", "its secret %1 is not 16 to 64 bytes in hexadecimal.")
                         .arg(quoted(*secret));
            return false;
        }
        game->secret = QByteArray::fromHex(secret->toLatin1());
    }
    const QString made = single(directives, QStringLiteral("made")).value_or(QString());
    // An empty made line counts as none.
    if (!made.isEmpty() && !readSheetRanges(made, &game->made)) {
        *error = QCoreApplication::translate("GameFile", "its sheets made %1 are not sheet numbers as in 1-40,45-50.")
                     .arg(quoted(made));
        return false;
    }
    // The first word is the card number; the rest, possibly empty, is the name, so "10000-1" alone
    // gives a card with no name.
    for (const QString &line : every(directives, QStringLiteral("phone-card"))) {
        QString ignored;
        const PhoneCard phone{game->kind().readCardNumber(game->setup, line.section(u' ', 0, 0), &ignored),
                              line.section(u' ', 1)};
        // Refuses a card number that does not read and a card already listed by an earlier line.
        if (phone.card.sheet == 0 || game->isPhoneCard(phone.card)) {
            *error =
                QCoreApplication::translate("GameFile", "its phone card %1 is not a card number of its own and a name.")
                    .arg(quoted(line));
            return false;
        }
        game->phoneCards << phone;
    }
    const std::pair<const char *, QDateTime *> times[]{
        {"made-first", &game->firstMade}, {"made-last", &game->lastMade}, {"changed", &game->changed}};
    for (const auto &[key, time] : times) {
        // Absent times read as "-", so they end up invalid rather than failing.
        const QString text = single(directives, QString::fromLatin1(key)).value_or(UnknownTime);
        if (!readTime(text, time)) {
            *error = QCoreApplication::translate("GameFile", "its %1 time %2 is not a time.")
                         .arg(QLatin1String(key), quoted(text));
            return false;
        }
    }
    return true;
}

bool readOwnPatterns(const Directives &directives, Game *game, QString *error)
{
    for (const QString &line : every(directives, QStringLiteral("own-pattern"))) {
        const std::optional<OwnPattern> pattern = readOwnPattern(line);
        // Refused when unparsable, when it has no X cells, or when its name clashes with one read
        // before it, so a repeated name fails on its second line.
        if (!pattern || pattern->cells == 0
            || !ownPatternNameProblem(pattern->name, ownPatternNames(game->ownPatterns)).isEmpty()) {
            *error = QCoreApplication::translate(
                         "GameFile",
                         "its own pattern %1 is not a name of its own in double quotes followed by rows "
                         "of X and ., with one X at least.")
                         .arg(quoted(line));
            return false;
        }
        game->ownPatterns << *pattern;
    }
    return true;
}

bool readPlay(const Directives &directives, Game *game, QString *error)
{
    const QString pattern = single(directives, QStringLiteral("pattern")).value_or(QString());
    const QList<Pattern> patterns = game->patterns(); // the pattern found points into it
    const Pattern *named = patternNamed(patterns, pattern);
    // Only a missing or empty pattern line fails; a non-empty name matching no pattern is kept as
    // it stands.
    if (!named && pattern.isEmpty()) {
        *error = QCoreApplication::translate("GameFile", "it has no pattern.");
        return false;
    }
    // An own pattern the file does not keep (an older version's) may be gone with the settings: the game plays
    // on with its first pattern, and keeps the name for when the settings are back.
    game->pattern = named ? named->cliName : pattern;
    if (const auto stagePlay = single(directives, QStringLiteral("stage-play"))) {
        if (*stagePlay != u"on" && *stagePlay != u"off") {
            *error = QCoreApplication::translate("GameFile", "its stage play %1 is neither on nor off.")
                         .arg(quoted(*stagePlay));
            return false;
        }
        game->stagePlay = *stagePlay == u"on";
    }
    if (const auto stage = single(directives, QStringLiteral("stage"))) {
        const QStringList stages = game->kind().stages(game->setup);
        // indexOf gives -1 for a name not among this kind's stages, which is refused.
        game->stage = int(stages.indexOf(*stage));
        if (game->stage < 0) {
            *error = QCoreApplication::translate("GameFile", "its stage %1 is none of %2.")
                         .arg(quoted(*stage), stages.join(QStringLiteral(", ")));
            return false;
        }
    }

    const auto calls = single(directives, QStringLiteral("calls"));
    QString why;
    if (!calls) {
        *error = QCoreApplication::translate("GameFile", "it has no calls line.");
        return false;
    }
    const GameKind &kind = game->kind();
    // The kind decides whether calls are kept as its own text (as "B12") or as plain numbers
    // checked against its call count.
    if (kind.callsKeptAsText() ? !kind.readCalls(game->setup, *calls, &game->calls, &why)
                               : !readCallNumbers(*calls, kind.callCount(game->setup), &game->calls, &why)) {
        *error = QCoreApplication::translate("GameFile", "its calls: %1").arg(why);
        return false;
    }
    // One invalid (unknown) time per call, so a file without call times still has a time slot for
    // each call.
    game->callTimes = QList<QDateTime>(game->calls.size());
    // readCallTimes writes `error` itself, without the "its calls:" prefix.
    if (const auto times = single(directives, QStringLiteral("call-times"));
        times && !readCallTimes(*times, game->calls.size(), &game->callTimes, error))
        return false;

    // Winners are read in file order; each call count is checked against the kind's call count,
    // not the number of calls made.
    for (const QString &line : every(directives, QStringLiteral("winner"))) {
        Winner winner;
        if (!readWinner(*game, line, &winner)) {
            *error = QCoreApplication::translate(
                         "GameFile", "its winner %1 is not a card number, a call count, a time and a pattern.")
                         .arg(quoted(line));
            return false;
        }
        game->winners << winner;
    }
    return true;
}

} // namespace GameFileFields
