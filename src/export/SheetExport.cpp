#include "export/SheetExport.h"

#include "BuildInfo.h"
#include "export/CheckedOutput.h"
#include "prefs/SaveFile.h"
#include "settings/Module1.h"
#include "settings/QuotedText.h"
#include "sheet/SheetStyle.h"

#include <QDir>
#include <QLocale>
#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>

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
            *error = QStringLiteral("The sheets could not be written to \"%1\": %2").arg(quotablePath(file), why);
        return false;
    };

    // A page that cannot be made stops the export before anything is written.
    const std::unique_ptr<PageLayout> layout = pageLayoutFor(sheets.setup, look);
    if (const QString problem = layout->problem(); !problem.isEmpty()) {
        if (error)
            *error = problem;
        return false;
    }

    if (const QString refusal = replaceRefusal(file); !refusal.isEmpty())
        return fail(refusal);
    // Written beside the target under a temporary name and renamed over it only once complete.
    QSaveFile out(file);
    if (!out.open(QIODevice::WriteOnly))
        return fail(out.errorString() + u'.');

    CheckedOutput checked(out);
    QPdfWriter writer(&checked);
    writer.setTitle(QStringLiteral("Quillbrook bingo sheets, game %1").arg(sheets.code));
    writer.setCreator(QStringLiteral("Quillbrook %1").arg(QLatin1String(ShortVersion)));
    writer.setPageLayout(QPageLayout(localePaper(), layout->orientation(), QMarginsF()));
    const KeptMemory kept;
    QPainter painter;
    if (!painter.begin(&writer))
        return fail(QStringLiteral("the PDF could not be started."));

    bool cancelled = false;
    const bool painted = paintGameSheets(painter, writer, PageMarginMm, sheets, *layout, [&](int done) {
        if (checked.failed())
            return false;
        cancelled = progress && !progress(done);
        return !cancelled;
    });
    if (!painted)
        return fail(cancelled ? QStringLiteral("the export was cancelled, so no file was written.")
                              : incompleteWriteReason());
    painter.end();
    if (checked.failed())
        return fail(incompleteWriteReason());
    // The end of the PDF may still sit in the file's buffer: it must reach the disk too.
    QString why;
    if (!commitWhole(out, &why))
        return fail(why);
    return true;
}

SheetLook lookFromSettings()
{
    return SheetStyle::look(Module1);
}
