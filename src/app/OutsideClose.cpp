/*
 * Turns an X server notice that a window has been destroyed into an ordinary close of its widget.
 * closeWhenDestroyedOutside installs one native event filter per window on the application object,
 * and does nothing when there is none. When the widget is destroyed, the filter is removed and
 * deleted.
 */
#include "app/OutsideClose.h"

#include <QAbstractNativeEventFilter>
#include <QCoreApplication>
#include <QPointer>
#include <QWidget>

#include <xcb/xcb.h>

namespace {

class DestroyWatch : public QAbstractNativeEventFilter
{
public:
    // The native id is read once here; winId() gives the widget a native window if it has none
    // yet.
    explicit DestroyWatch(QWidget *window) : window(window), id(window->winId()) {}

    bool nativeEventFilter(const QByteArray &type, void *message, qintptr *) override
    {
        if (type != "xcb_generic_event_t" || !window)
            return false;
        const auto *event = static_cast<const xcb_generic_event_t *>(message);
        // The top bit of response_type marks an event another client sent, so masking it lets such
        // a destroy notice count as well.
        if ((event->response_type & ~0x80) != XCB_DESTROY_NOTIFY)
            return false;
        if (reinterpret_cast<const xcb_destroy_notify_event_t *>(event)->window != id)
            return false;
        // Queued so the close runs from the event loop after the filter returns; returning false
        // still lets Qt see the event.
        QMetaObject::invokeMethod(window, &QWidget::close, Qt::QueuedConnection);
        return false;
    }

private:
    QPointer<QWidget> window;
    xcb_window_t id;
};

} // namespace

void closeWhenDestroyedOutside(QWidget *window)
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
