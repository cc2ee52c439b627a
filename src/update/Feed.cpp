#include "update/Feed.h"

#include "text/SettingText.h"

#include <QStringList>

QString startTag(const QString &name)
{
    return QLatin1Char('<') + name + QLatin1Char('>');
}

QString endTag(const QString &name)
{
    return QStringLiteral("</") + name + QLatin1Char('>');
}

QString returnValue(const QString &page, const QString &name)
{
    const QString start = startTag(name);
    const qsizetype at = page.indexOf(start, 0, Qt::CaseInsensitive);
    if (at < 0)
        return {};
    const qsizetype s = at + start.size();
    const qsizetype e = page.indexOf(endTag(name), s, Qt::CaseInsensitive);
    if (e < 0)
        return {};
    return page.mid(s, e - s);
}

FeedItems readFeed(const QString &page)
{
    FeedItems items;
    items.version = returnValue(page, QStringLiteral("CurrentVersion"));
    items.description = returnValue(page, QStringLiteral("Description"));
    items.free = !matchName(returnValue(page, QStringLiteral("Free")), {QStringLiteral("Yes")}).isEmpty();
    items.url = returnValue(page, QStringLiteral("DownloadURLOSX"));
    return items;
}

bool sameVersion(const QString &version, int major, int minor, int bug)
{
    const QStringList fields = version.split(QLatin1Char('.'));
    const int running[] = {major, minor, bug};
    for (int i = 0; i < 3; ++i) {
        const QString field = i < fields.size() ? fields[i] : QString();
        if (leadingInteger(field) != running[i])
            return false;
    }
    return true;
}

QString upgradeMessage(const QString &version, const QString &runningVersion, bool free)
{
    QString message = QStringLiteral("Version ") + version + QStringLiteral(" is now available. ");
    message += QStringLiteral("(You are using version ") + runningVersion + QStringLiteral(".) ");
    if (free)
        message += QStringLiteral("This is a free upgrade. ")
            + QStringLiteral("Would you like to automatically download ")
            + QStringLiteral("this update (using your web browser)?");
    else
        message += QStringLiteral("This is a paid upgrade. ")
            + QStringLiteral("Would you like to automatically download ")
            + QStringLiteral("the trial version (using your web browser)?");
    return message;
}

QUrl downloadAddress(const QString &text)
{
    const QUrl url(text, QUrl::StrictMode);
    const QString scheme = url.scheme().toLower();
    if (!url.isValid() || (scheme != QLatin1String("http") && scheme != QLatin1String("https")) || url.host().isEmpty())
        return {};
    return url;
}
