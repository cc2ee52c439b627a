// The real message boxes, drawn offscreen: outside text in them is shown as typed, never as markup or a link.

#include "outside/QtOutside.h"

#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <functional>

namespace {

const QString markup = QStringLiteral("<b>Bold</b> <font size=7>huge</font> <a href=\"file:///etc/passwd\">notes</a>");

struct ShownLabel {
    QString text;
    Qt::TextFormat format;
    bool opensLinks;
};

// Runs `show`, which opens a modal box, and reads the box's labels while it is on screen before closing it.
QList<ShownLabel> labelsWhileShown(const std::function<void()> &show)
{
    QList<ShownLabel> labels;
    QTimer reader;
    QObject::connect(&reader, &QTimer::timeout, [&] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box || !box->isVisible())
            return;
        reader.stop();
        for (const QLabel *label : box->findChildren<QLabel *>())
            if (!label->text().isEmpty())
                labels.append({label->text(), label->textFormat(), label->openExternalLinks()});
        box->reject();
    });
    reader.start(20);
    show();
    return labels;
}

} // namespace

class OutsideDialogsTest : public QObject
{
    Q_OBJECT
private slots:
    void outsideTextShownAsTyped_data();
    void outsideTextShownAsTyped();
};

void OutsideDialogsTest::outsideTextShownAsTyped_data()
{
    // clang-format off
    QTest::addColumn<int>("box");
    QTest::newRow("message") << 0;
    QTest::newRow("upgrade question's text") << 1;
    QTest::newRow("upgrade question's explanation") << 2;
    // clang-format on
}

void OutsideDialogsTest::outsideTextShownAsTyped()
{
    QFETCH(int, box);
    QtOutside real;
    const QList<ShownLabel> labels = labelsWhileShown([&] {
        if (box == 0)
            real.message(nullptr, markup);
        else
            real.askUpgrade(nullptr, QStringLiteral("New version available!"),
                            box == 1 ? markup : QStringLiteral("Text"),
                            box == 2 ? markup : QStringLiteral("Explanation"));
    });

    QVERIFY(!labels.isEmpty());
    bool shown = false;
    for (const ShownLabel &label : labels) {
        QVERIFY2(!label.opensLinks, qPrintable(label.text));
        if (label.text == markup) {
            shown = true;
            QCOMPARE(label.format, Qt::PlainText);
        }
    }
    QVERIFY(shown);
}

QTEST_MAIN(OutsideDialogsTest)
#include "outside_dialogs.moc"
