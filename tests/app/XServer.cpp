#include "XServer.h"

#include "support/Patience.h"

#include <QDeadlineTimer>
#include <QRegularExpression>
#include <QTest>

#include <xcb/xcb.h>

#include <cstdlib>

namespace {

bool reachable(const QString &display)
{
    xcb_connection_t *connection = xcb_connect(qPrintable(display), nullptr);
    const bool connected = !xcb_connection_has_error(connection);
    xcb_disconnect(connection);
    return connected;
}

} // namespace

XServer::XServer()
{
    // Another X server ending just then (one of a test running beside this one) may free its display number
    // before its sockets are gone: a display that no client reaches is given up for a new one.
    for (int attempt = 0; attempt < 5 && display.isEmpty(); ++attempt) {
        if (attempt > 0) {
            server.terminate();
            server.waitForFinished(ProcessBound);
        }
        const QString started = start();
        if (!started.isEmpty() && reachable(started))
            display = started;
    }
}

QString XServer::start()
{
    // -displayfd: the server picks a free display and writes its number once it is ready. -noreset: a program
    // started while the one before it is still leaving finds the server, not one starting over.
    server.start(QStringLiteral("Xvfb"),
                 {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-screen"), QStringLiteral("0"),
                  QStringLiteral("1280x1024x24"), QStringLiteral("-nolisten"), QStringLiteral("tcp"),
                  QStringLiteral("-noreset")});
    if (!server.waitForStarted(ProcessBound))
        return QString();
    QByteArray output;
    const QDeadlineTimer deadline(ProcessBound);
    while (!output.contains('\n') && !deadline.hasExpired() && server.waitForReadyRead(int(deadline.remainingTime())))
        output += server.readAllStandardOutput();
    const QString number = QString::fromLatin1(output).trimmed();
    return number.isEmpty() ? QString() : QLatin1Char(':') + number;
}

XServer::~XServer()
{
    server.terminate();
    server.waitForFinished(ProcessBound);
}

QProcessEnvironment XServer::environment() const
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.remove(QStringLiteral("QT_QPA_PLATFORM"));
    env.remove(QStringLiteral("WAYLAND_DISPLAY"));
    env.insert(QStringLiteral("DISPLAY"), display);
    return env;
}

QString XServer::xdotool(const QStringList &arguments) const
{
    QProcess tool;
    tool.setProcessEnvironment(environment());
    tool.start(QStringLiteral("xdotool"), arguments);
    tool.waitForFinished(ProcessBound);
    return QString::fromLocal8Bit(tool.readAllStandardOutput()).trimmed();
}

QStringList XServer::search(const QStringList &criteria) const
{
    return xdotool(QStringList{QStringLiteral("search"), QStringLiteral("--onlyvisible")} + criteria)
        .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

QStringList XServer::waitForWindows(const QString &className, int count) const
{
    QStringList windows;
    // Another process's windows: there is no signal to wait on, only asking again. Fewer than `count` once
    // the time is up are the answer all the same.
    static_cast<void>(QTest::qWaitFor(
        [&] {
            windows = search({QStringLiteral("--class"), className});
            return windows.size() >= count;
        },
        ProcessBound));
    return windows;
}

QString XServer::waitForWindowTitled(const QString &title) const
{
    QStringList windows;
    const auto shown = [&] {
        windows = search({QStringLiteral("--name"), QLatin1Char('^') + title + QLatin1Char('$')});
        return !windows.isEmpty();
    };
    return QTest::qWaitFor(shown, ProcessBound) ? windows.first() : QString();
}

QRect XServer::geometry(const QString &window) const
{
    const QString shell = xdotool({QStringLiteral("getwindowgeometry"), QStringLiteral("--shell"), window});
    auto value = [&shell](const char *key) {
        const QRegularExpression line(QStringLiteral("^%1=(-?\\d+)$").arg(QLatin1String(key)),
                                      QRegularExpression::MultilineOption);
        return line.match(shell).captured(1).toInt();
    };
    return QRect(value("X"), value("Y"), value("WIDTH"), value("HEIGHT"));
}

QString XServer::title(const QString &window) const
{
    return xdotool({QStringLiteral("getwindowname"), window});
}

QImage XServer::grab(const QString &window) const
{
    xcb_connection_t *connection = xcb_connect(qPrintable(display), nullptr);
    QImage image;
    const QSize size = geometry(window).size();
    if (!xcb_connection_has_error(connection) && !size.isEmpty()) {
        const xcb_get_image_cookie_t cookie = xcb_get_image(connection, XCB_IMAGE_FORMAT_Z_PIXMAP, window.toUInt(), 0,
                                                            0, uint16_t(size.width()), uint16_t(size.height()), ~0u);
        xcb_get_image_reply_t *reply = xcb_get_image_reply(connection, cookie, nullptr);
        // The screen is 24 bits deep, held in 32-bit pixels: Qt's RGB32 on this little-endian machine.
        if (reply && xcb_get_image_data_length(reply) == size.width() * size.height() * 4)
            image = QImage(xcb_get_image_data(reply), size.width(), size.height(), QImage::Format_RGB32).copy();
        std::free(reply);
    }
    xcb_disconnect(connection);
    return image;
}
