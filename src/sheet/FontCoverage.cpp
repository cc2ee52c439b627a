/*
 * Checks a game's entries against the fonts the sheet's cells are drawn in, and builds the message
 * that refuses them. undrawnCharacter scans each entry's code points, skips those that need no
 * font, and returns the first one the font metrics cannot draw. undrawnEntries runs that over
 * every entry and has described() name the character's script and the font package that covers it.
 * It then assembles a translated sentence chosen by the game's entry source, and adds an install
 * command when any package is known.
 */
#include "sheet/FontCoverage.h"

#include "cards/GameKind.h"
#include "sheet/SheetPainter.h"
#include "text/QuotedText.h"

#include <QCoreApplication>
#include <QFontMetricsF>

#include <algorithm>

namespace {

// Package names offered in the install command; described() picks among them by script.
const QString CoreFonts = QStringLiteral("fonts-noto-core");
const QString EastAsianFonts = QStringLiteral("fonts-noto-cjk");
const QString EmojiFonts = QStringLiteral("fonts-noto-color-emoji");

// The entries named in a message at most; the rest are counted.
constexpr qsizetype NamedAtMost = 8;

// Pairs a script with its display name; the name is only marked for translation here and is
// translated in described().
struct ScriptName {
    QChar::Script script;
    const char *name;
};

// The scripts of the world's written languages, by the names their users know (translated where shown); the fonts of all but the East
// Asian ones are in fonts-noto-core.
constexpr ScriptName ScriptNames[] = {
    {QChar::Script_Latin, QT_TRANSLATE_NOOP("FontCoverage", "Latin")},
    {QChar::Script_Greek, QT_TRANSLATE_NOOP("FontCoverage", "Greek")},
    {QChar::Script_Cyrillic, QT_TRANSLATE_NOOP("FontCoverage", "Cyrillic")},
    {QChar::Script_Armenian, QT_TRANSLATE_NOOP("FontCoverage", "Armenian")},
    {QChar::Script_Hebrew, QT_TRANSLATE_NOOP("FontCoverage", "Hebrew")},
    {QChar::Script_Arabic, QT_TRANSLATE_NOOP("FontCoverage", "Arabic")},
    {QChar::Script_Syriac, QT_TRANSLATE_NOOP("FontCoverage", "Syriac")},
    {QChar::Script_Thaana, QT_TRANSLATE_NOOP("FontCoverage", "Thaana")},
    {QChar::Script_Devanagari, QT_TRANSLATE_NOOP("FontCoverage", "Devanagari")},
    {QChar::Script_Bengali, QT_TRANSLATE_NOOP("FontCoverage", "Bengali")},
    {QChar::Script_Gurmukhi, QT_TRANSLATE_NOOP("FontCoverage", "Gurmukhi")},
    {QChar::Script_Gujarati, QT_TRANSLATE_NOOP("FontCoverage", "Gujarati")},
    {QChar::Script_Oriya, QT_TRANSLATE_NOOP("FontCoverage", "Odia")},
    {QChar::Script_Tamil, QT_TRANSLATE_NOOP("FontCoverage", "Tamil")},
    {QChar::Script_Telugu, QT_TRANSLATE_NOOP("FontCoverage", "Telugu")},
    {QChar::Script_Kannada, QT_TRANSLATE_NOOP("FontCoverage", "Kannada")},
    {QChar::Script_Malayalam, QT_TRANSLATE_NOOP("FontCoverage", "Malayalam")},
    {QChar::Script_Sinhala, QT_TRANSLATE_NOOP("FontCoverage", "Sinhala")},
    {QChar::Script_Thai, QT_TRANSLATE_NOOP("FontCoverage", "Thai")},
    {QChar::Script_Lao, QT_TRANSLATE_NOOP("FontCoverage", "Lao")},
    {QChar::Script_Tibetan, QT_TRANSLATE_NOOP("FontCoverage", "Tibetan")},
    {QChar::Script_Myanmar, QT_TRANSLATE_NOOP("FontCoverage", "Myanmar")},
    {QChar::Script_Georgian, QT_TRANSLATE_NOOP("FontCoverage", "Georgian")},
    {QChar::Script_Hangul, QT_TRANSLATE_NOOP("FontCoverage", "Hangul")},
    {QChar::Script_Ethiopic, QT_TRANSLATE_NOOP("FontCoverage", "Ethiopic")},
    {QChar::Script_Cherokee, QT_TRANSLATE_NOOP("FontCoverage", "Cherokee")},
    {QChar::Script_CanadianAboriginal, QT_TRANSLATE_NOOP("FontCoverage", "Canadian syllabics")},
    {QChar::Script_Khmer, QT_TRANSLATE_NOOP("FontCoverage", "Khmer")},
    {QChar::Script_Mongolian, QT_TRANSLATE_NOOP("FontCoverage", "Mongolian")},
    {QChar::Script_Hiragana, QT_TRANSLATE_NOOP("FontCoverage", "Hiragana")},
    {QChar::Script_Katakana, QT_TRANSLATE_NOOP("FontCoverage", "Katakana")},
    {QChar::Script_Bopomofo, QT_TRANSLATE_NOOP("FontCoverage", "Bopomofo")},
    {QChar::Script_Han, QT_TRANSLATE_NOOP("FontCoverage", "Han")},
    {QChar::Script_Yi, QT_TRANSLATE_NOOP("FontCoverage", "Yi")},
    {QChar::Script_Tifinagh, QT_TRANSLATE_NOOP("FontCoverage", "Tifinagh")},
    {QChar::Script_Nko, QT_TRANSLATE_NOOP("FontCoverage", "N'Ko")},
    {QChar::Script_OlChiki, QT_TRANSLATE_NOOP("FontCoverage", "Ol Chiki")},
    {QChar::Script_Vai, QT_TRANSLATE_NOOP("FontCoverage", "Vai")},
    {QChar::Script_Javanese, QT_TRANSLATE_NOOP("FontCoverage", "Javanese")},
    {QChar::Script_Balinese, QT_TRANSLATE_NOOP("FontCoverage", "Balinese")},
    {QChar::Script_Adlam, QT_TRANSLATE_NOOP("FontCoverage", "Adlam")},
    {QChar::Script_Braille, QT_TRANSLATE_NOOP("FontCoverage", "Braille")},
};

// The scripts whose fonts come from the East Asian package rather than the core one.
bool isEastAsian(QChar::Script script)
{
    return script == QChar::Script_Han || script == QChar::Script_Hiragana || script == QChar::Script_Katakana
        || script == QChar::Script_Hangul || script == QChar::Script_Bopomofo;
}

// The blocks of pictographs that only emoji fonts draw whole.
bool isEmoji(char32_t character)
{
    // A character in these ranges is reported as emoji only when its script is Common or
    // Inherited, since described() checks the script first.
    return (character >= 0x1F000 && character <= 0x1FAFF) || (character >= 0x2600 && character <= 0x27BF)
        || (character >= 0x2B00 && character <= 0x2BFF);
}

// What a character that no font draws is, and which package's fonts draw it; no package for a character of
// private use or none yet assigned.
struct Undrawn {
    QString what;
    QString package;
};

// Chooses by the character's script: an unknown script gets no package, and common or inherited
// characters split into emoji and other symbols. A real script gets its name from ScriptNames or,
// if it is absent there, a generic letter description.
Undrawn described(char32_t character)
{
    // Hex at least four digits wide and upper-cased: 0x41 gives U+0041 and 0x1F600 gives U+1F600.
    const QString code = QStringLiteral("U+%1").arg(uint(character), 4, 16, QLatin1Char('0')).toUpper();
    const QChar::Script script = QChar::script(character);
    if (script == QChar::Script_Unknown)
        return {QCoreApplication::translate("FontCoverage", "the character %1, of private use or not yet assigned")
                    .arg(code),
                {}};
    if (script == QChar::Script_Common || script == QChar::Script_Inherited) {
        if (isEmoji(character))
            return {QCoreApplication::translate("FontCoverage", "emoji"), EmojiFonts};
        return {QCoreApplication::translate("FontCoverage", "the symbol %1").arg(code), CoreFonts};
    }
    // The package is chosen before the name lookup, so a script missing from ScriptNames still
    // points to a package.
    const QString package = isEastAsian(script) ? EastAsianFonts : CoreFonts;
    const auto *known = std::find_if(std::begin(ScriptNames), std::end(ScriptNames),
                                     [&](const ScriptName &name) { return name.script == script; });
    if (known == std::end(ScriptNames))
        return {QCoreApplication::translate("FontCoverage", "the letter %1").arg(code), package};
    // known->name was marked in the same FontCoverage context, so this translate call finds its
    // translation.
    return {QCoreApplication::translate("FontCoverage", known->name), package};
}

// Characters that are drawn as nothing, whatever the font: spaces, and the marks that join, separate, turn or
// vary the letters beside them.
bool needsNoFont(char32_t character)
{
    // Variation selectors in both ranges choose a glyph form and draw nothing themselves, so they
    // are skipped like format and control characters.
    const QChar::Category category = QChar::category(character);
    return QChar::isSpace(character) || category == QChar::Other_Format || category == QChar::Other_Control
        || (character >= 0xFE00 && character <= 0xFE0F) || (character >= 0xE0100 && character <= 0xE01EF);
}

// Whole sentences for each kind of entry: the noun changes the rest of the sentence in other languages.
QString undrawnMessage(EntrySource source)
{
    // Numbers breaks out so that the final return also covers any value outside the enumeration,
    // and the function never ends without returning.
    switch (source) {
    case EntrySource::PictureFolder:
        return QCoreApplication::translate(
            "FontCoverage",
            "No font on this computer draws these picture names, so they would print as nothing: %1. Change them.");
    case EntrySource::WordList:
        return QCoreApplication::translate(
            "FontCoverage",
            "No font on this computer draws these words, so they would print as nothing: %1. Change them.");
    case EntrySource::Numbers:
        break;
    }
    return QCoreApplication::translate(
        "FontCoverage",
        "No font on this computer draws these numbers, so they would print as nothing: %1. Change them.");
}

QString installMessage(EntrySource source)
{
    switch (source) {
    case EntrySource::PictureFolder:
        return QCoreApplication::translate("FontCoverage",
                                           "No font on this computer draws these picture names, so they would print as "
                                           "nothing: %1. Install the font packages named (sudo apt install %2), or "
                                           "change them.");
    case EntrySource::WordList:
        return QCoreApplication::translate("FontCoverage",
                                           "No font on this computer draws these words, so they would print as "
                                           "nothing: %1. Install the font packages named (sudo apt install %2), or "
                                           "change them.");
    case EntrySource::Numbers:
        break;
    }
    return QCoreApplication::translate("FontCoverage",
                                       "No font on this computer draws these numbers, so they would print as nothing: "
                                       "%1. Install the font packages named (sudo apt install %2), or change them.");
}

} // namespace

// U+0000 is a control character, which needsNoFont skips, so a result of 0 can only mean that
// every character is drawn; empty text also gives 0.
char32_t undrawnCharacter(const QString &text)
{
    // The cells' font with the fonts it falls back to, whatever its size.
    const QFontMetricsF metrics(SheetPainter::textFont(12));
    // toUcs4 joins surrogate pairs, so a character beyond the basic plane, such as an emoji, is
    // checked as one code point.
    for (const char32_t character : text.toUcs4())
        if (!needsNoFont(character) && !metrics.inFontUcs4(character))
            return character;
    return 0;
}

// Keeps three tallies: the count of every undrawn entry, descriptions for the first NamedAtMost of
// them, and the distinct packages of all of them.
QString undrawnEntries(const GameSetup &setup)
{
    QStringList named;
    QStringList packages;
    qsizetype count = 0;
    for (const QString &entry : setup.entries) {
        const char32_t character = undrawnCharacter(entry);
        if (character == 0)
            continue;
        const Undrawn undrawn = described(character);
        // Packages are gathered before the limit is checked, so an entry past the eighth still
        // adds its package to the install command.
        if (!undrawn.package.isEmpty() && !packages.contains(undrawn.package))
            packages << undrawn.package;
        // count grows even for entries left unnamed; with 11 undrawn entries, 8 are named and the
        // tail reads "and 3 more".
        if (++count > NamedAtMost)
            continue;
        // A private-use or unassigned character has no package, so its entry is described without
        // the package part.
        named << (undrawn.package.isEmpty()
                      ? QCoreApplication::translate("FontCoverage", "\"%1\" (%2)",
                                                    "an entry (what no font draws in it)")
                            .arg(quotable(entry), undrawn.what)
                      : QCoreApplication::translate("FontCoverage", "\"%1\" (%2, in %3)",
                                                    "an entry (what no font draws in it, in a font package)")
                            .arg(quotable(entry), undrawn.what, undrawn.package));
    }
    // No undrawn entry gives the empty string, which callers take to mean that everything is
    // drawn.
    if (count == 0)
        return {};
    QString entries = named.join(QStringLiteral(", "));
    if (count > NamedAtMost)
        entries = QCoreApplication::translate("FontCoverage", "%1 and %n more", nullptr, int(count - NamedAtMost))
                      .arg(entries);
    // The entry source picks whether the sentence speaks of picture names, words or numbers.
    const EntrySource source = kindOf(setup).entrySource();
    // When every undrawn character is private-use or unassigned, no package helps, so the message
    // only asks for the entries to be changed.
    if (packages.isEmpty())
        return undrawnMessage(source).arg(entries);
    // Sorted so that the install command lists the packages in the same order whatever the order
    // of the entries.
    packages.sort();
    return installMessage(source).arg(entries, packages.join(u' '));
}
