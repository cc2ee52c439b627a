// Check codes: the exact codes of a fixed secret (a code printed once never changes), how a typed code is read,
// and fresh secrets from the secure source.

#include "cards/CheckCode.h"
#include "cards/GameCode.h"

#include <QSet>
#include <QTest>

namespace {

// Bytes 0 to 31.
QByteArray fixedSecret()
{
    QByteArray secret;
    // The bytes count up from zero, so the secret is the same on every run and the pinned codes
    // below can be compared exactly.
    for (int byte = 0; byte < GameSecretBytes; ++byte)
        secret += char(byte);
    return secret;
}

} // namespace

// Registers CardNumber with Qt's meta-type system so that QTest::addColumn and QFETCH can carry it
// in data rows, as the columns of codesOfAFixedSecret do.
Q_DECLARE_METATYPE(CardNumber)

class CardsCheckCodeTest : public QObject
{
    Q_OBJECT
private slots:
    void codesOfAFixedSecret_data();
    void codesOfAFixedSecret();
    void codesUseTheWholeAlphabet();
    void typedCodes_data();
    void typedCodes();
    void newSecretsAreFresh();
};

// Each row pins the whole printed text: the card number, a space, a middle dot (U+00B7), a space,
// then the check code.
void CardsCheckCodeTest::codesOfAFixedSecret_data()
{
    // clang-format off
    QTest::addColumn<QByteArray>("secret");
    QTest::addColumn<CardNumber>("number");
    QTest::addColumn<QString>("printed");

    // Worked out apart from the program, with Python's hmac over the same steps.
    const QByteArray fixed = fixedSecret();
    QTest::newRow("1-1") << fixed << CardNumber{1, 1} << QStringLiteral("1-1 \u00b7 BK5");
    QTest::newRow("1-2") << fixed << CardNumber{1, 2} << QStringLiteral("1-2 \u00b7 SJ2");
    QTest::newRow("12-3") << fixed << CardNumber{12, 3} << QStringLiteral("12-3 \u00b7 EDR");
    QTest::newRow("12-4") << fixed << CardNumber{12, 4} << QStringLiteral("12-4 \u00b7 TXV");
    QTest::newRow("a strip's sixth ticket") << fixed << CardNumber{1, 6} << QStringLiteral("1-6 \u00b7 ZFS");
    QTest::newRow("9999-1") << fixed << CardNumber{9999, 1} << QStringLiteral("9999-1 \u00b7 FWG");
    QTest::newRow("the last card") << fixed << CardNumber{10000, 4} << QStringLiteral("10000-4 \u00b7 C9W");
    const QByteArray other = QByteArray::fromHex("9f86d081884c7d659a2feaa0c55ad015a3bf4f1b2b0b822cd15d6c15b0f00a08");
    QTest::newRow("another secret, 1-1") << other << CardNumber{1, 1} << QStringLiteral("1-1 \u00b7 3YQ");
    QTest::newRow("another secret, 12-3") << other << CardNumber{12, 3} << QStringLiteral("12-3 \u00b7 JX9");
    // An empty secret prints the bare number with no separator and no code.
    QTest::newRow("a game made before check codes") << QByteArray() << CardNumber{12, 3} << QStringLiteral("12-3");
    // clang-format on
}

// Takes the part after " · " as the expected checkCode. For the empty-secret row, section finds no
// separator and yields an empty string, so checkCode must return empty text there too.
void CardsCheckCodeTest::codesOfAFixedSecret()
{
    QFETCH(QByteArray, secret);
    QFETCH(CardNumber, number);
    QFETCH(QString, printed);
    QCOMPARE(printedCardNumber(secret, number), printed);
    const QString code = printed.section(QStringLiteral(" \u00b7 "), 1);
    QCOMPARE(checkCode(secret, number), code);
}

// Gathers, for each character position, every character seen across 1,000 codes (sheets 1 to 250,
// four cards each). A code mapping that can never produce some character at some position fails
// this test.
void CardsCheckCodeTest::codesUseTheWholeAlphabet()
{
    // Each place of 1,000 codes misses one of the 31 characters but once in 10^12.
    const QByteArray secret = fixedSecret();
    QList<QSet<QChar>> used(CheckCodeLength);
    for (int sheet = 1; sheet <= 250; ++sheet)
        for (int card = 1; card <= 4; ++card) {
            const QString code = checkCode(secret, {sheet, card});
            // The length is checked first, so the place loop below never reads past the end of a
            // short code.
            QCOMPARE(code.size(), CheckCodeLength);
            for (int place = 0; place < CheckCodeLength; ++place)
                used[place].insert(code[place]);
        }
    // Every position's set must equal the whole alphabet, no more and no less.
    const QString alphabet = QString::fromLatin1(GameCodeAlphabet);
    for (const QSet<QChar> &place : used)
        QCOMPARE(place, QSet<QChar>(alphabet.begin(), alphabet.end()));
}

// isCheckCode accepts the code regardless of case, spaces and dashes, and refuses a wrong length
// or any wrong character.
void CardsCheckCodeTest::typedCodes_data()
{
    // clang-format off
    QTest::addColumn<QByteArray>("secret");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("right"); // for card 12-3, whose code is EDR

    const QByteArray fixed = fixedSecret();
    QTest::newRow("as printed") << fixed << "EDR" << true;
    QTest::newRow("lower case") << fixed << "edr" << true;
    QTest::newRow("spaces and a dash") << fixed << " e-D r " << true;
    QTest::newRow("another card's code") << fixed << "TXV" << false;
    QTest::newRow("one character wrong") << fixed << "EDS" << false;
    QTest::newRow("too short") << fixed << "ED" << false;
    QTest::newRow("too long") << fixed << "EDRE" << false;
    QTest::newRow("empty") << fixed << "" << false;
    QTest::newRow("a character of no code") << fixed << "ED_" << false;
    // The card's own number must not pass as its code.
    QTest::newRow("the card's number") << fixed << "12-3" << false;
    // With an empty secret no typed text is accepted, not even the empty text, although such a
    // game prints no code at all.
    QTest::newRow("a game made before check codes") << QByteArray() << "" << false;
    // clang-format on
}

void CardsCheckCodeTest::typedCodes()
{
    QFETCH(QByteArray, secret);
    QFETCH(QString, typed);
    QFETCH(bool, right);
    QCOMPARE(isCheckCode(secret, {12, 3}, typed), right);
}

// Asks for 100 secrets. Each must be GameSecretBytes long, and all 100 must differ from one
// another.
void CardsCheckCodeTest::newSecretsAreFresh()
{
    QSet<QByteArray> secrets;
    for (int i = 0; i < 100; ++i) {
        const QByteArray secret = newGameSecret();
        QCOMPARE(secret.size(), GameSecretBytes);
        secrets.insert(secret);
    }
    QCOMPARE(secrets.size(), 100);
}

// Runs every private slot under a QCoreApplication without a GUI. The .moc include supplies the
// meta-object code that Q_OBJECT needs for a class declared in a .cpp file.
QTEST_GUILESS_MAIN(CardsCheckCodeTest)
#include "cards_check_code.moc"
