/*
 * Reads a user's word list from raw bytes and judges whether each text may be an entry. It also
 * builds the messages for lists too short for a card. readEntryList decodes one line at a time,
 * normalises it with entryText and checks it with entryFault. The first bad line clears all
 * entries and ends the reading, so a list with an error has no entries and no notes. Repeats found
 * through entryKey are dropped and named in a note. typedEntries and typedEntriesRead write and
 * read the comma-separated typing of calls, in which a comma inside an entry is doubled.
 */
#include "cards/EntryList.h"

#include "text/QuotedText.h"

#include <QCoreApplication>
#include <QLocale>
#include <QSet>
#include <QStringDecoder>

#include <algorithm>
#include <bit>

namespace {

// These are the UTF-8 byte order mark's bytes; they are dropped only at the very start of the
// list.
const QByteArrayView ByteOrderMark("\xEF\xBB\xBF");

// The first `count` characters (code points) of `text`.
QString firstCharacters(const QString &text, int count)
{
    qsizetype end = 0;
    for (int i = 0; i < count && end < text.size(); ++i)
        end += text[end].isHighSurrogate() && end + 1 < text.size() ? 2 : 1;
    return text.left(end);
}

int cellsToFill(const Grid &grid)
{
    // Each set bit of grid.free is a cell that needs no entry. A 5x5 grid whose free mask has one
    // bit set needs 24 entries.
    return grid.cellCount() - std::popcount(grid.free);
}

QString cardName(const Grid &grid)
{
    //: A card's size, slotted into "..., but %2 needs at least %3."
    return (grid.free ? QCoreApplication::translate("EntryList", "a %1x%2 card with a free centre")
                      : QCoreApplication::translate("EntryList", "a %1x%2 card"))
        .arg(grid.columns)
        .arg(grid.rows);
}

// A character that shows nothing of its own: white space, a format character (U+FEFF, zero-width spaces and
// joiners, the soft hyphen), a mark with no letter to sit on, the Hangul fillers and the blank Braille cell.
bool isInvisible(char32_t c)
{
    switch (QChar::category(c)) {
    case QChar::Separator_Space:
    case QChar::Separator_Line:
    case QChar::Separator_Paragraph:
    case QChar::Other_Format:
    case QChar::Mark_NonSpacing:
        return true;
    default:
        // Space characters outside the categories above, and the listed fillers and blank Braille
        // cell, also show nothing.
        return QChar::isSpace(c) || c == 0x115f || c == 0x1160 || c == 0x3164 || c == 0xffa0 || c == 0x2800;
    }
}

} // namespace

EntryFault entryFault(const QString &entry)
{
    // Decoding to code points makes a surrogate pair one character, both for the length limit and
    // for the category tests.
    const QList<uint> characters = entry.toUcs4();
    // Control characters are tested first, so a text that is both invisible and holds one reports
    // ControlCharacter. An empty text gives NothingVisible, because all_of over nothing is true.
    if (std::any_of(characters.begin(), characters.end(), isShownAsEscape))
        return EntryFault::ControlCharacter;
    if (std::all_of(characters.begin(), characters.end(), isInvisible))
        return EntryFault::NothingVisible;
    if (characters.size() > EntryLengthLimit)
        return EntryFault::TooLong;
    return EntryFault::None;
}

QString typedEntries(const QStringList &entries)
{
    QStringList typed;
    for (QString entry : entries)
        typed << entry.replace(u',', QStringLiteral(",,"));
    return typed.join(QStringLiteral(", "));
}

QStringList typedEntriesRead(const QString &typed)
{
    QStringList entries;
    QString entry;
    const auto endEntry = [&] {
        // Trimming and dropping empty pieces means ", ," or a trailing comma yields no entry.
        if (const QString trimmed = entry.trimmed(); !trimmed.isEmpty())
            entries << trimmed;
        entry.clear();
    };
    for (qsizetype at = 0; at < typed.size(); ++at) {
        if (typed[at] != u',') {
            entry += typed[at];
            continue;
        }
        // In a run of commas, each pair is a comma of the entry; one left over ends it.
        qsizetype run = 1;
        while (at + run < typed.size() && typed[at + run] == u',')
            ++run;
        // For "a,,,b" the run is 3: one comma joins the entry, making "a,", and the odd one left
        // ends it, so the next entry is "b".
        entry += QString(run / 2, u',');
        if (run % 2 == 1)
            endEntry();
        // Together with the loop's ++at, this moves past the whole run.
        at += run - 1;
    }
    endEntry();
    return entries;
}

QString entryText(const QString &text)
{
    // NFC makes a composed and a decomposed accent the same text, so they also match as repeats.
    return text.simplified().normalized(QString::NormalizationForm_C);
}

QString entryKey(const QString &entry)
{
    // Each comma-separated part is normalised on its own, so "salt , pepper" and "Salt,pepper"
    // give the same key after case folding.
    QStringList parts = entry.split(u',');
    for (QString &part : parts)
        part = entryText(part);
    return parts.join(u',').toCaseFolded();
}

EntryList readEntryList(QByteArrayView bytes)
{
    EntryList list;
    if (bytes.startsWith(ByteOrderMark))
        bytes = bytes.sliced(ByteOrderMark.size());
    QSet<QString> keys;
    QStringList repeats;
    int lineNumber = 0;
    // The `<=` reads the text after the last newline, and an empty file, as one line. A file
    // ending in a newline yields a final empty line, which is skipped.
    for (qsizetype start = 0; start <= bytes.size();) {
        qsizetype end = bytes.indexOf('\n', start);
        if (end < 0)
            end = bytes.size();
        QByteArrayView line = bytes.sliced(start, end - start);
        start = end + 1;
        ++lineNumber;
        if (line.endsWith('\r'))
            line.chop(1); // Windows line endings

        // A fresh stateless decoder for each line keeps an error on one line from carrying into
        // the next.
        QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
        const QString entry = entryText(decoder(line));
        const EntryFault fault = entryFault(entry);
        // The order of checks decides which message a line gets: bad UTF-8, then a lone carriage
        // return, then blank and "#" lines are skipped, then the entry faults, repeats and the
        // count limit. Each error branch falls through to the clearing below.
        if (decoder.hasError())
            list.error =
                QCoreApplication::translate("EntryList", "Line %1 of the list is not UTF-8 text.").arg(lineNumber);
        else if (line.contains('\r')) // else read as spaces, the whole list one long line
            list.error = QCoreApplication::translate("EntryList",
                                                     "Line %1 of the list ends in a carriage return alone, as in old "
                                                     "Mac files: save the list with Unix (LF) or Windows (CR LF) "
                                                     "line endings.")
                             .arg(lineNumber);
        else if (entry.isEmpty() || entry.startsWith(u'#'))
            continue;
        else if (fault == EntryFault::ControlCharacter)
            list.error = QCoreApplication::translate("EntryList", "Line %1 of the list holds a control character.")
                             .arg(lineNumber);
        else if (fault == EntryFault::NothingVisible)
            list.error = QCoreApplication::translate("EntryList",
                                                     "Line %1 of the list shows nothing: it holds only spaces "
                                                     "or invisible characters such as U+FEFF.")
                             .arg(lineNumber);
        else if (fault == EntryFault::TooLong)
            list.error =
                QCoreApplication::translate("EntryList", "Line %1 of the list is longer than %2 characters: \"%3\".")
                    .arg(lineNumber)
                    .arg(EntryLengthLimit)
                    .arg(quotable(firstCharacters(entry, EntryLengthLimit)) + u'\u2026');
        else if (keys.contains(entryKey(entry))) {
            // The repeat is kept as written for the note, not as its key.
            repeats << entry;
            continue;
        } else if (list.entries.size() == EntryCountLimit)
            list.error =
                QCoreApplication::translate("EntryList", "The list has more than %1 entries; a game takes at most %1.")
                    .arg(QLocale(QLocale::English).toString(EntryCountLimit));
        else {
            // The key is recorded only for kept entries, so a second repeat of one entry is also
            // caught.
            keys.insert(entryKey(entry));
            list.entries << entry;
            continue;
        }
        // Any error empties the list and stops reading; the repeat note below is never added to a
        // list with an error.
        list.entries.clear();
        return list;
    }
    if (!repeats.isEmpty())
        list.notes << (repeats.size() == 1 ? QCoreApplication::translate("EntryList", "Left out as a repeat: %1.")
                                           : QCoreApplication::translate("EntryList", "Left out as repeats: %1."))
                          .arg(quotedList(repeats));
    return list;
}

QString tooFewEntries(int count, const Grid &grid, EntrySource source)
{
    const int needed = cellsToFill(grid);
    // An empty message means the entries are enough.
    if (count >= needed)
        return {};
    // The translation's %n takes count for the plural form; %1 and %2 are filled below.
    const QString text = source == EntrySource::PictureFolder
        ? (count == 1 ? QCoreApplication::translate("EntryList", "The folder has %n picture, but %1 needs at least %2.",
                                                    nullptr, count)
                      : QCoreApplication::translate(
                          "EntryList", "The folder has %n pictures, but %1 needs at least %2.", nullptr, count))
        : (count == 1 ? QCoreApplication::translate("EntryList", "The list has %n entry, but %1 needs at least %2.",
                                                    nullptr, count)
                      : QCoreApplication::translate("EntryList", "The list has %n entries, but %1 needs at least %2.",
                                                    nullptr, count));
    return text.arg(cardName(grid)).arg(needed);
}

QString fewEntriesWarning(int count, const Grid &grid, EntrySource source)
{
    const int cells = cellsToFill(grid);
    // This is half again the cells, rounded up: 24 cells give (72 + 1) / 2 = 36, so the warning
    // covers 24 to 35 entries.
    const int enough = (3 * cells + 1) / 2;
    // Below `cells`, tooFewEntries gives the message instead, so there is no warning here.
    if (count < cells || count >= enough)
        return {};
    const QString text = source == EntrySource::PictureFolder
        ? QCoreApplication::translate("EntryList",
                                      "With %1 pictures for the %2 cells of a card, the cards overlap "
                                      "heavily and many will fill at once; %3 or more pictures play "
                                      "better.")
        : QCoreApplication::translate("EntryList",
                                      "With %1 entries for the %2 cells of a card, the cards overlap "
                                      "heavily and many will fill at once; %3 or more entries play "
                                      "better.");
    return text.arg(count).arg(cells).arg(enough);
}
