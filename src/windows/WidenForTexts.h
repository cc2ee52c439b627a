#pragma once
// The fixed-layout windows are laid out for their English texts. A translation's longer texts get their room by
// widening: when a label, button, check box or list box needs more width for its text than it has, every control
// of the area, and the gaps between them, widen by the one factor the most cramped text needs, so the layout
// keeps its proportions, and the area (a fixed-size window or panel) with them. Texts that fit change nothing.

class QPushButton;
class QWidget;

// `atLeast`: a width the area as a whole needs, such as the menu bar's above it. True when the area widened.
bool widenForTexts(QWidget *area, int atLeast = 0);

// The width a push button needs for its text (and icon): the style's margins around it, without the style's
// smallest width for any button with a text, which no text needs.
int pushButtonTextWidth(const QPushButton *button);
