#pragma once
// What the user is told when a print did not come out. The printer reports little: a job that could not be
// started, an engine error, and, for a PDF file, the file itself tells whether it was written to its end.

#include <QString>

class QPrinter;

// `what` names what was printed, "sheet", "sheets" or "help"; the message is a whole sentence for each. Why nothing could be started on `printer`.
QString notStartedMessage(const QString &what, const QPrinter &printer);
// Why the job just ended on `printer` did not come out; empty when it did. `ended` is QPainter::end()'s answer.
QString notFinishedMessage(const QString &what, const QPrinter &printer, bool ended);
