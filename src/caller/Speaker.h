#pragma once
// Speaks the calls when a voice is there. Without a speech engine, a voice or a sound output it says why
// and stays quiet: it never blocks the caller.

#include <QObject>
#include <QString>

class QTextToSpeech;

class Speaker : public QObject
{
    Q_OBJECT
public:
    // `engine` empty: the system's default engine.
    explicit Speaker(const QString &engine, QObject *parent = nullptr);

    bool available() const { return reason.isEmpty(); }
    QString unavailableReason() const { return reason; }
    void say(const QString &text);

signals:
    void becameUnavailable(const QString &reason);

private:
    QTextToSpeech *speech = nullptr;
    QString reason;
};
