// Outside text quoted in a message: control characters shown, never acted on; long text cut in its middle;
// every other letter kept.

#include "text/QuotedText.h"

#include <QTest>

class QuotedTextTest : public QObject
{
    Q_OBJECT

private slots:
    void quotable_data();
    void quotable();
};

void QuotedTextTest::quotable_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("shown");

    // The ellipsis marks where over-long text was cut; the rows below show where it goes.
    const QString ellipsis(QChar(0x2026));
    QTest::newRow("plain") << QStringLiteral("sheets 1.pdf") << QStringLiteral("sheets 1.pdf");
    QTest::newRow("empty") << QString() << QString();
    // A NUL is shown as a backslash and zero. The escapes in the rows that follow show that other
    // C0 controls besides newline, return and tab become a two-digit \x code.
    QTest::newRow("NUL") << QStringLiteral("a\0b") << QStringLiteral("a\\0b");
    QTest::newRow("clear-screen escape") << QStringLiteral("\x1b[2JB12") << QStringLiteral("\\x1b[2JB12");
    QTest::newRow("line breaks and tab") << QStringLiteral("one\ntwo\r\nthree\tfour")
                                         << QStringLiteral("one\\ntwo\\r\\nthree\\tfour");
    QTest::newRow("bell, backspace, DEL") << QStringLiteral("\a\b\x7f") << QStringLiteral("\\x07\\x08\\x7f");
    // A C1 control gets the same \x form as the C0 controls.
    QTest::newRow("C1 escape") << QStringLiteral("\u009b2J") << QStringLiteral("\\x9b2J");
    QTest::newRow("line separator") << QStringLiteral("a\u2028b") << QStringLiteral("a\\u2028b");
    QTest::newRow("right-to-left override")
        << QStringLiteral("evil\u202Efdp.exe") << QStringLiteral("evil\\u202efdp.exe");
    QTest::newRow("isolate") << QStringLiteral("\u2067x\u2069") << QStringLiteral("\\u2067x\\u2069");
    // Right-to-left letters, emoji joiners, flags, skin tones and combining accents pass through
    // unchanged. Only the control code points are escaped.
    QTest::newRow("right-to-left scripts kept") << QStringLiteral("\u05e9\u05dc\u05d5\u05dd \u0639\u0631\u0628\u064a")
                                                << QStringLiteral("\u05e9\u05dc\u05d5\u05dd \u0639\u0631\u0628\u064a");
    QTest::newRow("emoji kept") << QStringLiteral("\U0001F468\u200D\U0001F469\u200D\U0001F467 \U0001F1E9\U0001F1EA "
                                                  "\U0001F44D\U0001F3FD")
                                << QStringLiteral("\U0001F468\u200D\U0001F469\u200D\U0001F467 \U0001F1E9\U0001F1EA "
                                                  "\U0001F44D\U0001F3FD");
    QTest::newRow("accents kept") << QStringLiteral("Cafe\u0301 F\u00eate") << QStringLiteral("Cafe\u0301 F\u00eate");
    // An unpaired surrogate cannot be shown, so it becomes U+FFFD and the rest of the text is
    // kept.
    QTest::newRow("lone surrogate") << QString(QChar(0xd800)) + u'x' << QStringLiteral("\ufffdx");

    // Exactly 200 characters is still under the limit, so nothing is cut.
    const QString twoHundred = QString(199, u'a') + u'z';
    QTest::newRow("200 characters kept whole") << twoHundred << twoHundred;
    const QString longPath = QStringLiteral("/home/") + QString(300, u'd') + QStringLiteral("/sheets.pdf");
    // 6 + 300 + 11 = 317 characters become the first 100, an ellipsis and the last 99, which is
    // 200 in all.
    QTest::newRow("long path keeps both ends") << longPath << longPath.left(100) + ellipsis + longPath.right(99);
    // 150 NULs escape to 300 characters. The head takes 100 characters, which is exactly 50
    // escapes. The tail takes 98 rather than 99, so no escape is split in half.
    QTest::newRow("cut between escapes") << QString(
        150, QChar(0)) << QStringLiteral("\\0").repeated(50) + ellipsis + QStringLiteral("\\0").repeated(49);
    // 99 + 2 + 150 = 251 UTF-16 units. A 100-unit head would end in half of the emoji, so the
    // whole emoji is dropped and the head stops at 99.
    QTest::newRow("cut beside an emoji") << QString(99, u'a') + QStringLiteral("\U0001F600") + QString(150, u'b')
                                         << QString(99, u'a') + ellipsis + QString(99, u'b');
}

void QuotedTextTest::quotable()
{
    QFETCH(QString, text);
    QFETCH(QString, shown);
    QCOMPARE(::quotable(text), shown);
}

QTEST_APPLESS_MAIN(QuotedTextTest)
#include "prefs_quoted_text.moc"
