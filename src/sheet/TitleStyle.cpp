/*
 * Turns a title's setting texts for size, bold, italic and colour into a TitleLook, accepting only
 * the sizes and colour names in its fixed tables and otherwise keeping the values of `unchanged`.
 */
#include "sheet/TitleStyle.h"

#include "text/SettingText.h"

#include <algorithm>
#include <array>
#include <utility>

namespace TitleStyle {

namespace {
// The allowed pixel sizes, largest first; sizeTexts lists them in this order.
constexpr std::array<int, 4> sizes{40, 36, 32, 28};
} // namespace

const QStringList &sizeTexts()
{
    static const QStringList texts = [] {
        QStringList list;
        for (int size : sizes)
            list << QString::number(size);
        return list;
    }();
    return texts;
}

std::optional<int> size(const QString &text)
{
    // Only the exact listed texts pass, so "040" gives nullopt even though toInt would read it as
    // 40.
    if (!sizeTexts().contains(text))
        return std::nullopt;
    return text.toInt();
}

namespace {

// Gray is 125 on purpose: the sheets have always printed that shade.
// The names as the settings keep them; the lists show them translated in TitleStyle::NameContext.
const std::array<std::pair<const char *, QColor>, 6> &colorTable()
{
    static const std::array<std::pair<const char *, QColor>, 6> table{{
        {QT_TRANSLATE_NOOP("TitleStyle", "Black"), QColor(0, 0, 0)},
        {QT_TRANSLATE_NOOP("TitleStyle", "Red"), QColor(255, 0, 0)},
        {QT_TRANSLATE_NOOP("TitleStyle", "Blue"), QColor(0, 0, 255)},
        {QT_TRANSLATE_NOOP("TitleStyle", "Green"), QColor(0, 255, 0)},
        {QT_TRANSLATE_NOOP("TitleStyle", "Gray"), QColor(125, 125, 125)},
        {QT_TRANSLATE_NOOP("TitleStyle", "White"), QColor(255, 255, 255)},
    }};
    return table;
}

} // namespace

const QStringList &colorNames()
{
    static const QStringList names = [] {
        QStringList list;
        for (const auto &entry : colorTable())
            list << QLatin1String(entry.first);
        return list;
    }();
    return names;
}

TitleLook look(const QString &text, int size, const QString &bold, const QString &italic, const QString &color,
               const TitleLook &unchanged)
{
    TitleLook title = unchanged;
    title.text = text.left(TitleLimit);
    if (std::find(sizes.begin(), sizes.end(), size) != sizes.end())
        title.pixelSize = size;
    // Bold and italic are always overwritten, whereas an unlisted size or colour keeps
    // `unchanged`'s value; for example, size 30 leaves the previous pixel size.
    title.bold = isTrueText(bold);
    title.italic = isTrueText(italic);
    title.color = TitleStyle::color(color).value_or(unchanged.color);
    return title;
}

std::optional<QColor> color(const QString &name)
{
    // Every table name is non-empty, so when matchName returns an empty string nothing compares
    // equal and the result is nullopt.
    const QString match = matchName(name, colorNames());
    for (const auto &entry : colorTable())
        if (match == QLatin1String(entry.first))
            return entry.second;
    return std::nullopt;
}

} // namespace TitleStyle
