/*
 * Lists the shipped languages and picks one for a run or a request. Matching walks the wanted
 * languages in order. For each one it tries an exact, case-insensitive code match before a match
 * on the part before the underscore, so the first wanted language that matches either way wins.
 */
#include "language/Languages.h"

const QList<ShippedLanguage> &shippedLanguages()
{
    // Each in its own words: a user who cannot read the current language still finds theirs.
    static const QList<ShippedLanguage> languages = {
        {QStringLiteral("en"), QStringLiteral("English")},
        {QStringLiteral("de"), QStringLiteral("Deutsch")},
        {QStringLiteral("es"), QStringLiteral("Español")},
        {QStringLiteral("fr"), QStringLiteral("Français")},
        {QStringLiteral("it"), QStringLiteral("Italiano")},
        {QStringLiteral("nl"), QStringLiteral("Nederlands")},
        {QStringLiteral("pt_BR"), QStringLiteral("Português (Brasil)")},
    };
    return languages;
}

namespace {

QString firstPart(const QString &code)
{
    // "pt_BR" gives "pt"; a code without an underscore comes back whole.
    return code.section(u'_', 0, 0);
}

} // namespace

QString matchingLanguage(const QStringList &wanted)
{
    QStringList codes;
    for (const ShippedLanguage &shipped : shippedLanguages())
        codes << shipped.code;
    return matchingLanguage(wanted, codes);
}

QString matchingLanguage(const QStringList &wanted, const QStringList &offered)
{
    for (QString language : wanted) {
        // The header form "de-DE" becomes "de_DE", the same form as the codes.
        language = language.trimmed().replace(u'-', u'_');
        for (const QString &code : offered)
            if (language.compare(code, Qt::CaseInsensitive) == 0)
                return code;
        // For example, "pt-PT" finds no exact match, then its part "pt" finds pt_BR, the first
        // offered code whose part is pt.
        const QString part = firstPart(language);
        for (const QString &code : offered)
            if (part.compare(firstPart(code), Qt::CaseInsensitive) == 0)
                return code;
    }
    return {};
}

QString runLanguage(const QString &setting, const QStringList &desktopLanguages)
{
    // Only an exact, case-sensitive shipped code counts; an empty or unknown setting falls through
    // to the desktop's languages.
    for (const ShippedLanguage &shipped : shippedLanguages())
        if (setting == shipped.code)
            return setting;
    const QString desktop = matchingLanguage(desktopLanguages);
    return desktop.isEmpty() ? QStringLiteral("en") : desktop;
}
