#pragma once
// An own-words list in a file of its own, read as readEntryList reads its bytes.

#include "cards/EntryList.h"

// Far more than 1,000 entries of 60 characters take, with comments and blank lines between them.
inline constexpr qint64 ListFileLimit = 1024 * 1024;

// The list in `file`; a file that is none, is unreadable or larger than ListFileLimit gives an error naming it.
EntryList readListFile(const QString &file);
