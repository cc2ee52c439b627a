#pragma once
// The game an export from the command line deals: the list of --words or the folder of --pictures read into its
// setup, or, when only --game was given, the saved game's own setup, so more sheets of it match the first.

#include <QString>
#include <QStringList>

struct Request;

// Fills in `request`'s setup. False when the list or the folder cannot be used, `usageError` naming the option;
// `notes` gets what the user should know all the same (repeats dropped, cards that overlap heavily).
bool completeExportSetup(Request &request, QStringList *notes, QString *usageError);
