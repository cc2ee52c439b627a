/*
 * Runs poppler's command-line tools on a PDF and parses what they print into page counts, page
 * sizes, plain text, word boxes, font names and rendered images. Every reader goes through run(),
 * which yields an empty string when a tool fails or times out, so the parsers fall back to -1, an
 * empty size, empty text or no words. onePage() supplies the page-range arguments the per-page
 * readers share.
 */
#include "PdfReader.h"

#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QXmlStreamReader>

namespace {

// Waits up to 60 seconds; a timeout or a non-zero exit gives an empty string, and stderr is never
// read.
QString run(const QString &program, const QStringList &arguments)
{
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(60000) || process.exitCode() != 0)
        return QString();
    return QString::fromUtf8(process.readAllStandardOutput());
}

QStringList onePage(int page)
{
    return {QStringLiteral("-f"), QString::number(page), QStringLiteral("-l"), QString::number(page)};
}

} // namespace

int Pdf::pageCount(const QString &file)
{
    // MultilineOption lets ^ match at each line start of pdfinfo's report; a failed run matches
    // nothing and gives -1.
    const QRegularExpressionMatch match =
        QRegularExpression(QStringLiteral("^Pages:\\s+(\\d+)"), QRegularExpression::MultilineOption)
            .match(run(QStringLiteral("pdfinfo"), {file}));
    return match.hasMatch() ? match.captured(1).toInt() : -1;
}

QSizeF Pdf::pageSize(const QString &file, int page)
{
    // With a single page selected, pdfinfo reports that page's size; the first "size:" match gives
    // width and height in points.
    const QRegularExpressionMatch match =
        QRegularExpression(QStringLiteral("size:\\s+([\\d.]+) x ([\\d.]+) pts"))
            .match(run(QStringLiteral("pdfinfo"), onePage(page) << file));
    return match.hasMatch() ? QSizeF(match.captured(1).toDouble(), match.captured(2).toDouble()) : QSizeF();
}

QString Pdf::text(const QString &file, int page)
{
    return run(QStringLiteral("pdftotext"), onePage(page) << QStringLiteral("-layout") << file
                                                          << QStringLiteral("-"));
}

QList<PdfWord> Pdf::words(const QString &file, int page)
{
    QXmlStreamReader xml(
        run(QStringLiteral("pdftotext"), onePage(page) << QStringLiteral("-bbox") << file << QStringLiteral("-")));
    QList<PdfWord> found;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement || xml.name() != QLatin1String("word"))
            continue;
        const auto at = [&xml](const char *name) { return xml.attributes().value(QLatin1String(name)).toDouble(); };
        // The box is built before readElementText, because that call moves the reader past the
        // start tag whose attributes hold the coordinates.
        const QRectF box(QPointF(at("xMin"), at("yMin")), QPointF(at("xMax"), at("yMax")));
        found.append({xml.readElementText(), box});
    }
    return found;
}

QString Pdf::fonts(const QString &file)
{
    QStringList names;
    const QStringList lines = run(QStringLiteral("pdffonts"), {file}).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    for (const QString &line : lines.mid(2)) // below the heading and its rule
        names << line.section(QLatin1Char(' '), 0, 0);
    return names.join(QLatin1Char('\n'));
}

QImage Pdf::render(const QString &file, int page, int dpi)
{
    QTemporaryDir dir;
    const QString stem = dir.filePath(QStringLiteral("page"));
    // -singlefile makes pdftoppm write stem.png without a page-number suffix; the image is loaded
    // before the temporary folder is removed on return.
    run(QStringLiteral("pdftoppm"), onePage(page) << QStringLiteral("-r") << QString::number(dpi)
                                                  << QStringLiteral("-png") << QStringLiteral("-singlefile")
                                                  << file << stem);
    return QImage(stem + QStringLiteral(".png")).convertToFormat(QImage::Format_RGB32);
}

double meanDifference(const QImage &a, const QImage &b)
{
    // Differing sizes or a null image yield the maximum, so any check expecting a small difference
    // fails.
    if (a.size() != b.size() || a.isNull())
        return 255;
    const QImage left = a.convertToFormat(QImage::Format_RGB32);
    const QImage right = b.convertToFormat(QImage::Format_RGB32);
    double total = 0;
    for (int y = 0; y < left.height(); ++y) {
        const auto *p = reinterpret_cast<const QRgb *>(left.constScanLine(y));
        const auto *q = reinterpret_cast<const QRgb *>(right.constScanLine(y));
        for (int x = 0; x < left.width(); ++x)
            total += qAbs(qRed(p[x]) - qRed(q[x])) + qAbs(qGreen(p[x]) - qGreen(q[x])) +
                     qAbs(qBlue(p[x]) - qBlue(q[x]));
    }
    // Sums all three channels, then divides by three per pixel: a 1x1 white image against a 1x1
    // black one gives 3*255/3 = 255.
    return total / (3.0 * left.width() * left.height());
}
