/*
 * Chooses the run's language and installs the program's and Qt's translators for it on the
 * application object. The saved setting is read straight from the preference file, and the choice
 * is kept for currentLanguage().
 */
#include "language/Translations.h"

#include "language/Languages.h"
#include "prefs/PrefModule.h"
#include "prefs/Prefs.h"
#include "settings/ShareFolder.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace {

QString current = QStringLiteral("en");

// A translator on the application object, which deletes it with itself.
void install(const QString &file, const QString &folder)
{
    auto *translator = new QTranslator(QCoreApplication::instance());
    // A file that does not load is deleted rather than installed, so a missing translation leaves
    // the source texts in place.
    if (translator->load(file, folder))
        QCoreApplication::installTranslator(translator);
    else
        delete translator;
}

} // namespace

QString translationsFolder()
{
    return installedShareFolder() + QStringLiteral("/translations");
}

QString savedLanguage()
{
    PrefModule file;
    // An unreadable preference file counts as no setting, which leaves the choice to the desktop.
    if (!file.extractDirectives(preferenceFilePath()))
        return {};
    QString language;
    for (const directiveClass &directive : std::as_const(file.gDirectives))
        if (directive.name == u"language")
            language = directive.text.trimmed(); // the last one, as for every key
    return language;
}

void installRunLanguage()
{
    current = runLanguage(savedLanguage(), QLocale::system().uiLanguages());
    install(QStringLiteral("quillbrook_") + current, translationsFolder());
    // English needs no Qt translation of the standard buttons.
    if (current != u"en")
        install(QStringLiteral("qtbase_") + current, QLibraryInfo::path(QLibraryInfo::TranslationsPath));
}

QString currentLanguage()
{
    return current;
}
