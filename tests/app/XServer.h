#pragma once
// A private X screen (Xvfb) for tests that drive the real program, with xdotool to look and type.

#include <QImage>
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
    // The visible windows of `program`'s class, once there are `count` of them (or fewer,
    // after ProcessBound).
    QStringList waitForWindows(const QString &className, int count) const;
    // The visible window titled `title` once there is one; empty if none comes within ProcessBound.
    QString waitForWindowTitled(const QString &title) const;
    QRect geometry(const QString &window) const;
    QString title(const QString &window) const;
    // What `window` shows now; null when it cannot be read.
    QImage grab(const QString &window) const;
    QProcessEnvironment environment() const;

private:
    // Starts Xvfb on a free display; its name, or empty when the server did not come up.
    QString start();
    // The visible windows that xdotool's search finds with `criteria`.
    QStringList search(const QStringList &criteria) const;

    QProcess server;
    QString display;
};
