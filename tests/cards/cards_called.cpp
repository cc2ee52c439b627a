// The called set answers for every call as the calls themselves do, after calls and after undoing them, up to
// the last entry of the longest list a game takes.

#include "cards/CalledSet.h"
#include "cards/EntryList.h"

#include <QTest>

namespace {

QList<int> range(int first, int last)
{
    QList<int> calls;
    for (int call = first; call <= last; ++call)
        calls << call;
    return calls;
}

} // namespace

class CardsCalledTest : public QObject
{
    Q_OBJECT
private slots:
    void answersAsTheCalls_data();
    void answersAsTheCalls();
};

void CardsCalledTest::answersAsTheCalls_data()
{
    QTest::addColumn<int>("callCount");
    QTest::addColumn<QList<int>>("calls");
    QTest::addColumn<int>("undone"); // the last calls taken back, one after another

    QTest::newRow("no calls") << 75 << QList<int>() << 0;
    QTest::newRow("a few of 75, the latest undone") << 75 << QList<int>{12, 1, 75, 40} << 1;
    QTest::newRow("every one of 75, all undone") << 75 << range(1, 75) << 75;
    QTest::newRow("the last entry of the longest list") << EntryCountLimit << QList<int>{3, EntryCountLimit} << 0;
    QTest::newRow("the last entry of the longest list undone")
        << EntryCountLimit << QList<int>{3, EntryCountLimit} << 1;
    QTest::newRow("most of the longest list, the highest called first")
        << EntryCountLimit << QList<int>{EntryCountLimit} + range(2, 900) << 3;
}

void CardsCalledTest::answersAsTheCalls()
{
    QFETCH(int, callCount);
    QFETCH(QList<int>, calls);
    QFETCH(int, undone);

    for (int undo = 0; undo <= undone; ++undo) {
        const QList<int> standing = calls.first(calls.size() - undo);
        const CalledSet called(standing);
        for (int call = -1; call <= callCount + 1; ++call)
            QVERIFY2(called.contains(call) == standing.contains(call),
                     qPrintable(QStringLiteral("call %1 after %2 undone").arg(call).arg(undo)));
    }
}

QTEST_APPLESS_MAIN(CardsCalledTest)
#include "cards_called.moc"
