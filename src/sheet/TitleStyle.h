#pragma once
// The title sizes and colours a sheet can have, as the control panel offers them, and what their texts
// stand for.

#include "sheet/SheetPainter.h"

#include <QColor>
#include <QStringList>

#include <optional>

namespace TitleStyle {

// "40", "36", "32", "28", in list order.
const QStringList &sizeTexts();
// The size a text names; only the four list texts are sizes (no blanks, signs or decimals).
std::optional<int> size(const QString &text);

// The lists show the colours' names translated in this context; the settings keep them in English.
inline constexpr char NameContext[] = "TitleStyle";

// "Black", "Red", "Blue", "Green", "Gray", "White", in list order.
const QStringList &colorNames();
// The opaque colour a name stands for, matched ignoring letter case.
std::optional<QColor> color(const QString &name);

// The most characters a title has: the panel's field takes no more, and a longer stored one is cut.
inline constexpr int TitleLimit = 23;

// A title as the settings describe it, cut to TitleLimit characters: bold and italic when their texts say "True"
// (any letter case); the size and colour when the settings name one of the lists', else those of `unchanged`.
// The one conversion from settings to a title, for the control panel's titles and the export alike.
TitleLook look(const QString &text, int size, const QString &bold, const QString &italic, const QString &color,
               const TitleLook &unchanged = TitleLook());

} // namespace TitleStyle
