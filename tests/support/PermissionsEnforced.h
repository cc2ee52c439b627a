#pragma once
// File and folder permissions bind this thread even when it runs as root, for as long as this lives: the
// capabilities that override them are taken out of the effective set (and put back afterwards).

#include <cstdint>

class PermissionsEnforced
{
public:
    PermissionsEnforced();
    ~PermissionsEnforced();

    // For a child process about to run a program: that program never holds those capabilities.
    static void forProgramsStartedHere();

private:
    uint32_t previousEffective = 0;
    bool changed = false;
};
