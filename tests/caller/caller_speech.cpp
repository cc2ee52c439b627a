// The voice the Caller speaks with, chosen from the engines installed and the locales of their voices: plain
// choices, no sound.

#include "caller/Speaker.h"

#include <QTest>

Q_DECLARE_METATYPE(SpeechEngine)
Q_DECLARE_METATYPE(SpeechChoice)

namespace {

// Builds a SpeechEngine called `name` that offers one voice per locale string, kept in the order
// given; for example, engine("flite", {"en_US"}) offers a single en_US voice.
SpeechEngine engine(const char *name, std::initializer_list<const char *> locales)
{
    SpeechEngine offered{QString::fromLatin1(name), {}};
    for (const char *locale : locales)
        offered.locales.append(QLocale(QString::fromLatin1(locale)));
    return offered;
}

// The choice expected when a voice in the asked language was found: that engine, that exact
// locale, and inLanguage set to true.
SpeechChoice with(const char *name, const char *locale)
{
    return {QString::fromLatin1(name), QLocale(QString::fromLatin1(locale)), true};
}

} // namespace

class CallerSpeechTest : public QObject
{
    Q_OBJECT
private slots:
    void voiceChosen_data();
    void voiceChosen();
};

// Each row gives the language asked for, the engines installed and the choice expected. The "C"
// locale is treated like English. When no installed engine speaks the language, flite is still
// chosen with inLanguage false. Without flite, the engine name is empty.
void CallerSpeechTest::voiceChosen_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QList<SpeechEngine>>("engines");
    QTest::addColumn<SpeechChoice>("choice");
    const SpeechEngine flite = engine("flite", {"en_US"});
    const SpeechEngine speechd = engine("speechd", {"en_GB", "de_DE", "fr_BE", "fr_FR", "pt_PT", "pt_BR", "nl_NL"});
    const QList<SpeechEngine> both{flite, speechd};
    // English on flite expects a default QLocale rather than en_US, even though flite offers
    // en_US.
    const SpeechChoice english{QStringLiteral("flite"), QLocale(), true};
    const SpeechChoice fallback{QStringLiteral("flite"), QLocale(), false};
    QTest::newRow("English: flite") << "en" << both << english;
    QTest::newRow("no locale: flite") << "C" << both << english;
    // Without flite, English expects a default-constructed SpeechChoice, with every field at its
    // default.
    QTest::newRow("English without flite: the system's default")
        << "en" << QList<SpeechEngine>{speechd} << SpeechChoice{};
    QTest::newRow("German by speech-dispatcher") << "de" << both << with("speechd", "de_DE");
    QTest::newRow("the language's own country first") << "fr" << both << with("speechd", "fr_FR");
    QTest::newRow("Brazilian Portuguese, not Portugal's") << "pt_BR" << both << with("speechd", "pt_BR");
    QTest::newRow("another country's voice rather than none")
        << "pt_BR" << QList<SpeechEngine>{engine("speechd", {"pt_PT"})} << with("speechd", "pt_PT");
    QTest::newRow("speech-dispatcher before an engine listed first")
        << "nl" << QList<SpeechEngine>{engine("other", {"nl_BE"}), speechd} << with("speechd", "nl_NL");
    QTest::newRow("another engine that speaks it")
        << "it" << QList<SpeechEngine>{flite, engine("other", {"it_IT"}), speechd} << with("other", "it_IT");
    QTest::newRow("no engine speaks it") << "es" << both << fallback;
    QTest::newRow("no engine speaks it, no flite")
        << "es" << QList<SpeechEngine>{speechd} << SpeechChoice{QString(), QLocale(), false};
    QTest::newRow("no engine at all") << "de" << QList<SpeechEngine>{} << SpeechChoice{QString(), QLocale(), false};
}

// The choice is compared one field at a time, so a failing row names the field that differs:
// engine, locale or inLanguage.
void CallerSpeechTest::voiceChosen()
{
    QFETCH(QString, language);
    QFETCH(QList<SpeechEngine>, engines);
    QFETCH(SpeechChoice, choice);
    const SpeechChoice chosen = Speaker::choose(language, engines);
    QCOMPARE(chosen.engine, choice.engine);
    QCOMPARE(chosen.locale, choice.locale);
    QCOMPARE(chosen.inLanguage, choice.inLanguage);
}

QTEST_GUILESS_MAIN(CallerSpeechTest)
#include "caller_speech.moc"
