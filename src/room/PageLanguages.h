#pragma once
// The languages the players' page is shown in: English, and each of the program's languages that has its
// translation file; a phone gets the one its Accept-Language wants most, else the program's own.

#include "room/PageFiles.h"

#include <QByteArrayView>
#include <QString>
#include <QStringList>

#include <map>
#include <memory>
#include <optional>

class QTranslator;

// Where the languages come from: the program's translations folder (quillbrook_de.qm), the languages it ships
// ("de", "pt_BR") and the one it is in.
struct PageLanguageSetup {
    QString folder;
    QStringList shipped;
    QString program = QStringLiteral("en");
};

class PageLanguages
{
public:
    explicit PageLanguages(const PageLanguageSetup &setup = {});
    PageLanguages(PageLanguages &&) noexcept;
    PageLanguages &operator=(PageLanguages &&) noexcept;
    ~PageLanguages();

    // The language for a phone whose Accept-Language field is `field`: "de", "pt_BR", "en".
    QString choose(QByteArrayView field) const;
    // The page's files that are made for `language` (its texts, and the page itself with its lang); nothing for
    // the others.
    std::optional<PageFile> file(QByteArrayView path, const QString &language);

private:
    // Loaded the first time a phone asks for the language, then kept; null for English.
    const QTranslator *translator(const QString &language);

    QString folder;
    QStringList available; // English first, then each shipped language with its file
    QString program;       // one of them
    std::map<QString, std::unique_ptr<QTranslator>> loaded;
};
