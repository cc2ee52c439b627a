#include "sheet/TitleStyle.h"

#include "app/SettingText.h"

#include <array>
#include <utility>

namespace TitleStyle {

const QStringList &sizeTexts()
{
    static const QStringList texts{QStringLiteral("40"), QStringLiteral("36"), QStringLiteral("32"),
                                   QStringLiteral("28")};
    return texts;
}

std::optional<int> size(const QString &text)
{
    if (!sizeTexts().contains(text))
        return std::nullopt;
    return text.toInt();
}

namespace {

// Gray is 125 on purpose: the sheets have always printed that shade.
const std::array<std::pair<QString, QColor>, 6> &colorTable()
{
    static const std::array<std::pair<QString, QColor>, 6> table{{
        {QStringLiteral("Black"), QColor(0, 0, 0)},
        {QStringLiteral("Red"), QColor(255, 0, 0)},
        {QStringLiteral("Blue"), QColor(0, 0, 255)},
        {QStringLiteral("Green"), QColor(0, 255, 0)},
        {QStringLiteral("Gray"), QColor(125, 125, 125)},
        {QStringLiteral("White"), QColor(255, 255, 255)},
    }};
    return table;
}

} // namespace

const QStringList &colorNames()
{
    static const QStringList names = [] {
        QStringList list;
        for (const auto &entry : colorTable())
            list << entry.first;
        return list;
    }();
    return names;
}

std::optional<QColor> color(const QString &name)
{
    const QString match = matchName(name, colorNames());
    for (const auto &entry : colorTable())
        if (entry.first == match)
            return entry.second;
    return std::nullopt;
}

} // namespace TitleStyle
