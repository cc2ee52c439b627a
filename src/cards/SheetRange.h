#pragma once

#include "cards/GameSetup.h"

// Sheets first .. first + count - 1 of the game `code` of `setup`.
struct SheetRange {
    SheetRange(const QString &code = {}, int first = 1, int count = 10, const GameSetup &setup = {})
        : code(code), first(first), count(count), setup(setup)
    {}
    QString code;
    int first;
    int count;
    GameSetup setup;
    bool callSheet = true; // the game's call sheet after the sheets, when its kind has one
    QByteArray secret;     // the game's, printing each card's check code beside its number; none prints none
    int last() const { return first + count - 1; }
};
