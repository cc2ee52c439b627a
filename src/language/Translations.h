#pragma once
// Puts a run's language in place: the program's own translation and Qt's for the standard dialogs' buttons.
// Each application object needs its own (the command line's, then the windows' or the export's).

#include <QString>

// The folder of the compiled translations, quillbrook_XX.qm.
QString translationsFolder();

// The language the settings keep ("de"), empty for the desktop's; read from the preference file alone.
QString savedLanguage();

// Installs the translators of the run's language (runLanguage() of the saved setting and the desktop's
// languages) on the application object, which must exist. English needs its plural forms only.
void installRunLanguage();
QString currentLanguage(); // "en" until installRunLanguage()
