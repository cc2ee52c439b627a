#pragma once

class QWidget;

// File > "Game Report...": asks which saved game (the one printed or played last proposed) and the file, and
// writes the report from the game's saved file.
void gameReportFromMenu(QWidget *parent);
