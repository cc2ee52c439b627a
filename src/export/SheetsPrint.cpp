#include "export/SheetsPrint.h"

#include "export/ExportMenu.h"
#include "export/PageProgress.h"
#include "export/SheetExport.h"
#include "export/SheetsMade.h"
#include "outside/Outside.h"
#include "print/PrintOutcome.h"

#include <QCoreApplication>
#include <QPainter>
#include <QPrinter>

namespace {

// What was printed, as the print's outcome names it.
const QString What = QStringLiteral("sheets");

} // namespace

void printSheetsFromMenu(QWidget *parent)
{
    SheetRange sheets;
    if (!askGameSheets(parent, QCoreApplication::translate("SheetsPrint", "Print Sheets"), &sheets))
        return;
    const std::unique_ptr<PageLayout> layout = pageLayoutFor(sheets.setup, currentLook());
    if (const QString problem = layout->problem(); !problem.isEmpty()) {
        outside().message(parent, problem);
        return;
    }
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageOrientation(layout->orientation());
    printer.setDocName(QCoreApplication::translate("SheetsPrint", "Bingo sheets, game %1").arg(sheets.code));
    if (!outside().printDialog(printer))
        return;

    SheetsInMaking making(&sheets);
    QPainter painter;
    if (!painter.begin(&printer)) {
        outside().message(parent, notStartedMessage(What, printer));
        return;
    }
    {
        // The printing system takes the job as it ends, cut short or not, so once the pages are being
        // painted there is no cancelling them.
        PageProgress progress(parent, QCoreApplication::translate("SheetsPrint", "Printing sheets..."), sheets.count,
                              false);
        // The printer keeps its own margins: the sheet fills what it can print on.
        paintGameSheets(painter, printer, 0, sheets, *layout, [&](int done) {
            progress(done);
            return true;
        });
    }
    const bool ended = painter.end();
    if (const QString failure = notFinishedMessage(What, printer, ended); !failure.isEmpty()) {
        outside().message(parent, failure);
        return;
    }
    if (const QString unrecorded = making.made(outside().now()); !unrecorded.isEmpty())
        outside().message(parent, //: %1 says why the sheets are not recorded as made.
                          QCoreApplication::translate("SheetsPrint", "The sheets were printed. %1").arg(unrecorded));
}
