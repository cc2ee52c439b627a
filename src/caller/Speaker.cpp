#include "caller/Speaker.h"

#include <QTextToSpeech>

#include <algorithm>

namespace {

// The engine speech-dispatcher is reached through: its espeak-ng voices speak every language the program has.
const QString dispatcher = QStringLiteral("speechd");
const QString flite = QStringLiteral("flite");

// Each installed engine, with the locales of its voices when `withLocales` (each engine is started to tell them).
QList<SpeechEngine> installedEngines(bool withLocales)
{
    QList<SpeechEngine> engines;
    for (const QString &name : QTextToSpeech::availableEngines()) {
        if (!withLocales) {
            engines.append({name, {}});
            continue;
        }
        const QTextToSpeech engine(name);
        if (engine.state() != QTextToSpeech::Error)
            engines.append({name, engine.availableLocales()});
    }
    return engines;
}

// The program untranslated ("C" when the system has no locale) speaks English.
bool isEnglish(const QLocale &language)
{
    return language.language() == QLocale::English || language.language() == QLocale::C;
}

} // namespace

SpeechChoice Speaker::choose(const QString &language, const QList<SpeechEngine> &engines)
{
    // flite was the system's default before speech-dispatcher's plug-in came: its English voice stays.
    const bool hasFlite =
        std::any_of(engines.begin(), engines.end(), [](const SpeechEngine &engine) { return engine.name == flite; });
    const SpeechChoice asBefore{hasFlite ? flite : QString(), QLocale(), true};
    const QLocale wanted(language);
    if (isEnglish(wanted))
        return asBefore;
    QList<SpeechEngine> ordered = engines;
    std::stable_partition(ordered.begin(), ordered.end(),
                          [](const SpeechEngine &engine) { return engine.name == dispatcher; });
    const auto sameCountry = [&](const QLocale &locale) {
        return locale.language() == wanted.language() && locale.territory() == wanted.territory();
    };
    const auto sameLanguage = [&](const QLocale &locale) { return locale.language() == wanted.language(); };
    for (const SpeechEngine &engine : ordered) {
        auto found = std::find_if(engine.locales.begin(), engine.locales.end(), sameCountry);
        if (found == engine.locales.end())
            found = std::find_if(engine.locales.begin(), engine.locales.end(), sameLanguage);
        if (found != engine.locales.end())
            return {engine.name, *found, true};
    }
    return {asBefore.engine, QLocale(), false};
}

Speaker::Speaker(const QString &language, const QString &engine, QObject *parent)
    : QObject(parent), english(isEnglish(QLocale(language)))
{
    if (QTextToSpeech::availableEngines().isEmpty()) {
        reason = tr("No speech engine is installed.");
        return;
    }
    const SpeechChoice choice =
        engine.isEmpty() ? choose(language, installedEngines(!english)) : SpeechChoice{engine, QLocale(), true};
    if (!choice.inLanguage)
        languageNote = tr("No voice for %1 is installed: the calls are spoken with the system's voice.")
                           .arg(QLocale(language).nativeLanguageName());
    speech = new QTextToSpeech(choice.engine, this);
    if (speech->state() == QTextToSpeech::Error) {
        reason = tr("The speech engine does not start.");
        return;
    }
    if (!english && choice.inLanguage)
        speech->setLocale(choice.locale);
    if (speech->availableVoices().isEmpty()) {
        reason = tr("No voice is installed.");
        return;
    }
    // Without a sound output the engine fails while speaking, not before.
    connect(speech, &QTextToSpeech::stateChanged, this, [this](QTextToSpeech::State state) {
        if (state != QTextToSpeech::Error || !reason.isEmpty())
            return;
        reason = tr("There is no sound output to speak with.");
        emit becameUnavailable(reason);
    });
}

void Speaker::say(const QString &text)
{
    if (available())
        speech->say(text);
}
