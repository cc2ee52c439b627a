#pragma once
// The caller's colours, shared by the board and the checked card so a lit number looks the same in both.

#include <QColor>

namespace GameColours {
inline const QColor lit(0x1f, 0x5f, 0xa8); // a called number
inline const QColor litText(Qt::white);
inline const QColor unlit(0xee, 0xef, 0xf2); // a number not called
inline const QColor unlitText(0x8a, 0x8f, 0x99);
inline const QColor latest(0xe0, 0x6c, 0x10);  // the latest call
inline const QColor winning(0x2e, 0x8b, 0x3a); // a cell of the winning shape
inline const QColor letter(0x33, 0x33, 0x33);
inline const QColor warning(0xb0, 0x20, 0x20); // a game not saved, a card of a sheet never made
} // namespace GameColours
