#include "export/SheetExport.h"

#include "BuildInfo.h"
#include "app/Module1.h"
#include "prefs/SaveFile.h"
#include "sheet/Pictures.h"
#include "sheet/SheetGeometry.h"
#include "sheet/TitleStyle.h"
#include "sheet/UniqueCards.h"

#include <QDir>
#include <QLocale>
#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>

#include <algorithm>

namespace {

// What the user's printer paper most likely is.
QPageSize localePaper()
{
    return QPageSize(QLocale().measurementSystem() == QLocale::ImperialUSSystem ? QPageSize::Letter
                                                                                 : QPageSize::A4);
}

// Sheet coordinates to the page: inside a 10 mm margin, as large as fits, proportions kept, centred. The
// margin is measured here rather than left to the page layout, which rounds it to whole points.
QTransform sheetPlacement(const QPdfWriter &writer)
{
    const qreal margin = writer.resolution() * 10 / 25.4;
    const qreal scale = std::min((writer.width() - 2 * margin) / Sheet::Width,
                                 (writer.height() - 2 * margin) / Sheet::Height);
    QTransform placement;
    placement.translate((writer.width() - Sheet::Width * scale) / 2, (writer.height() - Sheet::Height * scale) / 2);
    placement.scale(scale, scale);
    return placement;
}

// Passes the PDF writer's output on to the file and notices a write that falls short. A file reports no
// error for a short write (a disk that fills up midway), and the PDF writer silently stops writing after
// one, so without this a cut-off file would be committed as complete.
class CheckedOutput : public QIODevice
{
public:
    explicit CheckedOutput(QFileDevice &file) : file(file) { open(QIODevice::WriteOnly); }
    bool failed() const { return fellShort || file.error() != QFileDevice::NoError; }

protected:
    qint64 readData(char *, qint64) override { return -1; }
    qint64 writeData(const char *data, qint64 length) override
    {
        for (qint64 done = 0; done < length;) {
            const qint64 written = file.write(data + done, length - done);
            if (written <= 0) {
                fellShort = true;
                return -1;
            }
            done += written;
        }
        return length;
    }

private:
    QFileDevice &file;
    bool fellShort = false;
};

// A failed write of a file opened fine is nearly always a full disk; the file device rarely knows more.
QString writeFailure()
{
    return QStringLiteral("it could not be written completely. Is the disk full?");
}

} // namespace

bool exportSheets(const QString &file, int sheets, const SheetLook &look, RandomSource &random,
                  const std::function<bool(int done)> &progress, QString *error)
{
    const auto fail = [&](const QString &why) {
        if (error)
            *error = QStringLiteral("The sheets could not be written to \"%1\": %2")
                         .arg(QDir::toNativeSeparators(file), why);
        return false;
    };

    // Written beside the target under a temporary name and renamed over it only once complete.
    QSaveFile out(file);
    if (!out.open(QIODevice::WriteOnly))
        return fail(out.errorString());

    CheckedOutput checked(out);
    QPdfWriter writer(&checked);
    writer.setTitle(QStringLiteral("Quillbrook bingo sheets"));
    writer.setCreator(QStringLiteral("Quillbrook %1").arg(QLatin1String(ShortVersion)));
    writer.setPageLayout(QPageLayout(localePaper(), QPageLayout::Portrait, QMarginsF()));
    QPainter painter;
    if (!painter.begin(&writer))
        return fail(QStringLiteral("the PDF could not be started."));
    const QTransform placement = sheetPlacement(writer);

    UniqueCards cards(random);
    BingoSheet sheet;
    for (int page = 1; page <= sheets; ++page) {
        if (!cards.nextSheet(&sheet))
            return fail(QStringLiteral("no new cards could be dealt."));
        if (page > 1)
            writer.newPage();
        painter.setTransform(placement);
        SheetPainter::paintSheet(painter, look, sheet);
        if (checked.failed())
            return fail(writeFailure());
        if (progress && !progress(page))
            return fail(QStringLiteral("the export was cancelled, so no file was written."));
    }
    painter.end();
    if (checked.failed())
        return fail(writeFailure());
    // The end of the PDF may still sit in the file's buffer: it must reach the disk too.
    if (!commitWhole(out))
        return fail(out.errorString());
    return true;
}

SheetLook lookFromSettings()
{
    SheetLook look;
    look.backdrop = Pictures::background(Module1.Background);
    look.title1 = TitleStyle::look(Module1.MyTitle1, Module1.Title1FSize, Module1.Title1FB, Module1.Title1FI,
                                   Module1.Title1C);
    look.title2 = TitleStyle::look(Module1.MyTitle2, Module1.Title2FSize, Module1.Title2FB, Module1.Title2FI,
                                   Module1.Title2C);
    look.freeSpace = Pictures::squeezedFreeSpace(Pictures::freeSpace(Module1.FreeSPicture));
    return look;
}
