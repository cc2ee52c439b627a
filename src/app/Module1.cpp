/*
 * Defines the shared SheetSettings and PrefModule objects that other files use.
 */
#include "app/Module1.h"

SheetSettings Module1;
PrefModule prefModule;
