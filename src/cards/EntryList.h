#pragma once
// A list of own words as its user writes it: one entry a line, read from the list's bytes alone so that the same
// rules hold wherever it comes from. Surrounding spaces are trimmed and inner runs of spaces and tabs become one
// space; empty lines and lines starting with "#" are skipped; a repeat (ignoring letter case) is dropped with a
// note naming it. An entry holding a comma is typed in a list of calls with the comma doubled: "salt,, pepper".

#include "cards/Card.h"
#include "cards/GameKind.h"

#include <QByteArrayView>
#include <QString>
#include <QStringList>

inline constexpr int EntryLengthLimit = 60; // characters (Unicode code points)
inline constexpr int EntryCountLimit = 1000;

struct EntryList {
    QStringList entries; // in the list's order
    QStringList notes;   // what was dropped and why, for the user
    QString error;       // why the list cannot be used; empty when it can
};

EntryList readEntryList(QByteArrayView bytes);

// Why a text cannot be an entry, however it came (a list, a picture's name, a game file): a control character or
// one that turns the text around would cut a message short, move the cursor or reorder a card; with nothing
// visible (spaces, U+FEFF, zero-width characters) its cell would look free.
enum class EntryFault { None, ControlCharacter, NothingVisible, TooLong };
EntryFault entryFault(const QString &entry);

// `text` as one entry is written: trimmed, inner white space one space, composed (NFC).
QString entryText(const QString &text);
// An entry, or a user's typing of one, as it is matched: ignoring letter case and spaces around commas.
QString entryKey(const QString &entry);

// Calls as a list of them is typed: entries separated by ", ", a comma inside an entry doubled.
QString typedEntries(const QStringList &entries);
// A typed list of calls split into its entries, as typedEntries() writes them: a single comma separates, a
// doubled one stands for a comma in the entry; around each entry, spaces are dropped, and so are empty entries.
QStringList typedEntriesRead(const QString &typed);

// Why `count` entries (words from a list, or pictures from a folder) cannot fill a card of `grid`, naming how
// many it needs; empty when they can.
QString tooFewEntries(int count, const Grid &grid, EntrySource source);
// A warning when `count` entries are fewer than half again a card's cells: the cards then overlap heavily
// and many fill at once. Empty otherwise.
QString fewEntriesWarning(int count, const Grid &grid, EntrySource source);
