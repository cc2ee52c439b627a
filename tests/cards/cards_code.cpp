// Game codes: made from the secure source in the fixed alphabet, and read back from what users type.

#include "cards/GameCode.h"

#include <QSet>
#include <QTest>

class CardsCodeTest : public QObject
{
    Q_OBJECT
private slots:
    void newCodesUseTheWholeAlphabet();
    void typedCodes_data();
    void typedCodes();
};

void CardsCodeTest::newCodesUseTheWholeAlphabet()
{
    QSet<QString> codes;
    QSet<QChar> used;
    // 500 codes of 6 characters give the 3,000 characters that the last check counts on.
    for (int i = 0; i < 500; ++i) {
        const QString code = newGameCode();
        QString error;
        // A fresh code must read back unchanged, so newGameCode already yields the normalised
        // form: six upper-case characters of the alphabet.
        QCOMPARE(readGameCode(code, &error), code);
        codes.insert(code);
        for (const QChar c : code)
            used.insert(c);
    }
    QCOMPARE(codes.size(), 500); // one in 10^9 pairs collides
    QCOMPARE(used.size(), 31);   // 3000 characters miss none of 31 but once in 10^40
}

// Each row gives the typed text, the code readGameCode returns (empty when it refuses), and a
// piece of the error text.
void CardsCodeTest::typedCodes_data()
{
    // clang-format off
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("error"); // a part of the error text; empty when the code is read

    QTest::newRow("as printed") << "ABC234" << "ABC234" << "";
    QTest::newRow("lower case and a dash") << "abc-234" << "ABC234" << "";
    QTest::newRow("spaces and dashes anywhere") << " a-b c--2 34 " << "ABC234" << "";
    // The last letters and the high digits must all be kept and upper-cased.
    QTest::newRow("every digit and letter kept") << "zyx987" << "ZYX987" << "";
    QTest::newRow("too short") << "ABC23" << "" << "a code has 6 characters";
    QTest::newRow("too long") << "ABC2345" << "" << "a code has 6 characters";
    QTest::newRow("empty") << "" << "" << "a code has 6 characters";
    // The error quotes the refused character as typed. Lower-case "l" is quoted as "l", not
    // upper-cased.
    QTest::newRow("letter O") << "ABCO34" << "" << "may not contain \"O\"";
    QTest::newRow("digit 1") << "ABC134" << "" << "may not contain \"1\"";
    QTest::newRow("lower-case l") << "abcl34" << "" << "may not contain \"l\"";
    QTest::newRow("digit 0") << "AB0234" << "" << "may not contain \"0\"";
    QTest::newRow("tab") << "ABC\t234" << "" << "may not contain \"\\t\"";  // shown escaped
    QTest::newRow("underscore") << "ABC_234" << "" << "may not contain \"_\"";
    QTest::newRow("accented letter") << QStringLiteral("\u00c4BC234") << ""
                                     << QStringLiteral("may not contain \"\u00c4\"");
    // Only the start of the message is checked for the full-width letter.
    QTest::newRow("full-width letter") << QStringLiteral("\uff21BC234") << "" << QStringLiteral("may not contain");
    // clang-format on
}

void CardsCodeTest::typedCodes()
{
    QFETCH(QString, typed);
    QFETCH(QString, code);
    QFETCH(QString, error);
    QString why;
    QCOMPARE(readGameCode(typed, &why), code);
    // QVERIFY2 prints the actual error text when the check fails. An expected empty error demands
    // that no error text was set.
    QVERIFY2(error.isEmpty() ? why.isEmpty() : why.contains(error), qPrintable(why));
}

QTEST_GUILESS_MAIN(CardsCodeTest)
#include "cards_code.moc"
