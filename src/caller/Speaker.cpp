#include "caller/Speaker.h"

#include <QTextToSpeech>

Speaker::Speaker(const QString &engine, QObject *parent) : QObject(parent)
{
    if (QTextToSpeech::availableEngines().isEmpty()) {
        reason = QStringLiteral("No speech engine is installed.");
        return;
    }
    speech = new QTextToSpeech(engine, this);
    if (speech->state() == QTextToSpeech::Error) {
        reason = QStringLiteral("The speech engine does not start.");
        return;
    }
    if (speech->availableVoices().isEmpty()) {
        reason = QStringLiteral("No voice is installed.");
        return;
    }
    // Without a sound output the engine fails while speaking, not before.
    connect(speech, &QTextToSpeech::stateChanged, this, [this](QTextToSpeech::State state) {
        if (state != QTextToSpeech::Error || !reason.isEmpty())
            return;
        reason = QStringLiteral("There is no sound output to speak with.");
        emit becameUnavailable(reason);
    });
}

void Speaker::say(const QString &text)
{
    if (available())
        speech->say(text);
}
