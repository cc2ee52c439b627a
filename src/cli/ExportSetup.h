#pragma once
// The game an export from the command line deals: the list of --words or the folder of --pictures read into its
// setup and, for a saved game, what the options leave out taken from it, so more sheets of it match the first.

#include <QString>
#include <QStringList>

struct Request;

// Fills in `request`'s setup. False when the list or the folder cannot be used, or an option would deal other
// cards than the saved game of the code given, `usageError` naming the option; `notes` gets what the user
// should know all the same (repeats dropped, cards that overlap heavily).
bool completeExportSetup(Request &request, QStringList *notes, QString *usageError);
