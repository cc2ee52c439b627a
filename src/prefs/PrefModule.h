#pragma once
// The preference module: the control panel's place, the Retina switch, the hall display's screen and look, the
// players' phones' port, the language, and the directives read from the preference file. Its reader, load and save live beside
// it in prefs/; the sheet's own settings are Module1's.

#include "cards/OwnPatterns.h"
#include "settings/Module1.h"

#include <QList>
#include <QString>

struct directiveClass {
    QString name; // the key, lower-cased by the reader
    QString text; // the value, verbatim
};

struct PrefModule {
    int Window1Top = 0;
    int Window1Left = 0;
    bool RetinaDisplay = false;
    bool TraditionalCalls = false; // the Caller adds the customary call to a 90-ball number
    QString HallScreen;            // the screen the hall display was last shown on, by its name
    QString HallLook;              // the hall display's look: "Dark" or "Light"
    int PhonesPort = 8775;         // the players' phones join on it; at the default, the next free one if taken
    QString Language;              // the language of the next start ("de"); empty for the desktop's
    QList<directiveClass> gDirectives;
    QList<OwnPattern> ownPatterns; // in the order drawn, each under a name of its own

    // Appends the file's directives; false when it cannot be read, with *unreadable saying why when the file is
    // there all the same.
    bool extractDirectives(const QString &file, QString *unreadable = nullptr);
    void loadPrefs(); // once, before the control panel opens; a file that cannot be read is told on standard error
    void savePrefs(); // once, at quit; a save that failed or was made in place is told on standard error
};

extern PrefModule prefModule;
