#include "XServer.h"

#include <QDeadlineTimer>
#include <QRegularExpression>
#include <QThread>

XServer::XServer()
{
    // -displayfd: the server picks a free display and writes its number once it is ready.
    server.start(QStringLiteral("Xvfb"),
                 {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-screen"), QStringLiteral("0"),
                  QStringLiteral("1280x1024x24"), QStringLiteral("-nolisten"), QStringLiteral("tcp")});
    if (!server.waitForStarted(5000))
        return;
    QByteArray output;
    const QDeadlineTimer deadline(30000); // generous: a loaded machine starts the program slowly
    while (!output.contains('\n') && !deadline.hasExpired() && server.waitForReadyRead(int(deadline.remainingTime())))
        output += server.readAllStandardOutput();
    const QString number = QString::fromLatin1(output).trimmed();
    if (!number.isEmpty())
        display = QLatin1Char(':') + number;
}

XServer::~XServer()
{
    server.terminate();
    server.waitForFinished(5000);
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
    tool.waitForFinished(10000);
    return QString::fromLocal8Bit(tool.readAllStandardOutput()).trimmed();
}

QStringList XServer::waitForWindows(const QString &className, int count) const
{
    const QDeadlineTimer deadline(30000); // generous: a loaded machine starts the program slowly
    QStringList windows;
    while (!deadline.hasExpired()) {
        windows =
            xdotool({QStringLiteral("search"), QStringLiteral("--onlyvisible"), QStringLiteral("--class"), className})
                .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        if (windows.size() >= count)
            break;
        // Polling another process: there is no signal to wait on.
        QThread::msleep(50);
    }
    return windows;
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
