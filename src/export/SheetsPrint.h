#pragma once

class QWidget;

// File > "Print Sheets...": asks which sheets of which game, runs the print dialog, and sends the same
// vector pages as the export to the printer (or the dialog's PDF). Cancel at any question or in the print
// dialog prints nothing; a print that fails is told.
void printSheetsFromMenu(QWidget *parent);
