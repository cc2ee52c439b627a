#pragma once

// SIGTERM (logout, shutdown), SIGINT (Ctrl+C in a terminal) and SIGHUP close the control panel, which is
// the program's normal way out, so the preferences are saved as on any other quit.
void quitOnSignals();
