#pragma once
// The page setup kept between "Page Setup" and "Print Help": a few "key=value" lines naming the printer,
// the paper, the orientation and the margins. Nobody outside this folder reads it.

#include <QPageLayout>
#include <QString>

#include <optional>

class QPrinter;

struct PageSetup {
    QPageLayout layout;
    QString printerName; // empty for file output
};

QString encodePageSetup(const PageSetup &setup);
// Nothing when the text is not one encodePageSetup wrote.
std::optional<PageSetup> decodePageSetup(const QString &text);

QString pageSetupText(const QPrinter &printer);
// Puts the printer and layout of `text` on `printer`; an unreadable text leaves it as it is.
void applyPageSetupText(QPrinter &printer, const QString &text);
