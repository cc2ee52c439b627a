/*
 * Turns a printer's page setup into text and back: encodePageSetup writes one "key=value" line
 * each for printer, paper, paper-size, orientation and margins, and decodePageSetup rebuilds a
 * PageSetup from such lines, or gives nothing. pageSetupText and applyPageSetupText wrap the pair
 * around a QPrinter, so a setup taken after "Page Setup" can be put on the printer of a later
 * print. Sizes and margins carry their unit as a trailing word, looked up in one shared table in
 * both directions.
 */
#include "print/PageSetupText.h"

#include <QHash>
#include <QMarginsF>
#include <QPageSize>
#include <QPrinter>
#include <QStringList>

#include <array>
#include <utility>

namespace {

// QPageSize::Unit and QPageLayout::Unit list the same units in the same order.
constexpr std::array<std::pair<QPageLayout::Unit, const char *>, 6> unitNames{{
    {QPageLayout::Millimeter, "mm"},
    {QPageLayout::Point, "pt"},
    {QPageLayout::Inch, "in"},
    {QPageLayout::Pica, "pica"},
    {QPageLayout::Didot, "didot"},
    {QPageLayout::Cicero, "cicero"},
}};

// Takes an int so that both a QPageSize and a QPageLayout unit can be passed. A unit missing from
// the table gives an empty name, which decodes as no unit, so decodePageSetup then returns
// nothing.
QString unitName(int unit)
{
    for (const auto &[value, name] : unitNames)
        if (value == unit)
            return QString::fromLatin1(name);
    return QString();
}

std::optional<QPageLayout::Unit> unitFromName(const QString &text)
{
    for (const auto &[value, name] : unitNames)
        if (text == QLatin1String(name))
            return value;
    return std::nullopt;
}

// Twelve significant digits, so 210 is written "210", and a size such as 595.275590551 keeps its
// fraction.
QString number(qreal value)
{
    return QString::number(value, 'g', 12);
}

// "a b c ..." as exactly `count` numbers.
std::optional<QList<qreal>> numbers(const QString &text, int count)
{
    // Runs of spaces count as one, but the count must match exactly: "1 2" for three numbers, or
    // "1 x 3", gives nothing.
    const QStringList parts = text.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    if (parts.size() != count)
        return std::nullopt;
    QList<qreal> values;
    for (const QString &part : parts) {
        bool ok = false;
        values.append(part.toDouble(&ok));
        if (!ok)
            return std::nullopt;
    }
    return values;
}

} // namespace

QString encodePageSetup(const PageSetup &setup)
{
    const QPageSize size = setup.layout.pageSize();
    const QSizeF paper = size.definitionSize();
    const QMarginsF margins = setup.layout.margins();
    QStringList lines;
    lines << QStringLiteral("printer=") + setup.printerName;
    lines << QStringLiteral("paper=") + size.name();
    lines << QStringLiteral("paper-size=%1 %2 %3")
                 .arg(number(paper.width()), number(paper.height()), unitName(size.definitionUnits()));
    lines << QStringLiteral("orientation=")
            + (setup.layout.orientation() == QPageLayout::Landscape ? QStringLiteral("landscape")
                                                                    : QStringLiteral("portrait"));
    lines << QStringLiteral("margins=%1 %2 %3 %4 %5")
                 .arg(number(margins.left()), number(margins.top()), number(margins.right()), number(margins.bottom()),
                      unitName(setup.layout.units()));
    return lines.join(QLatin1Char('\n'));
}

std::optional<PageSetup> decodePageSetup(const QString &text)
{
    QHash<QString, QString> values;
    for (const QString &line : text.split(QLatin1Char('\n'))) {
        // Split at the first '=', so a printer name holding '=' survives; a line with no key is
        // skipped, and a repeated key keeps its last value.
        const qsizetype equals = line.indexOf(QLatin1Char('='));
        if (equals > 0)
            values.insert(line.left(equals), line.mid(equals + 1));
    }
    const QString orientationText = values.value(QStringLiteral("orientation"));
    // The printer key must be present, but its value may be empty.
    if (!values.contains(QStringLiteral("printer"))
        || (orientationText != QLatin1String("portrait") && orientationText != QLatin1String("landscape")))
        return std::nullopt;

    // Splitting always leaves at least one part, even for a missing key; "210 297 mm" gives unit
    // "mm" and numbers "210 297", while a missing key leaves no unit.
    QStringList paperParts = values.value(QStringLiteral("paper-size")).split(QLatin1Char(' '));
    const std::optional<QPageLayout::Unit> paperUnit = unitFromName(paperParts.takeLast());
    const auto paper = numbers(paperParts.join(QLatin1Char(' ')), 2);
    QStringList marginParts = values.value(QStringLiteral("margins")).split(QLatin1Char(' '));
    const std::optional<QPageLayout::Unit> marginUnit = unitFromName(marginParts.takeLast());
    const auto margins = numbers(marginParts.join(QLatin1Char(' ')), 4);
    if (!paperUnit || !paper || !marginUnit || !margins)
        return std::nullopt;

    // ExactMatch keeps the stored width and height as given, under the stored paper name, rather
    // than snapping them to the nearest standard size.
    const QPageSize size(QSizeF((*paper)[0], (*paper)[1]), QPageSize::Unit(*paperUnit),
                         values.value(QStringLiteral("paper")), QPageSize::ExactMatch);
    if (!size.isValid())
        return std::nullopt;
    const auto orientation =
        orientationText == QLatin1String("landscape") ? QPageLayout::Landscape : QPageLayout::Portrait;
    PageSetup setup;
    // Margins come back in the order encodePageSetup wrote them: left, top, right, bottom.
    setup.layout = QPageLayout(size, orientation, QMarginsF((*margins)[0], (*margins)[1], (*margins)[2], (*margins)[3]),
                               *marginUnit);
    setup.printerName = values.value(QStringLiteral("printer"));
    return setup;
}

QString pageSetupText(const QPrinter &printer)
{
    return encodePageSetup({printer.pageLayout(), printer.printerName()});
}

void applyPageSetupText(QPrinter &printer, const QString &text)
{
    const std::optional<PageSetup> setup = decodePageSetup(text);
    if (!setup)
        return;
    // A printer brings its own default paper, so it is chosen before the paper.
    if (!setup->printerName.isEmpty())
        printer.setPrinterName(setup->printerName);
    // The margins are set last, in their own stored units.
    printer.setPageSize(setup->layout.pageSize());
    printer.setPageOrientation(setup->layout.orientation());
    printer.setPageMargins(setup->layout.margins(), setup->layout.units());
}
