#pragma once
// Reading the update feed and wording the upgrade question: plain text in, plain text out.

#include <QString>
#include <QUrl>

QString startTag(const QString &name); // "<name>"
QString endTag(const QString &name);   // "</name>"

// The text between the first start tag of `name` and the next end tag, unchanged. Tags are found as plain
// text, ignoring letter case; a missing start or end tag gives the empty text.
QString returnValue(const QString &page, const QString &name);

// The four elements of the feed.
struct FeedItems {
    QString version;     // "CurrentVersion"
    QString description; // "Description"
    bool free = false;   // "Free" equals "Yes", ignoring letter case
    QString url;         // "DownloadURLOSX"
};
FeedItems readFeed(const QString &page);

// True when the first three dot-separated fields of `version` read as major, minor and bug; a field
// counts as its leading number (0 without one), a missing field as 0, later fields are ignored.
bool sameVersion(const QString &version, int major, int minor, int bug);

// The upgrade question's main text, for the feed's version and the running short version.
QString upgradeMessage(const QString &version, const QString &runningVersion, bool free);

// The feed's download address when it is an absolute http or https address with a host; otherwise an
// empty QUrl. Anything else could send the browser somewhere the user never meant to go.
QUrl downloadAddress(const QString &text);
