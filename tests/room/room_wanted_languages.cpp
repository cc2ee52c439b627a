// A phone's Accept-Language as the front door reads it: weights, malformed and hostile fields, and the language
// picked among those the program has.

#include "room/AcceptLanguage.h"

#include <QTest>

namespace {

// Builds the expected list from string literals so each row can write its ranges as a brace list;
// an empty brace list gives an empty list, equal to `QList<QByteArray>()`.
QList<QByteArray> list(std::initializer_list<const char *> ranges)
{
    QList<QByteArray> result;
    for (const char *range : ranges)
        result.append(range);
    return result;
}

// The languages `best()` chooses among. "pt_BR" is spelled with an underscore while fields send
// "pt-BR", and the rows expect this shipped spelling back.
const QStringList shipped{QStringLiteral("en"), QStringLiteral("de"), QStringLiteral("fr"), QStringLiteral("pt_BR")};

} // namespace

class RoomAcceptLanguageTest : public QObject
{
    Q_OBJECT
private slots:
    void rangesRead_data();
    void rangesRead();
    void bestOfShipped_data();
    void bestOfShipped();
};

// Expected ranges come back lower-cased and ordered by weight, highest first, with ties kept in
// field order and q=0 dropped. A range with no weight counts as 1: "en;q=0.2, fr;q=0.9, de" gives
// de (1), fr (0.9), en (0.2).
void RoomAcceptLanguageTest::rangesRead_data()
{
    QTest::addColumn<QByteArray>("field");
    QTest::addColumn<QList<QByteArray>>("ranges");
    QTest::newRow("empty") << QByteArray() << QList<QByteArray>();
    QTest::newRow("one") << QByteArray("de") << list({"de"});
    QTest::newRow("as a browser sends it")
        << QByteArray("de-DE,de;q=0.9,en-US;q=0.8,en;q=0.7") << list({"de-de", "de", "en-us", "en"});
    QTest::newRow("weights out of order") << QByteArray("en;q=0.2, fr;q=0.9, de") << list({"de", "fr", "en"});
    QTest::newRow("equal weights keep their order")
        << QByteArray("nl;q=0.5,it;q=0.500,es;q=0.5") << list({"nl", "it", "es"});
    QTest::newRow("spaces and tabs") << QByteArray(" fr ; q=0.4 ,\tde\t") << list({"de", "fr"});
    QTest::newRow("upper case") << QByteArray("PT-BR;Q=1.000") << list({"pt-br"});
    QTest::newRow("q=0 refuses") << QByteArray("de;q=0, fr;q=0.000, it") << list({"it"});
    QTest::newRow("wildcard") << QByteArray("fr, *;q=0.1") << list({"fr", "*"});
    // A weight above 1, with more than three decimals, with no digit before the point, empty or
    // not a number, or a parameter other than q, drops the whole range rather than falling back to
    // weight 1; only "h" stands.
    QTest::newRow("weights that are none")
        << QByteArray("a;q=2, b;q=1.5, c;q=0.1234, d;q=.5, e;q=, f;q=x, g;x=1, h") << list({"h"});
    // Only "it-2" is kept, so inner spaces, empty subtags, a leading digit, an underscore and a
    // first part of thirteen letters each refuse their range.
    QTest::newRow("malformed ranges") << QByteArray("d e, -de, de-, de--at, 1de, de_AT, averylongname, ,,, it-2")
                                      << list({"it-2"});
    QTest::newRow("control characters and bytes above 127")
        << QByteArray("de\x01, fr\xc3\xa9, \x7f, nl") << list({"nl"});
    // An overlong range is dropped whole, not cut short.
    QTest::newRow("a range too long") << QByteArray("de-aaaaaaaa-bbbbbbbb-cccccccc-dddddddd") << QList<QByteArray>();
    // maxRanges "x" ranges, then "de": exactly maxRanges "x" come back and "de" is not among them,
    // so ranges past the cap are ignored and the field is still read.
    QTest::newRow("only the first ranges are read") << QByteArray("x,").repeated(AcceptLanguage::maxRanges) + "de"
                                                    << QList<QByteArray>(AcceptLanguage::maxRanges, QByteArray("x"));
    // Unlike the row above, nothing at all comes back, not even the "de" at the end.
    QTest::newRow("a huge field") << QByteArray(100000, ',') + "de" << QList<QByteArray>();
    QTest::newRow("a huge range") << QByteArray(100000, 'a') << QList<QByteArray>();
}

void RoomAcceptLanguageTest::rangesRead()
{
    QFETCH(QByteArray, field);
    QFETCH(QList<QByteArray>, ranges);
    QCOMPARE(AcceptLanguage::ranges(field), ranges);
}

// `best()` takes the first range, in weight order, that a shipped language matches, including by
// its first subtag: "de-AT" gives "de", and "pt" and "pt-PT" give "pt_BR". Reaching a wildcard
// ends with none, even when a shipped language follows it.
void RoomAcceptLanguageTest::bestOfShipped_data()
{
    QTest::addColumn<QByteArray>("field");
    QTest::addColumn<QString>("best"); // empty: none, the program's own is taken
    QTest::newRow("none asked") << QByteArray() << QString();
    QTest::newRow("exactly") << QByteArray("fr") << "fr";
    QTest::newRow("a country's German") << QByteArray("de-AT") << "de";
    QTest::newRow("Brazilian Portuguese") << QByteArray("pt-BR") << "pt_BR";
    QTest::newRow("Portuguese") << QByteArray("pt") << "pt_BR";
    QTest::newRow("Portugal's Portuguese") << QByteArray("pt-PT") << "pt_BR";
    // "en-GB" weighs 1 against de's 0.5, and it falls back to "en".
    QTest::newRow("English before German") << QByteArray("en-GB,de;q=0.5") << "en";
    QTest::newRow("the first shipped") << QByteArray("ja, zh-Hant;q=0.9, fr;q=0.8, de;q=0.7") << "fr";
    // Weight decides over position: fr at 0.6 wins although de comes first.
    QTest::newRow("the weights decide") << QByteArray("de;q=0.3, fr;q=0.6") << "fr";
    QTest::newRow("refused with q=0") << QByteArray("de;q=0, en;q=0") << QString();
    QTest::newRow("nothing shipped") << QByteArray("ja, ko") << QString();
    QTest::newRow("a wildcard first") << QByteArray("*, de;q=0.5") << QString();
    QTest::newRow("a wildcard after") << QByteArray("ja, *;q=0.5, de;q=0.1") << QString();
    QTest::newRow("garbage") << QByteArray("\xff\xfe;;;q=q,=,de-;") << QString();
}

void RoomAcceptLanguageTest::bestOfShipped()
{
    QFETCH(QByteArray, field);
    QFETCH(QString, best);
    QCOMPARE(AcceptLanguage::best(field, shipped), best);
}

// Runs the slots without a GUI; the moc include supplies the meta-object code for the class
// declared in this file.
QTEST_GUILESS_MAIN(RoomAcceptLanguageTest)
#include "room_wanted_languages.moc"
