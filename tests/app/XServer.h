#pragma once
// A private X screen (Xvfb) for tests that drive the real program, with xdotool to look and type.

#include <QProcess>
#include <QRect>
#include <QStringList>

class XServer
{
public:
    XServer();
    ~XServer();
    bool isRunning() const { return !display.isEmpty(); }
    QString displayName() const { return display; }

    // Runs xdotool on this screen; its standard output, trimmed.
    QString xdotool(const QStringList &arguments) const;
    // The visible windows of `program`'s class, once there are `count` of them (waits up to ten seconds).
    QStringList waitForWindows(const QString &className, int count) const;
    QRect geometry(const QString &window) const;
    QString title(const QString &window) const;
    QProcessEnvironment environment() const;

private:
    QProcess server;
    QString display;
};
