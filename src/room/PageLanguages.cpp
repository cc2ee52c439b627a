/*
 * Builds the list of offered languages once, from the setup and the translation files found on
 * disk. choose picks from that list by the Accept-Language field, falling back to the program's
 * language. file makes the two files that depend on the language: the texts module, and the index
 * page with its lang rewritten. Translators load lazily and stay loaded for the object's life.
 */
#include "room/PageLanguages.h"

#include "room/AcceptLanguage.h"
#include "room/PhoneTexts.h"

#include <QDir>
#include <QTranslator>

namespace {

const QString english = QStringLiteral("en");

QString fileOf(const QString &folder, const QString &language)
{
    return QDir(folder).filePath(QStringLiteral("quillbrook_%1.qm").arg(language));
}

} // namespace

PageLanguages::PageLanguages(const PageLanguageSetup &setup) : folder(setup.folder), available{english}
{
    // English always comes first. A shipped language is kept only when the folder is set and its
    // file exists, so choose can never return a language without a file. Shipped {"en", "de",
    // "fr"} with only the de file gives {"en", "de"}.
    for (const QString &language : setup.shipped)
        if (language != english && !folder.isEmpty() && QFileInfo::exists(fileOf(folder, language)))
            available.append(language);
    // A program language that is not available, such as "fr" above, falls back to "en".
    program = available.contains(setup.program) ? setup.program : english;
}

PageLanguages::PageLanguages(PageLanguages &&) noexcept = default;
PageLanguages &PageLanguages::operator=(PageLanguages &&) noexcept = default;
PageLanguages::~PageLanguages() = default;

QString PageLanguages::choose(QByteArrayView field) const
{
    const QString wanted = AcceptLanguage::best(field, available);
    return wanted.isEmpty() ? program : wanted;
}

std::optional<PageFile> PageLanguages::file(QByteArrayView path, const QString &language)
{
    // A new module is built on every request; only the translator is kept.
    if (path == "/texts.js")
        return PageFile{"text/javascript; charset=utf-8", phoneTextsModule(translator(language))};
    // Only "/texts.js", "/" and "/index.html" come from here; any other path gives nothing.
    std::optional<PageFile> page = path == "/" || path == "/index.html" ? pageFile(path) : std::nullopt;
    if (page)
        page->body.replace("<html lang=\"en\">", "<html lang=\"" + AcceptLanguage::tag(language) + "\">");
    return page;
}

const QTranslator *PageLanguages::translator(const QString &language)
{
    if (language == english || !available.contains(language))
        return nullptr;
    // operator[] makes an empty slot on the first ask. The translator stays in it even when its
    // file fails to load, so each file is tried, and warned about, only once.
    std::unique_ptr<QTranslator> &slot = loaded[language];
    if (!slot) {
        slot = std::make_unique<QTranslator>();
        // A file that does not load leaves the translator empty: the page comes in English.
        if (!slot->load(fileOf(folder, language)))
            qWarning("cannot load the translation %s", qPrintable(fileOf(folder, language)));
    }
    return slot.get();
}
