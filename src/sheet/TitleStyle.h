#pragma once
// The title sizes and colours a sheet can have, as the control panel offers them, and what their texts
// stand for.

#include <QColor>
#include <QStringList>

#include <optional>

namespace TitleStyle {

// "40", "36", "32", "28", in list order.
const QStringList &sizeTexts();
// The size a text names; only the four list texts are sizes (no blanks, signs or decimals).
std::optional<int> size(const QString &text);

// "Black", "Red", "Blue", "Green", "Gray", "White", in list order.
const QStringList &colorNames();
// The opaque colour a name stands for, matched ignoring letter case.
std::optional<QColor> color(const QString &name);

} // namespace TitleStyle
