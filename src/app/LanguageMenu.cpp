/*
 * Builds Help > Language as an exclusive group of checkable items: one for the desktop's language
 * and one per shipped language, each holding its language code as data. Choosing an item stores
 * the code in the settings. The message then says whether the running language stays or changes at
 * the next start.
 */
#include "app/LanguageMenu.h"

#include "language/Languages.h"
#include "language/Translations.h"
#include "outside/Outside.h"
#include "prefs/PrefModule.h"

#include <QActionGroup>
#include <QCoreApplication>
#include <QLocale>
#include <QMenu>

namespace {

QString nameOf(const QString &code)
{
    for (const ShippedLanguage &language : shippedLanguages())
        if (language.code == code)
            return language.nativeName;
    // A code that matches no shipped language gives an empty name.
    return {};
}

} // namespace

void addLanguageMenu(QMenu *help)
{
    QMenu *menu = help->addMenu(QCoreApplication::translate("LanguageMenu", "Language"));
    menu->setObjectName(QStringLiteral("HelpLanguage"));
    auto *choices = new QActionGroup(menu);
    const auto addChoice = [menu, choices](const QString &code, const QString &caption) {
        QAction *item = menu->addAction(caption);
        // The empty code stands for the desktop's language and gets a fixed object-name suffix of
        // its own.
        item->setObjectName(QStringLiteral("HelpLanguage_") + (code.isEmpty() ? QStringLiteral("Desktop") : code));
        item->setCheckable(true);
        item->setData(code);
        choices->addAction(item);
    };
    addChoice({}, QCoreApplication::translate("LanguageMenu", "The Desktop's Language"));
    menu->addSeparator();
    for (const ShippedLanguage &language : shippedLanguages())
        addChoice(language.code, language.nativeName);

    // The settings are read after the menu bar is made: the check mark follows them each time.
    QObject::connect(menu, &QMenu::aboutToShow, menu, [choices] {
        for (QAction *item : choices->actions())
            item->setChecked(item->data().toString() == prefModule.Language);
    });
    QObject::connect(choices, &QActionGroup::triggered, menu, [menu](QAction *item) {
        const QString chosen = item->data().toString();
        // Choosing the language already stored changes nothing and shows no message.
        if (chosen == prefModule.Language)
            return;
        prefModule.Language = chosen;
        // runLanguage resolves the choice against the desktop's languages, and the result is
        // compared with the language running now. For example, choosing the desktop's language
        // when it already matches the running one says the program goes on unchanged.
        const QString next = runLanguage(chosen, QLocale::system().uiLanguages());
        outside().message(
            menu->window(),
            next == currentLanguage()
                ? QCoreApplication::translate("LanguageMenu", "Quillbrook goes on speaking %1.").arg(nameOf(next))
                : QCoreApplication::translate("LanguageMenu", "Quillbrook speaks %1 from its next start.")
                      .arg(nameOf(next)));
    });
}
