#include "print/HelpPrint.h"

#include "info/Help.h"
#include "outside/Outside.h"
#include "print/PageSetupText.h"
#include "print/PrintOutcome.h"
#include "print/StyledTextPrinter.h"
#include "settings/Module1.h"

#include <QCoreApplication>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QLocale>
#include <QPainter>
#include <QPrinter>
#include <QTextEdit>

#include <algorithm>

namespace {

// Help pages, in points of the printable area. The base page is fixed, whatever paper was chosen.
constexpr qreal BaseWidth = 540;
constexpr qreal BaseHeightWithSetup = 648;
constexpr qreal BaseHeightWithoutSetup = 720;
constexpr qreal TextInset = 48;
constexpr QPointF TextTopLeft(36, 36);
constexpr QPointF PageNumberBaseline(40, 720);
constexpr QPointF StampBaseline(100, 720);
constexpr int FooterSizeWithoutSetup = 10;

QString printStamp(const QDateTime &when)
{
    const QLocale locale;
    return QCoreApplication::translate("HelpPrint", "%1, %2", "the help's footer: the time, then the date")
        .arg(locale.toString(when.time(), locale.timeFormat(QLocale::ShortFormat)),
             locale.toString(when.date(), QLocale::ShortFormat));
}

// Without a stored setup the footer is 10 points; with one it keeps the printer's usual text size.
QFont footerFont(bool storedSetup)
{
    QFont font(QStringLiteral("Arial"));
    font.setBold(false);
    const qreal usualSize = QGuiApplication::font().pointSizeF();
    font.setPixelSize(storedSetup && usualSize > 0 ? qRound(usualSize) : FooterSizeWithoutSetup);
    return font;
}

void drawFooter(QPainter &painter, const QFont &font, int page, const QString &stamp)
{
    painter.setFont(font);
    painter.setPen(Qt::black);
    painter.drawText(PageNumberBaseline, QCoreApplication::translate("HelpPrint", "page %1").arg(page));
    painter.drawText(StampBaseline, stamp);
}

// The base page is fixed in points; a printable area too small for it (a landscape page, say) takes the
// whole page, text and footers together, scaled down to fit. A larger area leaves it at its size.
qreal baseScale(const QPrinter &printer, const QFont &footer)
{
    const QSizeF area = printer.pageLayout().paintRectPoints().size();
    const qreal baseHeight = PageNumberBaseline.y() + QFontMetricsF(footer).descent();
    return std::min({1.0, area.width() / BaseWidth, area.height() / baseHeight});
}

} // namespace

void runPageSetup()
{
    QPrinter printer(QPrinter::HighResolution);
    if (!Module1.PageSetUp.isEmpty())
        applyPageSetupText(printer, Module1.PageSetUp);
    if (outside().pageSetupDialog(printer))
        Module1.PageSetUp = pageSetupText(printer);
}

void printHelp()
{
    QPrinter printer(QPrinter::HighResolution);
    const QString stamp = printStamp(outside().now());
    const bool storedSetup = !Module1.PageSetUp.isEmpty();
    if (storedSetup)
        applyPageSetupText(printer, Module1.PageSetUp);
    if (!outside().printDialog(printer))
        return;
    const qreal baseHeight = storedSetup ? BaseHeightWithSetup : BaseHeightWithoutSetup;

    Help *help = Help::existing();
    if (!help)
        help = &Help::showWindow();
    StyledTextPrinter text(*help->EditField1->document(), BaseWidth - TextInset);

    const QString what = QStringLiteral("help");
    QPainter painter;
    if (!painter.begin(&printer)) {
        outside().message(help, notStartedMessage(what, printer));
        return;
    }
    // Work in points whatever the printer's resolution.
    painter.scale(printer.logicalDpiX() / 72.0, printer.logicalDpiY() / 72.0);
    const QFont font = footerFont(storedSetup);
    const qreal fit = baseScale(printer, font);
    painter.scale(fit, fit);
    int page = 1;
    while (!text.atEnd()) {
        text.drawBlock(painter, TextTopLeft, baseHeight - TextInset);
        if (text.atEnd())
            break;
        drawFooter(painter, font, page, stamp);
        ++page;
        if (!printer.newPage()) {
            painter.end();
            outside().message(help, notFinishedMessage(what, printer, false));
            return;
        }
    }
    drawFooter(painter, font, page, stamp);
    const bool ended = painter.end();
    if (const QString failure = notFinishedMessage(what, printer, ended); !failure.isEmpty())
        outside().message(help, failure);
}
