#include "print/PrintOutcome.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QPrinter>

namespace {

// A whole sentence for each thing printed: the noun's gender and number change the rest in other languages.
QString notPrinted(const QString &what, const QString &why)
{
    if (what == u"sheets")
        return QCoreApplication::translate("PrintOutcome", "The sheets were not printed: %1").arg(why);
    if (what == u"help")
        return QCoreApplication::translate("PrintOutcome", "The help was not printed: %1").arg(why);
    return QCoreApplication::translate("PrintOutcome", "The sheet was not printed: %1").arg(why);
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

// The reasons end the sentences of notPrinted.

QString notStartedMessage(const QString &what, const QPrinter &printer)
{
    if (!printer.outputFileName().isEmpty()) {
        //: Ends "The sheet was not printed: ".
        const QString reason = QCoreApplication::translate("PrintOutcome", "the file \"%1\" could not be written.");
        return notPrinted(what, reason.arg(fileName(printer)));
    }
    //: Ends "The sheet was not printed: ".
    return notPrinted(what, QCoreApplication::translate("PrintOutcome", "the printer could not be started."));
}

QString notFinishedMessage(const QString &what, const QPrinter &printer, bool ended)
{
    if (!ended || printer.printerState() == QPrinter::Error) {
        //: Ends "The sheet was not printed: ".
        return notPrinted(what, QCoreApplication::translate("PrintOutcome", "the printer reported an error."));
    }
    if (printer.outputFormat() == QPrinter::PdfFormat && !printer.outputFileName().isEmpty()
        && !pdfFileComplete(printer.outputFileName())) {
        //: Ends "The sheet was not printed: ".
        const QString reason = QCoreApplication::translate(
            "PrintOutcome", "the file \"%1\" could not be written completely. Is the disk full?");
        return notPrinted(what, reason.arg(fileName(printer)));
    }
    return {};
}
