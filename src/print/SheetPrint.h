#pragma once

#include <QImage>

class Window2;

// The sheet window's content with its overlay, as the user sees it: 575 x 748, or twice that when `retina`.
// Null when there is nothing to capture.
QImage captureSheet(Window2 &sheet, bool retina);

// "Print Sheet": settle, bring the sheet to the front, capture it, run the print dialog on a fresh default
// printer, stretch the capture over the printable area, then deal a new sheet once the page is written.
// Cancel changes nothing; a print that fails is told and keeps the numbers.
void printSheet(bool retina);
