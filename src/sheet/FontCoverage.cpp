#include "sheet/FontCoverage.h"

#include "cards/GameKind.h"
#include "sheet/SheetPainter.h"
#include "text/QuotedText.h"

#include <QFontMetricsF>

#include <algorithm>

namespace {

const QString CoreFonts = QStringLiteral("fonts-noto-core");
const QString EastAsianFonts = QStringLiteral("fonts-noto-cjk");
const QString EmojiFonts = QStringLiteral("fonts-noto-color-emoji");

// The entries named in a message at most; the rest are counted.
constexpr qsizetype NamedAtMost = 8;

struct ScriptName {
    QChar::Script script;
    const char *name;
};

// The scripts of the world's written languages, by the names their users know; the fonts of all but the East
// Asian ones are in fonts-noto-core.
constexpr ScriptName ScriptNames[] = {
    {QChar::Script_Latin, "Latin"},
    {QChar::Script_Greek, "Greek"},
    {QChar::Script_Cyrillic, "Cyrillic"},
    {QChar::Script_Armenian, "Armenian"},
    {QChar::Script_Hebrew, "Hebrew"},
    {QChar::Script_Arabic, "Arabic"},
    {QChar::Script_Syriac, "Syriac"},
    {QChar::Script_Thaana, "Thaana"},
    {QChar::Script_Devanagari, "Devanagari"},
    {QChar::Script_Bengali, "Bengali"},
    {QChar::Script_Gurmukhi, "Gurmukhi"},
    {QChar::Script_Gujarati, "Gujarati"},
    {QChar::Script_Oriya, "Odia"},
    {QChar::Script_Tamil, "Tamil"},
    {QChar::Script_Telugu, "Telugu"},
    {QChar::Script_Kannada, "Kannada"},
    {QChar::Script_Malayalam, "Malayalam"},
    {QChar::Script_Sinhala, "Sinhala"},
    {QChar::Script_Thai, "Thai"},
    {QChar::Script_Lao, "Lao"},
    {QChar::Script_Tibetan, "Tibetan"},
    {QChar::Script_Myanmar, "Myanmar"},
    {QChar::Script_Georgian, "Georgian"},
    {QChar::Script_Hangul, "Hangul"},
    {QChar::Script_Ethiopic, "Ethiopic"},
    {QChar::Script_Cherokee, "Cherokee"},
    {QChar::Script_CanadianAboriginal, "Canadian syllabics"},
    {QChar::Script_Khmer, "Khmer"},
    {QChar::Script_Mongolian, "Mongolian"},
    {QChar::Script_Hiragana, "Hiragana"},
    {QChar::Script_Katakana, "Katakana"},
    {QChar::Script_Bopomofo, "Bopomofo"},
    {QChar::Script_Han, "Han"},
    {QChar::Script_Yi, "Yi"},
    {QChar::Script_Tifinagh, "Tifinagh"},
    {QChar::Script_Nko, "N'Ko"},
    {QChar::Script_OlChiki, "Ol Chiki"},
    {QChar::Script_Vai, "Vai"},
    {QChar::Script_Javanese, "Javanese"},
    {QChar::Script_Balinese, "Balinese"},
    {QChar::Script_Adlam, "Adlam"},
    {QChar::Script_Braille, "Braille"},
};

bool isEastAsian(QChar::Script script)
{
    return script == QChar::Script_Han || script == QChar::Script_Hiragana || script == QChar::Script_Katakana
        || script == QChar::Script_Hangul || script == QChar::Script_Bopomofo;
}

// The blocks of pictographs that only emoji fonts draw whole.
bool isEmoji(char32_t character)
{
    return (character >= 0x1F000 && character <= 0x1FAFF) || (character >= 0x2600 && character <= 0x27BF)
        || (character >= 0x2B00 && character <= 0x2BFF);
}

// What a character that no font draws is, and which package's fonts draw it; no package for a character of
// private use or none yet assigned.
struct Undrawn {
    QString what;
    QString package;
};

Undrawn described(char32_t character)
{
    const QString code = QStringLiteral("U+%1").arg(uint(character), 4, 16, QLatin1Char('0')).toUpper();
    const QChar::Script script = QChar::script(character);
    if (script == QChar::Script_Unknown)
        return {QStringLiteral("the character %1, of private use or not yet assigned").arg(code), {}};
    if (script == QChar::Script_Common || script == QChar::Script_Inherited) {
        if (isEmoji(character))
            return {QStringLiteral("emoji"), EmojiFonts};
        return {QStringLiteral("the symbol %1").arg(code), CoreFonts};
    }
    const QString package = isEastAsian(script) ? EastAsianFonts : CoreFonts;
    const auto *known = std::find_if(std::begin(ScriptNames), std::end(ScriptNames),
                                     [&](const ScriptName &name) { return name.script == script; });
    if (known == std::end(ScriptNames))
        return {QStringLiteral("the letter %1").arg(code), package};
    return {QString::fromLatin1(known->name), package};
}

// Characters that are drawn as nothing, whatever the font: spaces, and the marks that join, separate, turn or
// vary the letters beside them.
bool needsNoFont(char32_t character)
{
    const QChar::Category category = QChar::category(character);
    return QChar::isSpace(character) || category == QChar::Other_Format || category == QChar::Other_Control
        || (character >= 0xFE00 && character <= 0xFE0F) || (character >= 0xE0100 && character <= 0xE01EF);
}

} // namespace

char32_t undrawnCharacter(const QString &text)
{
    // The cells' font with the fonts it falls back to, whatever its size.
    const QFontMetricsF metrics(SheetPainter::textFont(12));
    for (const char32_t character : text.toUcs4())
        if (!needsNoFont(character) && !metrics.inFontUcs4(character))
            return character;
    return 0;
}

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
        if (!undrawn.package.isEmpty() && !packages.contains(undrawn.package))
            packages << undrawn.package;
        if (++count > NamedAtMost)
            continue;
        named << (undrawn.package.isEmpty()
                      ? QStringLiteral("\"%1\" (%2)").arg(quotable(entry), undrawn.what)
                      : QStringLiteral("\"%1\" (%2, in %3)").arg(quotable(entry), undrawn.what, undrawn.package));
    }
    if (count == 0)
        return {};
    QString entries = named.join(QStringLiteral(", "));
    if (count > NamedAtMost)
        entries = QStringLiteral("%1 and %2 more").arg(entries).arg(count - NamedAtMost);
    const GameKind &kind = kindOf(setup);
    const QString noun =
        kind.entrySource() == EntrySource::PictureFolder ? QStringLiteral("picture names") : kind.callNoun(2);
    if (packages.isEmpty())
        return QStringLiteral("No font on this computer draws these %1, so they would print as nothing: %2. "
                              "Change them.")
            .arg(noun, entries);
    packages.sort();
    return QStringLiteral("No font on this computer draws these %1, so they would print as nothing: %2. Install the "
                          "font packages named (sudo apt install %3), or change them.")
        .arg(noun, entries, packages.join(u' '));
}
