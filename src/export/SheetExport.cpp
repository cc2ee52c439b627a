#include "export/SheetExport.h"

#include "export/PdfFile.h"
#include "prefs/SaveFile.h"
#include "settings/Module1.h"
#include "sheet/SheetStyle.h"
#include "text/QuotedText.h"

#include <QCoreApplication>
#include <QLocale>
#include <QPainter>
#include <QPdfWriter>

#include <malloc.h>

namespace {

// Measured here rather than left to the page layout, which rounds it to whole points.
constexpr qreal PageMarginMm = 10;

// The PDF writer fills buffers of a page's size and frees them on every page. The C library would hand that
// memory back to the system each time (unmapping a large block, trimming the heap's top) and fault it in again
// on the next page, which costs more than the drawing; while the pages are written it keeps it instead.
class KeptMemory
{
public:
    static constexpr int Kept = 64 * 1024 * 1024;
    static constexpr int Default = 128 * 1024; // the C library's thresholds
    KeptMemory()
    {
        mallopt(M_MMAP_THRESHOLD, Kept);
        mallopt(M_TRIM_THRESHOLD, Kept);
    }
    ~KeptMemory()
    {
        mallopt(M_MMAP_THRESHOLD, Default);
        mallopt(M_TRIM_THRESHOLD, Default);
        malloc_trim(0);
    }
};

} // namespace

QPageSize localePaper()
{
    return QPageSize(QLocale().measurementSystem() == QLocale::ImperialUSSystem ? QPageSize::Letter : QPageSize::A4);
}

bool exportSheets(const QString &file, const SheetRange &sheets, const SheetLook &look,
                  const std::function<bool(int done)> &progress, QString *error)
{
    const auto fail = [&](const QString &why) {
        if (error)
            *error = QCoreApplication::translate("SheetExport", "The sheets could not be written to \"%1\": %2")
                         .arg(quotablePath(file), why);
        return false;
    };

    // A page that cannot be made stops the export before anything is written.
    const std::unique_ptr<PageLayout> layout = pageLayoutFor(sheets.setup, look);
    if (const QString problem = layout->problem(); !problem.isEmpty()) {
        if (error)
            *error = problem;
        return false;
    }

    PdfFile pdf(file, QCoreApplication::translate("SheetExport", "Quillbrook bingo sheets, game %1").arg(sheets.code));
    if (const QString problem = pdf.problem(); !problem.isEmpty())
        return fail(problem);
    QPdfWriter &writer = pdf.writer();
    writer.setPageLayout(QPageLayout(localePaper(), layout->orientation(), QMarginsF()));
    const KeptMemory kept;
    QPainter painter;
    if (!painter.begin(&writer))
        return fail(QCoreApplication::translate("SheetExport", "the PDF could not be started."));

    bool cancelled = false;
    const bool painted = paintGameSheets(painter, writer, PageMarginMm, sheets, *layout, [&](int done) {
        if (pdf.failed())
            return false;
        cancelled = progress && !progress(done);
        return !cancelled;
    });
    if (!painted)
        return fail(
            cancelled ? QCoreApplication::translate("SheetExport", "the export was cancelled, so no file was written.")
                      : incompleteWriteReason());
    painter.end();
    QString why;
    if (!pdf.commit(&why))
        return fail(why);
    return true;
}

SheetLook lookFromSettings()
{
    return SheetStyle::look(Module1);
}
