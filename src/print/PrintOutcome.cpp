#include "print/PrintOutcome.h"

#include <QDir>
#include <QFile>
#include <QPrinter>

namespace {

QString notPrinted(const QString &what, const QString &why)
{
    const QLatin1StringView verb(what.endsWith(u's') ? "were" : "was");
    return QStringLiteral("The %1 %2 not printed: %3").arg(what, verb, why);
}

QString fileName(const QPrinter &printer)
{
    return QDir::toNativeSeparators(printer.outputFileName());
}

// The PDF writer reports no failed write (a full disk): a file it finished ends with its end-of-file mark.
bool pdfFileComplete(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly) || file.size() < 8 || !file.seek(file.size() - 8))
        return false;
    return file.read(8).trimmed().endsWith("%%EOF");
}

} // namespace

QString notStartedMessage(const QString &what, const QPrinter &printer)
{
    if (!printer.outputFileName().isEmpty())
        return notPrinted(what, QStringLiteral("the file \"%1\" could not be written.").arg(fileName(printer)));
    return notPrinted(what, QStringLiteral("the printer could not be started."));
}

QString notFinishedMessage(const QString &what, const QPrinter &printer, bool ended)
{
    if (!ended || printer.printerState() == QPrinter::Error)
        return notPrinted(what, QStringLiteral("the printer reported an error."));
    if (printer.outputFormat() == QPrinter::PdfFormat && !printer.outputFileName().isEmpty()
        && !pdfFileComplete(printer.outputFileName()))
        return notPrinted(what,
                          QStringLiteral("the file \"%1\" could not be written completely. Is the disk full?")
                              .arg(fileName(printer)));
    return {};
}
