// Which shipped language a desktop or a phone gets.

#include "language/Languages.h"

#include <QTest>

// A data-driven test: each _data function adds rows, and Qt runs the slot of the same name once
// per row, reading that row's columns with QFETCH.
class LanguageChoiceTest : public QObject
{
    Q_OBJECT

private slots:
    void matchingLanguage_data();
    void matchingLanguage();
    void runLanguage_data();
    void runLanguage();
};

// The rows state what matchingLanguage keeps to. A region, in either separator form, falls back to
// its base language, and any Portuguese maps to pt_BR. Letter case and spaces around an entry are
// ignored. The first shipped entry in the list wins. An empty result means no match.
void LanguageChoiceTest::matchingLanguage_data()
{
    QTest::addColumn<QStringList>("wanted");
    QTest::addColumn<QString>("language");

    QTest::newRow("exact") << QStringList{"fr"} << "fr";
    QTest::newRow("region of a shipped language") << QStringList{"de-AT"} << "de";
    QTest::newRow("underscore form") << QStringList{"nl_BE"} << "nl";
    QTest::newRow("Brazilian") << QStringList{"pt-BR"} << "pt_BR";
    QTest::newRow("any Portuguese") << QStringList{"pt-PT"} << "pt_BR";
    QTest::newRow("bare Portuguese") << QStringList{"pt"} << "pt_BR";
    QTest::newRow("letter case") << QStringList{"PT-br"} << "pt_BR";
    QTest::newRow("first wanted that is shipped") << QStringList{"pl", "it", "de"} << "it";
    QTest::newRow("English is shipped") << QStringList{"en-GB", "de"} << "en";
    QTest::newRow("none shipped") << QStringList{"pl", "ja"} << "";
    QTest::newRow("C locale") << QStringList{"C"} << "";
    QTest::newRow("nothing") << QStringList{} << "";
    // The empty entry is passed over, and "  es  " still matches once trimmed.
    QTest::newRow("empty and spaces") << QStringList{"", "  es  "} << "es";
}

void LanguageChoiceTest::matchingLanguage()
{
    QFETCH(QStringList, wanted);
    QFETCH(QString, language);
    QCOMPARE(::matchingLanguage(wanted), language);
}

void LanguageChoiceTest::runLanguage_data()
{
    QTest::addColumn<QString>("setting");
    QTest::addColumn<QStringList>("desktop");
    QTest::addColumn<QString>("language");

    // A shipped setting wins over the desktop. Otherwise the desktop's list decides, and English
    // is the result when nothing matches.
    QTest::newRow("the desktop's") << "" << QStringList{"de-DE", "de"} << "de";
    QTest::newRow("the setting over the desktop") << "fr" << QStringList{"de-DE"} << "fr";
    QTest::newRow("English chosen on a German desktop") << "en" << QStringList{"de"} << "en";
    QTest::newRow("a setting not shipped") << "pl" << QStringList{"it"} << "it";
    // The setting "de-DE" is not taken, although a desktop's "de-AT" matches "de" above; the
    // desktop's "nl" is chosen.
    QTest::newRow("a setting in another form") << "de-DE" << QStringList{"nl"} << "nl";
    QTest::newRow("a desktop not shipped") << "" << QStringList{"ja-JP"} << "en";
}

void LanguageChoiceTest::runLanguage()
{
    QFETCH(QString, setting);
    QFETCH(QStringList, desktop);
    QFETCH(QString, language);
    // The leading :: picks the free function, because the slot has the same name.
    QCOMPARE(::runLanguage(setting, desktop), language);
}

QTEST_GUILESS_MAIN(LanguageChoiceTest)
#include "language_choice.moc"
