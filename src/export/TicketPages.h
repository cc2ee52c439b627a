#pragma once
// Strips of tickets on printed pages: each strip in a box the size of a 75-ball sheet, its six tickets one
// under another, the sheet's first title above them, its second between tickets 3 and 4, the background
// behind, each ticket's number below its left corner, the publisher's address and the game and strip number
// at the foot. One strip a page on portrait paper, or two side by side on landscape paper.

#include "export/GamePages.h"

#include <QRect>

namespace StripPage {

inline constexpr int Width = 575; // as a sheet of 75-ball cards, so a background fills it alike
inline constexpr int Height = 748;
inline constexpr int CellWidth = 60;
inline constexpr int CellHeight = 28;
inline constexpr int TicketWidth = 9 * (CellWidth - 1) + 1; // neighbouring cells share their border
inline constexpr int TicketHeight = 3 * (CellHeight - 1) + 1;
inline constexpr QRect Title1Rect{20, 11, 535, 50};
inline constexpr QRect Title2Rect{20, 361, 535, 50};

// Ticket `ticket`'s cell (0 to 5, 0 to 8, 0 to 2) in the strip's box.
QRect cellRect(int ticket, int column, int row);

} // namespace StripPage

// The pages of a game of strips, `setup.perPage` strips a page, in the sheet's `look`.
std::unique_ptr<PageLayout> ticketPages(const GameSetup &setup, const SheetLook &look);
