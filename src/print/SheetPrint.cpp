#include "print/SheetPrint.h"

#include "outside/Outside.h"
#include "print/PrintOutcome.h"
#include "settings/Module1.h"
#include "sheet/MyOverlay1.h"
#include "sheet/Window2.h"

#include <QPainter>
#include <QPrinter>

QImage captureSheet(Window2 &sheet, bool retina)
{
    const int scale = retina ? 2 : 1;
    const QSize area = sheet.size();
    if (area.isEmpty())
        return QImage();
    QImage capture(area * scale, QImage::Format_ARGB32_Premultiplied);
    if (capture.isNull())
        return capture;
    capture.setDevicePixelRatio(scale);
    capture.fill(Qt::white);
    // Rendering rather than reading the screen: the overlay is a child of the sheet, so it comes along,
    // and nothing that happens to cover the window ends up on paper.
    sheet.render(&capture);
    return capture;
}

void printSheet(bool retina)
{
    outside().wait(100);
    Window2 &sheet = Window2::instance();
    sheet.show();
    sheet.raise();
    sheet.activateWindow();
    outside().wait(100);

    const QImage capture = captureSheet(sheet, retina);
    if (capture.isNull())
        return;

    // Always the default page: the help's page setup is not meant for sheets.
    QPrinter printer(QPrinter::HighResolution);
    if (!outside().printDialog(printer))
        return;
    // A sheet that did not come out keeps its numbers, as a cancel does; the user is told why.
    QPainter painter;
    if (!painter.begin(&printer)) {
        outside().message(&sheet, notStartedMessage(QStringLiteral("sheet"), printer));
        return;
    }
    painter.drawImage(QRect(0, 0, printer.width(), printer.height()), capture);
    const bool ended = painter.end();
    if (const QString failure = notFinishedMessage(QStringLiteral("sheet"), printer, ended); !failure.isEmpty()) {
        outside().message(&sheet, failure);
        return;
    }
    if (MyOverlay1 *overlay = Module1.o)
        overlay->Draw();
}
