#include "export/SheetExport.h"

#include "outside/Outside.h"
#include "sheet/Window2.h"

#include <QDir>
#include <QFileInfo>
#include <QProgressDialog>

void exportFromMenu(QWidget *parent)
{
    int sheets = 10;
    if (!outside().getInteger(parent, QStringLiteral("Export Sheets"), QStringLiteral("Number of sheets:"), 10, 1,
                              10000, &sheets))
        return;
    QString file = outside().getSaveFileName(parent, QStringLiteral("Export Sheets"),
                                             QStringLiteral("bingo-sheets.pdf"), QStringLiteral("PDF files (*.pdf)"));
    if (file.isEmpty())
        return;
    if (!file.endsWith(QLatin1String(".pdf"), Qt::CaseInsensitive)) {
        file += QLatin1String(".pdf");
        // The save dialog asked about replacing the name as typed, not this one.
        if (QFileInfo::exists(file)) {
            outside().message(parent, QStringLiteral("\"%1\" already exists. Export again and choose it to replace it.")
                                          .arg(QDir::toNativeSeparators(file)));
            return;
        }
    }

    const SheetLook look = Window2::existing() ? Window2::existing()->look() : lookFromSettings();
    QProgressDialog progress(QStringLiteral("Exporting sheets..."), QStringLiteral("Cancel"), 0, sheets, parent);
    progress.setWindowModality(Qt::WindowModal);
    progress.setMinimumDuration(500);
    progress.setValue(0);
    SystemRandom random;
    QString error;
    const bool written = exportSheets(file, sheets, look, random, [&](int done) {
        progress.setValue(done); // a modal progress dialog handles the events here, the Cancel click included
        return !progress.wasCanceled();
    }, &error);
    progress.reset();
    if (!written) {
        outside().message(parent, error);
        return;
    }
    const QString where = QDir::toNativeSeparators(file);
    outside().message(parent, sheets == 1 ? QStringLiteral("1 sheet written to \"%1\".").arg(where)
                                          : QStringLiteral("%1 sheets written to \"%2\".").arg(sheets).arg(where));
}
