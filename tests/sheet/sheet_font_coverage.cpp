// Entries no font on this computer draws: found as fontconfig finds them (no font with the character), and
// named with their script and the Debian package whose fonts draw them. Which fonts are installed differs from
// machine to machine: each case stands on what this one has.

#include "sheet/FontCoverage.h"
#include "sheet/SheetPainter.h"

#include <QProcess>
#include <QTest>

namespace {

// Texts that some machines draw and others do not; `PrivateUse` is a private use character that no
// script package is named for.
const QString Hangul = QStringLiteral("\uc548\ub155 \ud558\uc138\uc694");
const QString Thai = QStringLiteral("\u0e2a\u0e27\u0e31\u0e2a\u0e14\u0e35");
const QString Han = QStringLiteral("\u6c49\u5b57");
const QString Devanagari = QStringLiteral("\u0928\u092e\u0938\u094d\u0924\u0947");
const QString Party = QStringLiteral("\U0001F389 party");
const QString PrivateUse = QStringLiteral("\ue000 star");

// Whether fontconfig, which finds the fonts the program draws with, knows a font with each character of `text`
// but its spaces.
bool fontsHaveEvery(const QString &text)
{
    // Asks fc-list once per code point for the families whose charset holds it. The pattern is the
    // code point in hex, so U+E000 becomes ":charset=e000". `toUcs4()` makes a character outside
    // the BMP, such as the one in `Party`, one code point rather than two surrogates. An empty
    // text returns true.
    for (const char32_t character : text.toUcs4()) {
        if (QChar::isSpace(character))
            continue;
        QProcess fcList;
        fcList.start(QStringLiteral("fc-list"),
                     {QStringLiteral(":charset=%1").arg(uint(character), 0, 16), QStringLiteral("family")});
        // A run that fails to start, or does not finish within 30 seconds, counts as the character
        // missing, just as empty output does.
        if (!fcList.waitForFinished(30000) || fcList.readAllStandardOutput().trimmed().isEmpty())
            return false;
    }
    return true;
}

// Sets only the kind and the entries, which is all `undrawnEntries` is given to check here.
GameSetup wordsGame(const QStringList &entries)
{
    GameSetup setup;
    setup.kind = GameKindId::Words;
    setup.entries = entries;
    return setup;
}

} // namespace

class SheetFontCoverageTest : public QObject
{
    Q_OBJECT
private slots:
    void findsWhatNoFontHas_data();
    void findsWhatNoFontHas();
    void invisibleCharactersNeedNoFont();
    void namesEntryScriptAndPackage_data();
    void namesEntryScriptAndPackage();
    void namesAFewAndCountsTheRest();
};

void SheetFontCoverageTest::findsWhatNoFontHas_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("Latin") << "Wally the walrus";
    QTest::newRow("accents") << QStringLiteral("\u00c5ngstr\u00f6m \u00c7\u00e9\u00f1\u00fc \u0174\u0177");
    QTest::newRow("Hebrew") << QStringLiteral("\u05e2\u05de\u05d5\u05d3 12 \u05e9\u05dc 30");
    QTest::newRow("Arabic") << QStringLiteral("\u0645\u0631\u062d\u0628\u0627");
    QTest::newRow("Cyrillic and Greek") << QStringLiteral("\u041c\u043e\u0441\u043a\u0432\u0430 \u03b1\u03b2\u03b3");
    QTest::newRow("Hangul") << Hangul;
    QTest::newRow("Thai") << Thai;
    QTest::newRow("Han") << Han;
    QTest::newRow("Devanagari") << Devanagari;
    QTest::newRow("emoji") << Party;
    QTest::newRow("private use") << PrivateUse;
}

// The check agrees with the fonts installed, character for character.
void SheetFontCoverageTest::findsWhatNoFontHas()
{
    // Checks both directions. `undrawnCharacter` returns 0 exactly when fc-list finds every
    // character. When it does not return 0, the character it returns is in the text and has no
    // font of its own, so it names a real culprit.
    QFETCH(QString, text);
    const char32_t undrawn = undrawnCharacter(text);
    QCOMPARE(undrawn == 0, fontsHaveEvery(text));
    if (undrawn != 0)
        QVERIFY(text.toUcs4().contains(undrawn) && !fontsHaveEvery(QString::fromUcs4(&undrawn, 1)));
}

void SheetFontCoverageTest::invisibleCharactersNeedNoFont()
{
    // A joiner, a variation selector, a right-to-left mark and a no-break space beside letters every font has.
    QCOMPARE(undrawnCharacter(QStringLiteral("a\u200db\ufe0fc\u200fd\u00a0e")), char32_t(0));
    // An empty text has nothing to draw, so nothing is missing.
    QCOMPARE(undrawnCharacter(QString()), char32_t(0));
}

// Each entry is quoted and followed by its script and the package that draws it. The private use
// character gets no package; it is named by its code point and the message only asks for a change.
void SheetFontCoverageTest::namesEntryScriptAndPackage_data()
{
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QString>("named"); // how the entry is named in the message
    QTest::addColumn<QString>("package");
    QTest::newRow("Hangul") << Hangul << "\"" + Hangul + "\" (Hangul, in fonts-noto-cjk)"
                            << "fonts-noto-cjk";
    QTest::newRow("Han") << Han << "\"" + Han + "\" (Han, in fonts-noto-cjk)"
                         << "fonts-noto-cjk";
    QTest::newRow("Thai") << Thai << "\"" + Thai + "\" (Thai, in fonts-noto-core)"
                          << "fonts-noto-core";
    QTest::newRow("Devanagari") << Devanagari << "\"" + Devanagari + "\" (Devanagari, in fonts-noto-core)"
                                << "fonts-noto-core";
    QTest::newRow("emoji") << Party << "\"" + Party + "\" (emoji, in fonts-noto-color-emoji)"
                           << "fonts-noto-color-emoji";
    QTest::newRow("private use") << PrivateUse
                                 << "\"" + PrivateUse + "\" (the character U+E000, of private use or not yet assigned)"
                                 << QString();
}

void SheetFontCoverageTest::namesEntryScriptAndPackage()
{
    QFETCH(QString, entry);
    QFETCH(QString, named);
    QFETCH(QString, package);
    // When a font draws the entry, `undrawnEntries` would name nothing, so the expected message
    // could not hold.
    if (fontsHaveEvery(entry))
        QSKIP("A font on this computer draws it.");
    // The undrawable entry sits between two words every font draws, so the message must name it
    // alone.
    const QString message = undrawnEntries(wordsGame({QStringLiteral("apple"), entry, QStringLiteral("pear")}));
    const QString expected = package.isEmpty()
        ? "No font on this computer draws these words, so they would print as nothing: " + named + ". Change them."
        : "No font on this computer draws these words, so they would print as nothing: " + named
            + ". Install the font packages named (sudo apt install " + package + "), or change them.";
    QCOMPARE(message, expected);
    // With every entry drawable the result is the empty string, which means no problem.
    QCOMPARE(undrawnEntries(wordsGame({QStringLiteral("apple"), QStringLiteral("pear")})), QString());

    GameSetup pictures = wordsGame({entry});
    // In a picture game the entries are picture names, and the message calls them that.
    pictures.kind = GameKindId::Pictures;
    QVERIFY2(undrawnEntries(pictures).startsWith(QLatin1String("No font on this computer draws these picture names")),
             qPrintable(undrawnEntries(pictures)));
}

void SheetFontCoverageTest::namesAFewAndCountsTheRest()
{
    QStringList entries;
    for (int i = 1; i <= 20; ++i)
        entries << QStringLiteral("\ue000 %1").arg(i) << QStringLiteral("fine %1").arg(i);
    const QString message = undrawnEntries(wordsGame(entries));
    QVERIFY2(message.contains(QStringLiteral("\"\ue000 8\"")) && !message.contains(QStringLiteral("\"\ue000 9\""))
                 && message.contains(QLatin1String("and 12 more.")) && !message.contains(QLatin1String("fine")),
             qPrintable(message));
}

QTEST_MAIN(SheetFontCoverageTest)
#include "sheet_font_coverage.moc"
