/*
 * Reads an exported PDF back through poppler's command-line tools. run starts a tool and returns
 * its standard output. readPdfWords cuts the HTML of pdftotext -bbox into pages and their words.
 * rasterise has pdftoppm draw one region of a page into a PNG in a temporary folder, and callers
 * usually get that region from expectedSheetArea.
 */
#include "PdfPages.h"

#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <algorithm>

namespace {

// Waits at most 60 seconds; a timeout, a crash, a tool that fails to start or a non-zero exit all
// give an empty array, so callers see no output.
QByteArray run(const QString &program, const QStringList &arguments)
{
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
        return {};
    return process.readAllStandardOutput();
}

QString unescape(QString text)
{
    // &amp; is replaced last, so an escaped "&amp;lt;" ends as the text "&lt;" and is not
    // unescaped a second time into "<".
    return text.replace(QLatin1String("&lt;"), QLatin1String("<"))
        .replace(QLatin1String("&gt;"), QLatin1String(">"))
        .replace(QLatin1String("&quot;"), QLatin1String("\""))
        .replace(QLatin1String("&apos;"), QLatin1String("'"))
        .replace(QLatin1String("&amp;"), QLatin1String("&"));
}

} // namespace

QList<PdfPage> readPdfWords(const QString &file)
{
    const QString html = QString::fromUtf8(run(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), file, QStringLiteral("-")}));
    static const QRegularExpression pageTag(QStringLiteral(R"re(<page width="([\d.]+)" height="([\d.]+)">)re"));
    static const QRegularExpression wordTag(
        QStringLiteral(R"re(<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">([^<]*)</word>)re"));
    QList<PdfPage> pages;
    // Splitting drops the "<page " delimiter, so the page tag is matched again with it put back;
    // parts[0] is the text before the first page, and empty output gives no pages.
    const QStringList parts = html.split(QStringLiteral("<page "));
    for (qsizetype i = 1; i < parts.size(); ++i) {
        const auto size = pageTag.match(QStringLiteral("<page ") + parts[i]);
        PdfPage page;
        page.size = QSizeF(size.captured(1).toDouble(), size.captured(2).toDouble());
        for (auto it = wordTag.globalMatch(parts[i]); it.hasNext();) {
            const auto word = it.next();
            const QPointF topLeft(word.captured(1).toDouble(), word.captured(2).toDouble());
            const QPointF bottomRight(word.captured(3).toDouble(), word.captured(4).toDouble());
            page.words.append({unescape(word.captured(5)), QRectF(topLeft, bottomRight)});
        }
        pages.append(page);
    }
    return pages;
}

QRectF expectedSheetArea(const QSizeF &page)
{
    const qreal margin = 10 / 25.4 * 72;
    const QSizeF room = page - QSizeF(2 * margin, 2 * margin);
    const qreal scale = std::min(room.width() / 575, room.height() / 748);
    const QSizeF sheet(575 * scale, 748 * scale);
    return QRectF(QPointF(margin + (room.width() - sheet.width()) / 2, margin + (room.height() - sheet.height()) / 2),
                  sheet);
}

QImage rasterise(const QString &file, int page, const QRectF &area, const QSize &size)
{
    // Drawn four times as fine and scaled down, so the area's edges fall within an eighth of a pixel.
    constexpr int fine = 4;
    QTemporaryDir dir;
    // Pixels per inch that make the area four times size wide: 575 pixels over 538.3 points gives
    // 288 × 575 / 538.3 ≈ 307.6.
    const qreal dpi = fine * 72 * size.width() / area.width();
    const QString stem = dir.filePath(QStringLiteral("page"));
    run(QStringLiteral("pdftoppm"),
        {QStringLiteral("-png"), QStringLiteral("-singlefile"), QStringLiteral("-f"), QString::number(page),
         QStringLiteral("-l"), QString::number(page), QStringLiteral("-r"), QString::number(dpi, 'f', 4),
         QStringLiteral("-x"), QString::number(qRound(area.x() * dpi / 72)), QStringLiteral("-y"),
         QString::number(qRound(area.y() * dpi / 72)), QStringLiteral("-W"), QString::number(fine * size.width()),
         QStringLiteral("-H"), QString::number(fine * size.height()), file, stem});
    // The PNG is loaded before the temporary folder is removed on return.
    return QImage(stem + QStringLiteral(".png")).scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}
