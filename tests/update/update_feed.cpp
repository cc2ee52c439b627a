// Reading the feed, comparing versions and wording the upgrade question, without a window.

#include "update/Feed.h"

#include <QTest>

// Data-driven QtTest cases. Each `_data` slot fills a table, and the slot of the same name fetches
// each row and checks it once.
class UpdateFeedTest : public QObject
{
    Q_OBJECT
private slots:
    void tags();
    void returnValue_data();
    void returnValue();
    void freeFlag_data();
    void freeFlag();
    void sameVersion_data();
    void sameVersion();
    void upgradeMessage_data();
    void upgradeMessage();
    void downloadAddress_data();
    void downloadAddress();
};

// A name becomes a tag by adding angle brackets, and for the end tag a slash.
void UpdateFeedTest::tags()
{
    QCOMPARE(startTag(QStringLiteral("Free")), QStringLiteral("<Free>"));
    QCOMPARE(endTag(QStringLiteral("Free")), QStringLiteral("</Free>"));
}

void UpdateFeedTest::returnValue_data()
{
    // clang-format off
    QTest::addColumn<QString>("page");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("value");

    // One page holds an XML prolog, an element with an attribute, a description with CR-LF and
    // trailing spaces, and the version last, so several rows can look up different elements in it.
    const QString feed = QStringLiteral("<?xml version=\"1.0\"?>\n<Updates><Free>Yes</Free><Note a=\"1\">x</Note>"
                                        "<Description>Better\r\n  pictures </Description>"
                                        "<CurrentVersion>1.2.0</CurrentVersion></Updates>");
    QTest::newRow("amid other markup") << feed << "CurrentVersion" << "1.2.0";
    QTest::newRow("any order") << feed << "Free" << "Yes";
    QTest::newRow("text unchanged") << feed << "Description" << "Better\r\n  pictures ";
    // When an element repeats, only its first occurrence is read.
    QTest::newRow("twice: the first counts") << "<Free>No</Free><Free>Yes</Free>" << "Free" << "No";
    QTest::newRow("empty element") << "<Description></Description>" << "Description" << "";
    QTest::newRow("missing element") << feed << "DownloadURLOSX" << "";
    // A start tag needs an end tag after it: a lone start tag, or an end tag found only before it,
    // gives an empty value.
    QTest::newRow("missing end tag") << "<Free>Yes" << "Free" << "";
    QTest::newRow("end tag only before the start") << "</Free><Free>Yes" << "Free" << "";
    // The start tag is matched only as the bare `<Name>`, so one carrying attributes is not found.
    QTest::newRow("start tag with attributes is not one") << "<Free a=\"1\">Yes</Free>" << "Free" << "";
    // The text between the tags comes back raw: entities stay encoded and nested markup stays in
    // place.
    QTest::newRow("no markup decoded") << "<Description>a &amp; <b>b</b></Description>" << "Description"
                                       << "a &amp; <b>b</b>";
    // Tag matching ignores letter case on both tags, while the returned text keeps its own case.
    QTest::newRow("tags in any letter case") << "<free>Yes</FREE>" << "Free" << "Yes";
    QTest::newRow("empty page") << "" << "Free" << "";
    // clang-format on
}

void UpdateFeedTest::returnValue()
{
    QFETCH(QString, page);
    QFETCH(QString, name);
    QFETCH(QString, value);
    QCOMPARE(::returnValue(page, name), value);
}

// Only the exact word yes, in any letter case, marks the upgrade free; an abbreviation, padding or
// empty text counts as paid.
void UpdateFeedTest::freeFlag_data()
{
    // clang-format off
    QTest::addColumn<QString>("free");
    QTest::addColumn<bool>("isFree");
    QTest::newRow("Yes") << "Yes" << true;
    QTest::newRow("yes") << "yes" << true;
    QTest::newRow("YES") << "YES" << true;
    QTest::newRow("Y") << "Y" << false;
    QTest::newRow("empty") << "" << false;
    QTest::newRow("spaces around") << " Yes " << false;
    QTest::newRow("No") << "No" << false;
    // clang-format on
}

void UpdateFeedTest::freeFlag()
{
    QFETCH(QString, free);
    QFETCH(bool, isFree);
    // The flag is read through readFeed on a page holding only the Free element.
    QCOMPARE(readFeed(QStringLiteral("<Free>") + free + QStringLiteral("</Free>")).free, isFree);
}

// Each row compares a feed version string with the three running-version numbers; a missing or
// non-numeric field reads as 0.
void UpdateFeedTest::sameVersion_data()
{
    // clang-format off
    QTest::addColumn<QString>("version");
    QTest::addColumn<int>("major");
    QTest::addColumn<int>("minor");
    QTest::addColumn<int>("bug");
    QTest::addColumn<bool>("same");

    QTest::newRow("all three equal") << "1.1.0" << 1 << 1 << 0 << true;
    QTest::newRow("missing third field reads 0") << "1.1" << 1 << 1 << 0 << true;
    QTest::newRow("fourth field ignored") << "1.1.0.5" << 1 << 1 << 0 << true;
    // The third field 0b2 reads as 0, so a beta suffix still matches 1.1.0.
    QTest::newRow("0b2 reads 0") << "1.1.0b2" << 1 << 1 << 0 << true;
    QTest::newRow("not a number reads 0.0.0") << "latest" << 0 << 0 << 0 << true;
    QTest::newRow("not a number against 1.1.0") << "latest" << 1 << 1 << 0 << false;
    QTest::newRow("empty against 1.1.0") << "" << 1 << 1 << 0 << false;
    // Higher and lower versions both count as different, because the check tests equality, not
    // whether the feed is newer.
    QTest::newRow("higher third") << "1.1.1" << 1 << 1 << 0 << false;
    QTest::newRow("higher major") << "2.0.0" << 1 << 1 << 0 << false;
    QTest::newRow("lower minor") << "1.0.9" << 1 << 1 << 0 << false;
    QTest::newRow("lower third") << "3.4.5" << 3 << 4 << 6 << false;
    // Fields are compared as numbers, so 01.01.00 equals 1.1.0.
    QTest::newRow("leading zeros") << "01.01.00" << 1 << 1 << 0 << true;
    QTest::newRow("each field against its own number") << "4.5.6" << 4 << 5 << 6 << true;
    // Swapping the first two fields must fail, which shows each field is compared with its own
    // argument in major, minor, bug order.
    QTest::newRow("fields not swapped") << "5.4.6" << 4 << 5 << 6 << false;
    // clang-format on
}

void UpdateFeedTest::sameVersion()
{
    QFETCH(QString, version);
    QFETCH(int, major);
    QFETCH(int, minor);
    QFETCH(int, bug);
    QFETCH(bool, same);
    QCOMPARE(::sameVersion(version, major, minor, bug), same);
}

// The question inserts the feed version and the running version as given, and picks the free or
// paid wording from the flag.
void UpdateFeedTest::upgradeMessage_data()
{
    // clang-format off
    QTest::addColumn<QString>("version");
    QTest::addColumn<QString>("running");
    QTest::addColumn<bool>("free");
    QTest::addColumn<QString>("message");

    QTest::newRow("free") << "1.2.0" << "1.1.0" << true
                          << "Version 1.2.0 is now available. (You are using version 1.1.0.) This is a free upgrade. "
                             "Would you like to automatically download this update (using your web browser)?";
    QTest::newRow("paid") << "2.0" << "1.1.0" << false
                          << "Version 2.0 is now available. (You are using version 1.1.0.) This is a paid upgrade. "
                             "Would you like to automatically download the trial version (using your web browser)?";
    // An empty version leaves two spaces where it would sit; no placeholder is put in its place.
    QTest::newRow("empty version") << "" << "1.1.0" << true
                                   << "Version  is now available. (You are using version 1.1.0.) This is a free "
                                      "upgrade. Would you like to automatically download this update (using your "
                                      "web browser)?";
    // Spaces and words around both versions are kept verbatim.
    QTest::newRow("versions inserted unchanged") << " 3.0 beta " << "1.1.0 Intel" << false
                                                 << "Version  3.0 beta  is now available. (You are using version "
                                                    "1.1.0 Intel.) This is a paid upgrade. Would you like to "
                                                    "automatically download the trial version (using your web "
                                                    "browser)?";
    // clang-format on
}

void UpdateFeedTest::upgradeMessage()
{
    QFETCH(QString, version);
    QFETCH(QString, running);
    QFETCH(bool, free);
    QFETCH(QString, message);
    QCOMPARE(::upgradeMessage(version, running, free), message);
}

// Only an http or https address with a valid host and port comes back as a QUrl; anything else
// gives an empty QUrl.
void UpdateFeedTest::downloadAddress_data()
{
    // clang-format off
    QTest::addColumn<QString>("text");
    QTest::addColumn<QUrl>("address");

    const QString https = QStringLiteral("https://downloads.quillbrook.example/quillbrook-1.2.0.tar.gz?from=feed#top");
    QTest::newRow("https") << https << QUrl(https);
    QTest::newRow("http") << "http://downloads.quillbrook.example/q" << QUrl("http://downloads.quillbrook.example/q");
    // The scheme is accepted in any case, and the returned QUrl compares equal to the lower-case
    // form.
    QTest::newRow("scheme in capitals") << "HTTPS://downloads.quillbrook.example/"
                                        << QUrl("https://downloads.quillbrook.example/");
    QTest::newRow("empty") << "" << QUrl();
    // Local files, script schemes and ftp are refused even though QUrl can parse them.
    QTest::newRow("file") << "file:///etc/passwd" << QUrl();
    QTest::newRow("other scheme") << "javascript:alert(1)" << QUrl();
    QTest::newRow("ftp") << "ftp://downloads.quillbrook.example/q" << QUrl();
    QTest::newRow("relative") << "/Downloads/quillbrook.tar.gz" << QUrl();
    // A valid scheme is not enough: an empty host, a host with a space, or a port above 65535 each
    // gives an empty QUrl.
    QTest::newRow("no host") << "http:///quillbrook.tar.gz" << QUrl();
    QTest::newRow("malformed host") << "http://down loads.example/q" << QUrl();
    QTest::newRow("malformed port") << "http://downloads.quillbrook.example:99999999/q" << QUrl();
    // clang-format on
}

void UpdateFeedTest::downloadAddress()
{
    QFETCH(QString, text);
    QFETCH(QUrl, address);
    QCOMPARE(::downloadAddress(text), address);
}

// No application object is created, since these helpers need no event loop.
QTEST_APPLESS_MAIN(UpdateFeedTest)
#include "update_feed.moc"
