// The start-a-game dialog filled in as a user does: what it offers each kind, what it says of the list and the
// code before OK is allowed, and the sheets it gives back.

#include "start/GameStartDialog.h"

#include "cards/GameKind.h"
#include "game/GameLibrary.h"
#include "support/FakeOutside.h"
#include "support/Files.h"
#include "support/TestEnvironment.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <functional>
#include <memory>
#include <optional>

namespace {

// Lines w1 to wN, newline separated, with no trailing newline.
QString words(int count)
{
    QStringList lines;
    for (int i = 1; i <= count; ++i)
        lines << QStringLiteral("w%1").arg(i);
    return lines.join(u'\n');
}

// The dialog as the test sees it.
struct Shown {
    QDialog *dialog;
    template <typename T>
    T *find(const char *name) const
    {
        // Looks the child up by object name. Qt's findChild gives nullptr when there is none.
        return dialog->findChild<T *>(QLatin1String(name));
    }
    // The OK button of the dialog's button box.
    QPushButton *ok() const { return dialog->findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Ok); }
    // Found by its text, "Free centre". Returns nullptr when no check box has that text.
    QCheckBox *freeCentre() const
    {
        for (QCheckBox *box : dialog->findChildren<QCheckBox *>())
            if (box->text() == QLatin1String("Free centre"))
                return box;
        return nullptr;
    }
    QString said() const
    {
        const QLabel *label = find<QLabel>("said");
        // A hidden label reads as empty, so a message that is not on screen counts as nothing
        // said.
        return label->isVisibleTo(dialog) ? label->text() : QString();
    }
    void choose(const QString &kind) const
    {
        QComboBox *kinds = find<QComboBox>("kind");
        // Selects the kind by its text. A name not in the list gives index -1.
        kinds->setCurrentIndex(kinds->findText(kind));
    }
    static QStringList items(const QComboBox *box)
    {
        QStringList texts;
        for (int i = 0; i < box->count(); ++i)
            texts << box->itemText(i);
        return texts;
    }
};

// Runs the dialog, `fill` working on it once it shows and ending it; the sheets chosen, nothing when cancelled.
std::optional<SheetRange> runDialog(const std::function<void(const Shown &)> &fill)
{
    // askGameStartInDialog blocks in the dialog's own event loop, so this zero-delay timer runs
    // only once that loop is going and the dialog is the active modal widget.
    QTimer::singleShot(0, [&] {
        auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget());
        if (!dialog)
            return; // the test fails on the dialog left open below
        fill(Shown{dialog});
        // If `fill` left the dialog open, it is cancelled so that askGameStartInDialog returns.
        if (dialog->isVisible())
            dialog->reject();
    });
    // Starts with code ABC234. The dialog changes the range in place, so ABC234 comes back when no
    // code is typed.
    SheetRange sheets(QStringLiteral("ABC234"));
    if (!askGameStartInDialog(nullptr, QStringLiteral("Export Sheets"), &sheets))
        return std::nullopt;
    return sheets;
}

} // namespace

class StartDialogTest : public QObject
{
    Q_OBJECT

private slots:
    // A fresh environment for each test, so saved games from one test do not reach the next.
    void init() { environment = std::make_unique<TestEnvironment>(); }
    void cleanup() { environment.reset(); }

    void offersWhatTheKindAllows_data();
    void offersWhatTheKindAllows();
    void wordsTypedStartTheGame();
    void badCodeHoldsOk();
    void listIsLoadedAndSaved();
    void savedGameCodeFillsInItsGame();

private:
    std::unique_ptr<TestEnvironment> environment; // the saved games
};

void StartDialogTest::offersWhatTheKindAllows_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<bool>("wordsShown");
    QTest::addColumn<bool>("folderShown");
    QTest::addColumn<QStringList>("gridSizes");
    QTest::addColumn<bool>("freeShown");
    QTest::addColumn<QStringList>("perPage");
    QTest::addColumn<QString>("perPageChosen");
    QTest::addColumn<bool>("okAllowed");

    // Sizes are offered only for the words and pictures kinds. The two number kinds show no grid.
    const QStringList sizes{"3x3", "4x4", "5x5"};
    QTest::newRow("75 balls") << "Numbers 1-75" << false << false << QStringList() << false
                              << QStringList{"1", "2", "4"} << "4" << true;
    QTest::newRow("90 balls") << "Numbers 1-90 (tickets)" << false << false << QStringList() << false
                              << QStringList{"1", "2"} << "1" << true;
    // Words and pictures start with nothing entered, so OK is held back.
    QTest::newRow("own words") << "Own words" << true << false << sizes << true << QStringList{"1", "2", "4"} << "4"
                               << false;
    QTest::newRow("own pictures") << "Own pictures" << false << true << sizes << true << QStringList{"1", "2", "4"}
                                  << "4" << false;
}

void StartDialogTest::offersWhatTheKindAllows()
{
    QFETCH(QString, kind);
    QFETCH(bool, wordsShown);
    QFETCH(bool, folderShown);
    QFETCH(QStringList, gridSizes);
    QFETCH(bool, freeShown);
    QFETCH(QStringList, perPage);
    QFETCH(QString, perPageChosen);
    QFETCH(bool, okAllowed);
    QStringList kinds;
    bool words = false, folder = false, free = false, ok = false;
    QStringList sizes, pages;
    QString chosen;
    runDialog([&](const Shown &shown) {
        kinds = Shown::items(shown.find<QComboBox>("kind"));
        // Through another kind first: what one offers does not stay for the next.
        shown.choose(kind == QLatin1String("Own words") ? QStringLiteral("Numbers 1-90 (tickets)")
                                                        : QStringLiteral("Own words"));
        shown.choose(kind);
        words = shown.find<QPlainTextEdit>("words")->isVisibleTo(shown.dialog);
        for (QPushButton *button : shown.dialog->findChildren<QPushButton *>())
            if (button->text() == QLatin1String("Choose Folder..."))
                folder = button->isVisibleTo(shown.dialog);
        const QComboBox *grid = shown.find<QComboBox>("gridSize");
        // A hidden grid box gives an empty list, matching the number kinds' rows.
        sizes = grid->isVisibleTo(shown.dialog) ? Shown::items(grid) : QStringList();
        free = shown.freeCentre()->isVisibleTo(shown.dialog);
        pages = Shown::items(shown.find<QComboBox>("perPage"));
        chosen = shown.find<QComboBox>("perPage")->currentText();
        ok = shown.ok()->isEnabled();
    });
    QStringList names;
    // The kinds must be offered in the order gameKinds() gives them, under their names.
    for (const GameKindId id : gameKinds())
        names << gameKind(id).name();
    QCOMPARE(kinds, names);
    QCOMPARE(words, wordsShown);
    QCOMPARE(folder, folderShown);
    QCOMPARE(sizes, gridSizes);
    QCOMPARE(free, freeShown);
    QCOMPARE(pages, perPage);
    QCOMPARE(chosen, perPageChosen);
    QCOMPARE(ok, okAllowed);
}

void StartDialogTest::wordsTypedStartTheGame()
{
    QString tooFew, keptAcrossKinds;
    bool okWithTooFew = true, freeOnEven = true;
    const std::optional<SheetRange> started = runDialog([&](const Shown &shown) {
        shown.choose(QStringLiteral("Own words"));
        auto *box = shown.find<QPlainTextEdit>("words");
        // 23 words, one short of the 24 that 5x5 with a free centre needs.
        box->setPlainText(words(23));
        tooFew = shown.said();
        okWithTooFew = shown.ok()->isEnabled();
        // Going to another kind and back keeps the typed words.
        shown.choose(QStringLiteral("Numbers 1-75"));
        shown.choose(QStringLiteral("Own words"));
        keptAcrossKinds = box->toPlainText();
        box->appendPlainText(QStringLiteral("w24"));
        QComboBox *grid = shown.find<QComboBox>("gridSize");
        // 4x4 has no centre, so the free-centre box is turned off.
        grid->setCurrentIndex(grid->findText(QStringLiteral("4x4")));
        freeOnEven = shown.freeCentre()->isEnabled();
        // This brings the list to 26 words. Index 0 of perPage is "1".
        box->appendPlainText(QStringLiteral("w25\nw26"));
        shown.find<QComboBox>("perPage")->setCurrentIndex(0);
        shown.ok()->click();
    });
    QCOMPARE(tooFew, QStringLiteral("The list has 23 entries, but a 5x5 card with a free centre needs at least 24."));
    QVERIFY(!okWithTooFew);
    QCOMPARE(keptAcrossKinds, words(23));
    QVERIFY(!freeOnEven);
    QVERIFY(started);
    QCOMPARE(started->code, QStringLiteral("ABC234"));
    QCOMPARE(started->setup.kind, GameKindId::Words);
    QCOMPARE(started->setup.gridSize, 4);
    QCOMPARE(started->setup.perPage, 1);
    QCOMPARE(started->setup.entries, words(26).split(u'\n'));
    // Count 10 and first 1 are not set by the test. They are what the dialog gives back.
    QCOMPARE(started->count, 10);
    QCOMPARE(started->first, 1);
}

void StartDialogTest::badCodeHoldsOk()
{
    QString said;
    bool okWithBadCode = true;
    const std::optional<SheetRange> started = runDialog([&](const Shown &shown) {
        // "abi234" is refused as a game code. The message names it and OK is disabled.
        shown.find<QLineEdit>("code")->setText(QStringLiteral("abi234"));
        said = shown.said();
        okWithBadCode = shown.ok()->isEnabled();
        // Small letters and the dash are accepted: "xyz-234" comes back as XYZ234, and the setup
        // stays at its default.
        shown.find<QLineEdit>("code")->setText(QStringLiteral("xyz-234"));
        shown.ok()->click();
    });
    QVERIFY2(said.startsWith(QLatin1String("\"abi234\" is not a game code")), qPrintable(said));
    QVERIFY(!okWithBadCode);
    QVERIFY(started);
    QCOMPARE(started->code, QStringLiteral("XYZ234"));
    QCOMPARE(started->setup, GameSetup());
}

void StartDialogTest::listIsLoadedAndSaved()
{
    QTemporaryDir dir;
    const QString list = dir.filePath(QStringLiteral("list.txt"));
    QFile file(list);
    QVERIFY(file.open(QIODevice::WriteOnly));
    // A comment line and a blank line, which loading drops.
    file.write("# fruit\napple\n\nbanana split\n");
    file.close();
    FakeOutside fake;
    // The test expects one answer per Load click, in this order: first a file that does not exist,
    // then the list.
    fake.openFileAnswers = {dir.filePath(QStringLiteral("missing.txt")), list};
    fake.saveFileAnswer = dir.filePath(QStringLiteral("saved.txt"));
    QString missing, typedAfterMissing, loaded;
    runDialog([&](const Shown &shown) {
        shown.choose(QStringLiteral("Own words"));
        auto *box = shown.find<QPlainTextEdit>("words");
        box->setPlainText(QStringLiteral("typed"));
        shown.find<QPushButton>("load")->click();
        missing = shown.said();
        // A failed load leaves the typed text as it was.
        typedAfterMissing = box->toPlainText();
        shown.find<QPushButton>("load")->click();
        loaded = box->toPlainText();
        box->appendPlainText(QStringLiteral("cherry"));
        shown.find<QPushButton>("save")->click();
    });
    QVERIFY2(missing.contains(QLatin1String("missing.txt")), qPrintable(missing));
    QCOMPARE(typedAfterMissing, QStringLiteral("typed"));
    QCOMPARE(loaded, QStringLiteral("apple\nbanana split"));
    // Saving writes one entry per line, each ending in a newline.
    QCOMPARE(fileBytes(fake.saveFileAnswer), QByteArray("apple\nbanana split\ncherry\n"));
}

void StartDialogTest::savedGameCodeFillsInItsGame()
{
    GameSetup saved;
    saved.kind = GameKindId::Words;
    saved.gridSize = 4;
    saved.freeCentre = false;
    saved.perPage = 2;
    saved.entries = words(20).split(u'\n');
    QString error;
    // Records sheets 1 to 10 of game KKK234 with this setup, so typing the code can find it.
    QVERIFY2(recordPrintedSheets({QStringLiteral("KKK234"), saved, 1, 10}, QDateTime::currentDateTimeUtc(), &error),
             qPrintable(error));
    QString kindShown, wordsShown, gridShown, perPageShown;
    const std::optional<SheetRange> started = runDialog([&](const Shown &shown) {
        // The code is typed in small letters with a dash, yet it still finds the saved game and
        // fills in its kind, words, grid and cards per page.
        shown.find<QLineEdit>("code")->setText(QStringLiteral("kkk-234"));
        kindShown = shown.find<QComboBox>("kind")->currentText();
        wordsShown = shown.find<QPlainTextEdit>("words")->toPlainText();
        gridShown = shown.find<QComboBox>("gridSize")->currentText();
        perPageShown = shown.find<QComboBox>("perPage")->currentText();
        // Only the first sheet is changed. The setup that comes back must equal the saved one.
        shown.find<QSpinBox>("first")->setValue(11);
        shown.ok()->click();
    });
    QCOMPARE(kindShown, QStringLiteral("Own words"));
    QCOMPARE(wordsShown, words(20));
    QCOMPARE(gridShown, QStringLiteral("4x4"));
    QCOMPARE(perPageShown, QStringLiteral("2"));
    QVERIFY(started);
    QCOMPARE(started->code, QStringLiteral("KKK234"));
    QCOMPARE(started->first, 11);
    QCOMPARE(started->setup, saved);
}

QTEST_MAIN(StartDialogTest)
#include "start_dialog.moc"
