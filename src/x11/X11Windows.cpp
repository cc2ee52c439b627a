/*
 * Works with the X server through the xcb connection Qt already holds. It blanks a window's title
 * properties and watches the native event stream for the destruction of a given window.
 * DestroyWatch is a native event filter that records the window's X id when it is built.
 * closeWhenDestroyedByAnotherClient installs one filter per window, then removes and deletes it
 * when the widget is destroyed. atom interns property names on demand.
 */
#include "x11/X11Windows.h"

#include <QAbstractNativeEventFilter>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QPointer>
#include <QWidget>
#include <QtGui/qguiapplication_platform.h>

#include <xcb/xcb.h>

namespace {

class DestroyWatch : public QAbstractNativeEventFilter
{
public:
    explicit DestroyWatch(QWidget *window) : window(window), id(window->winId()) {}

    bool nativeEventFilter(const QByteArray &type, void *message, qintptr *) override
    {
        if (type != "xcb_generic_event_t" || !window)
            return false;
        const auto *event = static_cast<const xcb_generic_event_t *>(message);
        // The top bit of response_type marks an event sent by another client through SendEvent;
        // masking that bit off lets such a copy count as well.
        if ((event->response_type & ~0x80) != XCB_DESTROY_NOTIFY)
            return false;
        if (reinterpret_cast<const xcb_destroy_notify_event_t *>(event)->window != id)
            return false;
        // The close is queued rather than run inside the filter, so it happens from the event
        // loop. The filter still returns false, so Qt goes on to handle the event as usual.
        QMetaObject::invokeMethod(window, &QWidget::close, Qt::QueuedConnection);
        return false;
    }

private:
    QPointer<QWidget> window;
    xcb_window_t id;
};

xcb_atom_t atom(xcb_connection_t *connection, const char *name)
{
    const xcb_intern_atom_cookie_t cookie = xcb_intern_atom(connection, 0, uint16_t(qstrlen(name)), name);
    xcb_intern_atom_reply_t *reply = xcb_intern_atom_reply(connection, cookie, nullptr);
    // A failed request yields XCB_ATOM_NONE, which the caller checks before using the atom.
    const xcb_atom_t found = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
    free(reply);
    return found;
}

} // namespace

void showEmptyTitle(QWidget *window)
{
    auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    xcb_connection_t *connection =
        x11 && QGuiApplication::platformName() == QLatin1String("xcb") ? x11->connection() : nullptr;
    if (!connection)
        return; // other platforms keep an empty title empty
    const auto id = xcb_window_t(window->winId());
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, id, XCB_ATOM_WM_NAME, XCB_ATOM_STRING, 8, 0, nullptr);
    const xcb_atom_t netName = atom(connection, "_NET_WM_NAME");
    const xcb_atom_t utf8 = atom(connection, "UTF8_STRING");
    if (netName != XCB_ATOM_NONE && utf8 != XCB_ATOM_NONE)
        xcb_change_property(connection, XCB_PROP_MODE_REPLACE, id, netName, utf8, 8, 0, nullptr);
    xcb_flush(connection);
}

void closeWhenDestroyedByAnotherClient(QWidget *window)
{
    if (!QCoreApplication::instance())
        return;
    auto *watch = new DestroyWatch(window);
    QCoreApplication::instance()->installNativeEventFilter(watch);
    QObject::connect(window, &QObject::destroyed, [watch] {
        QCoreApplication::instance()->removeNativeEventFilter(watch);
        delete watch;
    });
}
