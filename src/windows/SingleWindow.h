#pragma once
// Every window of the program exists at most once, and existing() means the same for each: the instance
// that exists now, or nullptr. Closing discards a window (WA_DeleteOnClose) and the next use makes it anew;
// Qt hides a closed window at once and deletes it a moment later, so from its close on it no longer counts.

#include <QPointer>
#include <QWidget>

template <class W>
W *openWindow(const QPointer<W> &current)
{
    return current && current->isVisible() ? current.data() : nullptr;
}

// Brings the open window forward, or makes a new one with `make` and shows it. `created` tells which.
template <class W, class Make>
W &showSingleWindow(QPointer<W> &current, Make make, bool *created = nullptr)
{
    W *window = openWindow(current);
    if (created)
        *created = !window;
    if (!window) {
        window = make();
        window->setAttribute(Qt::WA_DeleteOnClose);
        current = window;
    }
    window->show();
    window->raise();
    window->activateWindow();
    return *window;
}

// A fixed-size window with a title and a close box; `minimise` adds the minimise box.
inline void setFixedWindowFrame(QWidget *window, const QString &title, int width, int height, bool minimise = false)
{
    Qt::WindowFlags flags = Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint;
    if (minimise)
        flags |= Qt::WindowMinimizeButtonHint;
    window->setWindowFlags(flags);
    window->setWindowTitle(title);
    window->setFixedSize(width, height);
}
