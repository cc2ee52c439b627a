#pragma once
// Where everything on a sheet stands, in sheet-window pixels (origin top left, y downward).

#include <QPoint>
#include <QRect>
#include <QSize>

#include <array>

namespace Sheet {

inline constexpr int Width = 575;
inline constexpr int Height = 748;
inline constexpr int CellSize = 50;
inline constexpr int CellPitch = 52;
inline constexpr int FreeSpaceSize = 45;
inline constexpr int CanvasSize = 50;

inline constexpr std::array<QPoint, 4> CardOrigins{QPoint(10, 100), QPoint(308, 100), QPoint(10, 452),
                                                   QPoint(308, 452)};
// Each card's free-space picture sits 3 pixels inside the corner of its hidden centre cell.
inline constexpr std::array<QPoint, 4> CanvasPositions{QPoint(117, 207), QPoint(415, 207), QPoint(117, 559),
                                                       QPoint(415, 559)};
// Off the window until the first refresh places them.
inline constexpr std::array<QPoint, 4> CanvasParking{QPoint(673, 94), QPoint(745, 94), QPoint(673, 174),
                                                     QPoint(745, 174)};

inline constexpr QRect Title1Rect{20, 11, 535, 50};
inline constexpr QRect Title2Rect{20, 365, 535, 50};

inline constexpr QRect cellRect(int card, int row, int column)
{
    return QRect(CardOrigins[card].x() + CellPitch * column, CardOrigins[card].y() + CellPitch * row, CellSize,
                 CellSize);
}

// Text baselines of the letters, numbers and footer (left end of the baseline).
inline constexpr int LetterPixelSize = 30;
inline constexpr int FooterPixelSize = 12;
inline constexpr std::array<std::array<int, 5>, 2> LetterX{{{28, 85, 130, 180, 233}, {323, 380, 426, 476, 529}}};
inline constexpr std::array<int, 2> LetterBaseline{90, 443};
// Column "B" numbers below 10 start 10 pixels further right.
inline constexpr std::array<std::array<int, 5>, 2> NumberX{{{18, 70, 123, 174, 226}, {315, 368, 420, 472, 524}}};
inline constexpr int OneDigitShift = 10;
inline constexpr std::array<std::array<int, 5>, 2> NumberBaseline{
    {{135, 187, 239, 291, 343}, {485, 537, 589, 641, 693}}};
inline constexpr QPoint FooterBaseline{165, 733};

inline constexpr int cardSide(int card)
{
    return card % 2;
} // 0 left, 1 right
inline constexpr int cardLevel(int card)
{
    return card / 2;
} // 0 top, 1 bottom

inline constexpr QPoint numberBaseline(int card, int row, int column, int number)
{
    const int x = NumberX[cardSide(card)][column] + (column == 0 && number < 10 ? OneDigitShift : 0);
    return QPoint(x, NumberBaseline[cardLevel(card)][row]);
}

} // namespace Sheet
