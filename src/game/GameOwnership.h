#pragma once
// A game has one writer at a time: the Caller that owns it, holding a lock file beside the game's file
// ("ABC234.txt.lock") for as long as it plays the game. Another Caller on the same game only follows the file.
// The lock of a process that is gone is taken over, and so is one that a kill left before it named its process
// (GameLocks.h). A game whose lock cannot be made at all (its folder cannot
// be written) is owned all the same: its saves fail, and say so.

#include <QLockFile>
#include <QString>

class GameOwnership
{
public:
    // Tries to own the game of the file `gamePath`; false when another Caller holds it.
    explicit GameOwnership(const QString &gamePath);
    bool owned() const { return isOwned; }

private:
    QLockFile lock;
    bool isOwned = false;
};

// True when the Caller that owned the game of `gamePath` is gone and left its lock behind: a Caller following
// the game may take it over.
bool ownerGone(const QString &gamePath);
