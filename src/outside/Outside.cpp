/*
 * Returns the seam a test installed when there is one, otherwise a QtOutside built on first use.
 */
#include "outside/Outside.h"

#include "outside/QtOutside.h"

namespace {
Outside *installed = nullptr;
}

Outside &outside()
{
    static QtOutside real;
    return installed ? *installed : real;
}

void setOutside(Outside *replacement)
{
    installed = replacement;
}
