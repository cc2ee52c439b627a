/*
 * Drives File > "Export Sheets...": asks for the game's sheets, then a PDF name, exports them
 * under a progress dialog and reports the result. The chosen range feeds the suggested file name,
 * the export and the closing message. SheetsInMaking wraps the export, and made() is asked only
 * after a successful write; any text it returns is added to the message.
 */
#include "export/ExportMenu.h"

#include "text/QuotedText.h"

#include "cards/GameCode.h"
#include "export/PageProgress.h"
#include "export/SheetExport.h"
#include "export/SheetsMade.h"
#include "outside/Outside.h"
#include "sheet/Window2.h"

#include <QCoreApplication>
#include <QFileInfo>

SheetLook currentLook()
{
    return Window2::existing() ? Window2::existing()->look() : lookFromSettings();
}

bool askGameSheets(QWidget *parent, const QString &title, SheetRange *sheets)
{
    // The proposed range starts from a freshly made game code, and `sheets` is only overwritten
    // when the user confirms, so a cancel leaves it as it was.
    SheetRange proposed(newGameCode());
    if (!outside().askGameStart(parent, title, &proposed))
        return false;
    *sheets = proposed;
    return true;
}

QString askPdfFile(QWidget *parent, const QString &title, const QString &suggested, const QString &again)
{
    QString file = outside().getSaveFileName(parent, title, suggested,
                                             QCoreApplication::translate("ExportMenu", "PDF files (*.pdf)"));
    // A cancel (empty) or a name already ending in .pdf, in any letter case, is returned as is;
    // "game" becomes "game.pdf", which is then checked for existence.
    if (file.isEmpty() || file.endsWith(QLatin1String(".pdf"), Qt::CaseInsensitive))
        return file;
    file += QLatin1String(".pdf");
    if (QFileInfo::exists(file)) {
        outside().message(
            parent,
            //: %2 is what to do again, as in "Export again".
            QCoreApplication::translate("ExportMenu", "\"%1\" already exists. %2 and choose it to replace it.")
                .arg(quotablePath(file), again));
        return {};
    }
    return file;
}

void exportFromMenu(QWidget *parent)
{
    SheetRange sheets;
    const QString title = QCoreApplication::translate("ExportMenu", "Export Sheets");
    if (!askGameSheets(parent, title, &sheets))
        return;
    const QString file = askPdfFile(parent, title, QStringLiteral("bingo-%1.pdf").arg(sheets.code),
                                    QCoreApplication::translate("ExportMenu", "Export again"));
    if (file.isEmpty())
        return;

    QString error;
    bool written = false;
    // The inner block ends the progress dialog before any message box is shown.
    SheetsInMaking making(&sheets);
    {
        PageProgress progress(parent, QCoreApplication::translate("ExportMenu", "Exporting sheets..."), sheets.count);
        // The progress object is passed by reference, so the calls made during the export update
        // this one dialog.
        written = exportSheets(file, sheets, currentLook(), std::ref(progress), &error);
    }
    if (!written) {
        outside().message(parent, error);
        return;
    }
    // Reached only after a successful write; an empty result means nothing more needs saying.
    const QString unrecorded = making.made(outside().now());
    const QString where = quotablePath(file);
    // One sheet gets the singular wording with its number; more get the range from the first to
    // sheets.last().
    const QString done = sheets.count == 1
        ? QCoreApplication::translate("ExportMenu", "Game %1: sheet %2 written to \"%3\".")
              .arg(sheets.code)
              .arg(sheets.first)
              .arg(where)
        : QCoreApplication::translate("ExportMenu", "Game %1: sheets %2 to %3 written to \"%4\".")
              .arg(sheets.code)
              .arg(sheets.first)
              .arg(sheets.last())
              .arg(where);
    outside().message(parent, unrecorded.isEmpty() ? done : done + u' ' + unrecorded);
}
