/*
 * Runs poppler's command-line tools (pdfinfo, pdftotext, pdffonts, pdftoppm) through run and reads
 * their output: regular expressions over pdfinfo's text, an XML reader over pdftotext's -bbox
 * output, and PPM files pdftoppm writes into a temporary folder. A tool that fails, exits non-zero
 * or outlasts ProcessBound yields empty output, which each function turns into its own empty
 * result: -1, an empty size or list, or a null image.
 */
#include "Pdf.h"

#include "support/Patience.h"

#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QXmlStreamReader>

namespace {

QString run(const QString &program, const QStringList &arguments)
{
    QProcess process;
    process.start(program, arguments);
    // Every failure gives an empty string; standard error is not read.
    if (!process.waitForFinished(ProcessBound) || process.exitStatus() != QProcess::NormalExit
        || process.exitCode() != 0)
        return QString();
    return QString::fromUtf8(process.readAllStandardOutput());
}

QStringList onePage(int page)
{
    // The same page as first and last limits a tool to that one page.
    return {QStringLiteral("-f"), QString::number(page), QStringLiteral("-l"), QString::number(page)};
}

// The pages and words of pdftotext's -bbox output.
QList<PdfPage> parseBoxes(const QString &boxes)
{
    QXmlStreamReader xml(boxes);
    QList<PdfPage> found;
    // Only start elements matter: a page element opens a new PdfPage, and a word joins the latest
    // page; a word before any page is dropped.
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        // A missing attribute reads as 0.
        const auto at = [&xml](const char *name) { return xml.attributes().value(QLatin1String(name)).toDouble(); };
        if (xml.name() == QLatin1String("page")) {
            found.append({QSizeF(at("width"), at("height")), {}});
        } else if (xml.name() == QLatin1String("word") && !found.isEmpty()) {
            const QRectF box(QPointF(at("xMin"), at("yMin")), QPointF(at("xMax"), at("yMax")));
            // readElementText takes the word's text and moves past its end element.
            found.last().words.append({xml.readElementText(), box});
        }
    }
    return found;
}

} // namespace

int Pdf::pageCount(const QString &file)
{
    // MultilineOption lets ^ match at each line's start, so only a line beginning "Pages:" counts.
    const QRegularExpressionMatch match =
        QRegularExpression(QStringLiteral("^Pages:\\s+(\\d+)"), QRegularExpression::MultilineOption)
            .match(run(QStringLiteral("pdfinfo"), {file}));
    return match.hasMatch() ? match.captured(1).toInt() : -1;
}

QSizeF Pdf::pageSize(const QString &file, int page)
{
    // Takes the two numbers from a line such as "size: 612 x 792 pts".
    const QRegularExpressionMatch match = QRegularExpression(QStringLiteral("size:\\s+([\\d.]+) x ([\\d.]+) pts"))
                                              .match(run(QStringLiteral("pdfinfo"), onePage(page) << file));
    return match.hasMatch() ? QSizeF(match.captured(1).toDouble(), match.captured(2).toDouble()) : QSizeF();
}

QString Pdf::text(const QString &file, int page)
{
    // "-" sends the text to standard output, where run collects it.
    return run(QStringLiteral("pdftotext"), onePage(page) << QStringLiteral("-layout") << file << QStringLiteral("-"));
}

QList<PdfWord> Pdf::words(const QString &file, int page)
{
    const QList<PdfPage> found = parseBoxes(
        run(QStringLiteral("pdftotext"), onePage(page) << QStringLiteral("-bbox") << file << QStringLiteral("-")));
    // Only the one page is asked for, so the first parsed page is it.
    return found.isEmpty() ? QList<PdfWord>() : found.first().words;
}

QList<PdfPage> Pdf::pages(const QString &file)
{
    return parseBoxes(run(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), file, QStringLiteral("-")}));
}

QString Pdf::fonts(const QString &file)
{
    QStringList names;
    const QStringList lines = run(QStringLiteral("pdffonts"), {file}).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    // Each remaining line's first space-separated field is the font name.
    for (const QString &line : lines.mid(2)) // below the heading and its rule
        names << line.section(QLatin1Char(' '), 0, 0);
    return names.join(QLatin1Char('\n'));
}

QImage Pdf::render(const QString &file, int page, int dpi)
{
    // PPM, not PNG: compressing a large page takes poppler longer than drawing it.
    QTemporaryDir dir;
    // -singlefile makes pdftoppm write stem plus ".ppm" with no page number; the folder is removed
    // on return, after the image has been loaded.
    const QString stem = dir.filePath(QStringLiteral("page"));
    run(QStringLiteral("pdftoppm"),
        onePage(page) << QStringLiteral("-r") << QString::number(dpi) << QStringLiteral("-singlefile") << file << stem);
    return QImage(stem + QStringLiteral(".ppm")).convertToFormat(QImage::Format_RGB32);
}

QImage Pdf::rasterise(const QString &file, int page, const QRectF &area, const QSize &size, int fineness)
{
    // Drawn `fineness` times as fine and scaled down smoothly: the area's edges fall within a fraction of a
    // pixel, and poppler's unsmoothed scaling of pictures averages out. Only the area is drawn, each way at
    // its own resolution so that it fills the picture exactly.
    QTemporaryDir dir;
    // At 72 points an inch, w points at d dpi span w·d/72 pixels; solving for fineness·size pixels
    // gives the dpi. An area 144 points wide, 100 pixels, fineness 4: 4·72·100/144 = 200 dpi, and
    // 144·200/72 = 400 = 4·100.
    const qreal dpiX = fineness * 72 * size.width() / area.width();
    const qreal dpiY = fineness * 72 * size.height() / area.height();
    const QString stem = dir.filePath(QStringLiteral("page"));
    run(QStringLiteral("pdftoppm"),
        onePage(page) << QStringLiteral("-singlefile") << QStringLiteral("-rx") << QString::number(dpiX, 'f', 4)
                      << QStringLiteral("-ry") << QString::number(dpiY, 'f', 4) << QStringLiteral("-x")
                      << QString::number(qRound(area.x() * dpiX / 72)) << QStringLiteral("-y")
                      << QString::number(qRound(area.y() * dpiY / 72)) << QStringLiteral("-W")
                      << QString::number(fineness * size.width()) << QStringLiteral("-H")
                      << QString::number(fineness * size.height()) << file << stem);
    // Each axis is already exactly fineness times too large, so ignoring the aspect ratio just
    // averages fineness×fineness blocks.
    return QImage(stem + QStringLiteral(".ppm")).scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}
