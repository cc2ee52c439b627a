/*
 * The single SheetSettings instance that the windows share for the whole run.
 */
#include "settings/Module1.h"

SheetSettings Module1;
