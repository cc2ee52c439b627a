#pragma once
// Speaks the calls in the program's language when a voice is there. Without a speech engine, a voice or a sound
// output it says why and stays quiet: it never blocks the caller. Without a voice for the language it speaks as
// for English and says why.

#include <QList>
#include <QLocale>
#include <QObject>
#include <QString>

class QTextToSpeech;

// An installed speech engine as QTextToSpeech names it ("speechd", "flite") and the locales its voices speak.
struct SpeechEngine {
    QString name;
    QList<QLocale> locales;
};

// The engine and locale to speak a language with; an empty engine is the system's default with its own voice.
struct SpeechChoice {
    QString engine;
    QLocale locale;
    bool inLanguage = true; // false: no engine speaks the language, the default speaks instead
};

class Speaker : public QObject
{
    Q_OBJECT
public:
    // `language`: the program's, as "en", "de" or "pt_BR". `engine` empty: the one chosen for the language.
    explicit Speaker(const QString &language, const QString &engine = {}, QObject *parent = nullptr);

    // English, or a language no engine offers: flite where installed, else the system's default engine, as it
    // always spoke. Another: speech-dispatcher first (espeak-ng speaks digits in the language), then any engine
    // with a voice for it; the language's own country first ("pt_BR"), then any country's.
    static SpeechChoice choose(const QString &language, const QList<SpeechEngine> &engines);

    bool available() const { return reason.isEmpty(); }
    QString unavailableReason() const { return reason; }
    // What the Caller shows under its switch: why it is quiet, or why it does not speak the program's language.
    QString note() const { return available() ? languageNote : reason; }
    // Whether the calls are spoken for an English ear: the traditional calls are English.
    bool inEnglish() const { return english; }
    void say(const QString &text);

signals:
    void becameUnavailable(const QString &reason);

private:
    QTextToSpeech *speech = nullptr;
    QString reason;
    QString languageNote;
    bool english = true;
};
