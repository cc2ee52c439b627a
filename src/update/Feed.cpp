/*
 * Pulls the update feed's fields out of a page by plain-text tag search, compares the feed's
 * version with the running one, words the upgrade question and screens the download address.
 * readFeed calls returnValue once per element, and returnValue builds its tags with startTag and
 * endTag; each remaining function takes one field of the result.
 */
#include "update/Feed.h"

#include "text/SettingText.h"

#include <QCoreApplication>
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
    // The end tag is sought only after the start tag. In "<Free>Yes</Free>", s points just past
    // "<Free>" and the text is "Yes"; a repeated element ends at its first end tag.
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
    // Free is true only for exactly "Yes" in some letter case, so surrounding spaces, as in
    // "<Free> Yes </Free>", make it false.
    items.free = !matchName(returnValue(page, QStringLiteral("Free")), {QStringLiteral("Yes")}).isEmpty();
    items.url = returnValue(page, QStringLiteral("DownloadURLOSX"));
    return items;
}

bool sameVersion(const QString &version, int major, int minor, int bug)
{
    const QStringList fields = version.split(QLatin1Char('.'));
    const int running[] = {major, minor, bug};
    for (int i = 0; i < 3; ++i) {
        // A missing field reads as empty, whose leading number is 0, so "2.1" matches 2, 1, 0.
        const QString field = i < fields.size() ? fields[i] : QString();
        if (leadingInteger(field) != running[i])
            return false;
    }
    return true;
}

QString upgradeMessage(const QString &version, const QString &runningVersion, bool free)
{
    const QString message = free
        ? QCoreApplication::translate("UpdateCheck",
                                      "Version %1 is now available. (You are using version %2.) This is a free "
                                      "upgrade. Would you like to automatically download this update (using "
                                      "your web browser)?")
        : QCoreApplication::translate("UpdateCheck",
                                      "Version %1 is now available. (You are using version %2.) This is a paid "
                                      "upgrade. Would you like to automatically download the trial version "
                                      "(using your web browser)?");
    return message.arg(version, runningVersion);
}

QUrl downloadAddress(const QString &text)
{
    const QUrl url(text, QUrl::StrictMode);
    const QString scheme = url.scheme().toLower();
    if (!url.isValid() || (scheme != QLatin1String("http") && scheme != QLatin1String("https")) || url.host().isEmpty())
        return {};
    return url;
}
