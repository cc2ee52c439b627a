#pragma once
// Text from outside (a file name, a line of a file) made fit to quote in a message on screen or on a terminal.

#include <QString>
#include <QStringList>

// `text` with every control character shown as an escape (NUL as \0, tab as \t, line breaks as \n and \r,
// the rest as \x1b or \u202e: C0 and C1 controls, DEL, line and paragraph separators, the bidirectional
// embeddings, overrides and isolates), so none of them can cut a message short, move the cursor or turn the
// text around; a lone surrogate becomes U+FFFD. Longer than 200 characters once shown, its middle gives way to
// "…" so that both ends (a path's folder and its file name) stay. Other letters, right-to-left scripts and emoji
// included, stay as they are. The quotes around it are the message's own.
QString quotable(const QString &text);

// Whether quotable() shows `c` as an escape: what outside text must not bring to a terminal or a card.
bool isShownAsEscape(char32_t c);

// A file's path as the system writes it, quotable.
QString quotablePath(const QString &path);

// Each text quotable and in double quotes, joined with commas: "a.png", "b.jpg".
QString quotedList(const QStringList &texts);
