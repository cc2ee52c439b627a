// Game > "Edit Patterns...": a pattern made under a name the rules allow, drawn by clicking the grid of its
// card's size, renamed and deleted, and saved to the preference file as the editor closes.

#include "cards/OwnPatterns.h"
#include "patterns/PatternEditor.h"
#include "patterns/PatternGrid.h"
#include "prefs/PrefModule.h"
#include "prefs/Prefs.h"
#include "support/FakeOutside.h"
#include "support/Files.h"
#include "support/TestEnvironment.h"

#include <QDir>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

#include <memory>

// Drives the pattern editor window through a FakeOutside whose fields hold the answers its text,
// integer and confirm prompts get and record the messages, questions and proposed texts it was
// shown. Each test sets those answers, clicks the editor's buttons by object name, and then checks
// the recorded output, the names in the list and prefModule.ownPatterns. init gives each test a
// fresh TestEnvironment and FakeOutside. cleanup deletes any editor still open before dropping
// them. Saving is proven by closing the editor, calling resetSharedState and reloading the
// environment's preference file.
class PatternsEditorTest : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void drawnPatternIsSavedOnClose_data();
    void drawnPatternIsSavedOnClose();
    void renameKeepsNamesApart();
    void deleteAsksFirst();
    void patternOfSavedGameStays();
    void emptyPatternIsRefused();

private:
    // The editor open and shown, so its grid has its size.
    PatternEditor &openEditor();
    void click(const char *button);
    // Clicks the cells marked X on the grid, rows top first.
    void draw(const QStringList &rows);
    QStringList listed();

    std::unique_ptr<TestEnvironment> environment;
    std::unique_ptr<FakeOutside> fake;
};

void PatternsEditorTest::init()
{
    environment = std::make_unique<TestEnvironment>();
    fake = std::make_unique<FakeOutside>();
}

void PatternsEditorTest::cleanup()
{
    // The editor is deleted first, while the fake and environment it may still use are alive.
    if (PatternEditor *editor = PatternEditor::existing())
        delete editor;
    fake.reset();
    environment.reset();
}

PatternEditor &PatternsEditorTest::openEditor()
{
    PatternEditor &editor = PatternEditor::showEditor(nullptr);
    // QVERIFY returns from the function it is written in, which openEditor cannot do because it
    // returns a reference. The lambda takes that return, so a window not exposed within 60000 ms
    // is recorded as a failure.
    [&] { QVERIFY(QTest::qWaitForWindowExposed(&editor, 60000)); }();
    return editor;
}

void PatternsEditorTest::click(const char *button)
{
    // The button is found by its object name, such as "PatternNew".
    auto *found = PatternEditor::existing()->findChild<QPushButton *>(QLatin1String(button));
    // If the button is missing or disabled, the failure is recorded and this helper returns
    // without clicking.
    QVERIFY(found && found->isEnabled());
    found->click();
}

void PatternsEditorTest::draw(const QStringList &rows)
{
    auto *grid = PatternEditor::existing()->findChild<PatternGrid *>(QStringLiteral("PatternGrid"));
    // Column is the x and row the y of cellCentre. For {".X.", "XXX", ".X."} the clicks fall on
    // (1,0), (0,1), (1,1), (2,1) and (1,2).
    for (int row = 0; row < rows.size(); ++row)
        for (int column = 0; column < rows[row].size(); ++column)
            if (rows[row][column] == u'X')
                QTest::mouseClick(grid, Qt::LeftButton, {}, grid->cellCentre(column, row));
}

QStringList PatternsEditorTest::listed()
{
    QStringList names;
    auto *list = PatternEditor::existing()->findChild<QListWidget *>(QStringLiteral("PatternList"));
    // Names come in the list's own row order, so comparisons also check the order.
    for (int row = 0; row < list->count(); ++row)
        names << list->item(row)->text();
    return names;
}

void PatternsEditorTest::drawnPatternIsSavedOnClose_data()
{
    QTest::addColumn<int>("size");
    QTest::addColumn<QStringList>("rows");
    // A T: the whole top row and the middle column below it.
    QTest::newRow("75-ball card") << 5 << QStringList{"XXXXX", "..X..", "..X..", "..X..", "..X.."};
    QTest::newRow("3x3 word card") << 3 << QStringList{".X.", "XXX", ".X."};
}

void PatternsEditorTest::drawnPatternIsSavedOnClose()
{
    QFETCH(int, size);
    QFETCH(QStringList, rows);
    openEditor();
    // A built-in's name is refused and asked again.
    fake->textAnswers = {QStringLiteral("Any line"), QStringLiteral("  My pattern ")};
    // The answer to the size prompt fixes the grid, here 5 or 3 cells a side.
    fake->integerAnswers = {size};
    click("PatternNew");
    // Only the built-in refusal is shown. The spaces around the second name bring no message.
    QCOMPARE(fake->messages.size(), 1);
    QVERIFY2(fake->messages.first().contains(QLatin1String("built-in")), qPrintable(fake->messages.first()));
    QCOMPARE(listed(), QStringList{"My pattern"});

    // A stray click taken back leaves no trace.
    draw({"X"});
    draw({"X"});
    // In both shapes the top-left cell is '.', so after the two clicks above it stays uncovered.
    draw(rows);
    // The expected cells come from readOwnPattern on the preference-file form (quoted name, one
    // space, rows joined by '/'), so the test never spells the bit layout.
    const OwnPattern expected{QStringLiteral("My pattern"), size,
                              readOwnPattern(QStringLiteral("\"x\" ") + rows.join(u'/'))->cells};
    // Clicks already change prefModule before the editor closes.
    QCOMPARE(prefModule.ownPatterns, QList<OwnPattern>{expected});

    PatternEditor::existing()->close();
    // With shared state cleared, what is compared next can only have come from the file written on
    // close.
    resetSharedState();
    QVERIFY(loadPrefsFrom(environment->preferenceFile()).isEmpty());
    QCOMPARE(prefModule.ownPatterns, QList<OwnPattern>{expected});
}

void PatternsEditorTest::renameKeepsNamesApart()
{
    const OwnPattern cross{QStringLiteral("Cross"), 3, 0b010111010};
    const OwnPattern box{QStringLiteral("Box"), 4, 0b1001000000001001};
    prefModule.ownPatterns = {cross, box};
    openEditor();
    // Row 1 is "Box", the second entry.
    PatternEditor::existing()->findChild<QListWidget *>(QStringLiteral("PatternList"))->setCurrentRow(1);
    fake->textAnswers = {QStringLiteral("CROSS"), QStringLiteral("box")};
    click("PatternRename");
    // The first prompt proposes the current name. After "CROSS" is refused, the second prompt
    // proposes that refused text again.
    QCOMPARE(fake->textProposals, (QStringList{"Box", "CROSS"}));
    QCOMPARE(fake->messages.size(), 1); // the other's name, in another letter case
    // Its own name in another letter case is its own.
    QCOMPARE(listed(), (QStringList{"Cross", "box"}));
    // Renaming changes the name only.
    QCOMPARE(prefModule.ownPatterns.at(1).cells, box.cells);
}

void PatternsEditorTest::deleteAsksFirst()
{
    prefModule.ownPatterns = {OwnPattern{QStringLiteral("Cross"), 3, 0b010111010}};
    openEditor();
    // Declining leaves the pattern, and the Delete button stays enabled for the second click.
    fake->confirmAnswer = false;
    click("PatternDelete");
    QCOMPARE(fake->questions.size(), 1);
    QCOMPARE(listed(), QStringList{"Cross"});
    fake->confirmAnswer = true;
    click("PatternDelete");
    QCOMPARE(listed(), QStringList{});
    QVERIFY(prefModule.ownPatterns.isEmpty());
    // With nothing left in the list there is nothing to rename, so the button is disabled.
    auto *rename = PatternEditor::existing()->findChild<QPushButton *>(QStringLiteral("PatternRename"));
    QVERIFY(!rename->isEnabled());
}

void PatternsEditorTest::patternOfSavedGameStays()
{
    // A saved game's file names its pattern: without it the game could not be read.
    const OwnPattern letterT{QStringLiteral("Letter T"), 5, 0b100001111110000100001};
    prefModule.ownPatterns = {letterT};
    const QString games = environment->dataHome() + QStringLiteral("/quillbrook/games");
    QVERIFY(QDir().mkpath(games));
    // The file names the pattern as "letter t", yet it blocks "Letter T": the match ignores letter
    // case.
    QVERIFY(writeFile(games + QStringLiteral("/ABC234.txt"), "#code ABC234\n#pattern letter t\n#calls B5\n"));
    openEditor();
    click("PatternDelete");
    click("PatternRename");
    // Both refusals come before any confirmation or name prompt, as the two checks below show.
    QCOMPARE(fake->messages,
             (QStringList{"The pattern \"Letter T\" cannot be deleted: the saved game ABC234 is played for it.",
                          "The pattern \"Letter T\" cannot be renamed: the saved game ABC234 is played for it."}));
    QVERIFY(fake->questions.isEmpty());
    QVERIFY(fake->textProposals.isEmpty());
    QCOMPARE(prefModule.ownPatterns, QList<OwnPattern>{letterT});
}

void PatternsEditorTest::emptyPatternIsRefused()
{
    PatternEditor &editor = openEditor();
    fake->textAnswers = {QStringLiteral("Nothing yet")};
    fake->integerAnswers = {3};
    click("PatternNew");
    // close() returns false while a pattern has no covered cell, and the editor stays open.
    QVERIFY(editor.close() == false);
    QCOMPARE(fake->messages,
             QStringList{"The pattern \"Nothing yet\" has no cell covered: click the cells that "
                         "must be covered, or delete it."});
    QVERIFY(editor.isVisible());

    // One click at (0,0) covers the top-left cell. That is enough for close() to succeed and save.
    draw({"X"});
    QVERIFY(editor.close());
    resetSharedState();
    QVERIFY(loadPrefsFrom(environment->preferenceFile()).isEmpty());
    const CellSet corner = readOwnPattern(QStringLiteral("\"x\" X../.../..."))->cells;
    QCOMPARE(prefModule.ownPatterns, (QList<OwnPattern>{OwnPattern{QStringLiteral("Nothing yet"), 3, corner}}));
}

QTEST_MAIN(PatternsEditorTest)
#include "patterns_editor.moc"
