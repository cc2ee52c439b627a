/*
 * Edits the user's own patterns in place in prefModule's list, so each row of the list widget is
 * the index of its pattern there. Each handler changes that list, rebuilds the widget with
 * fillList and emits patternsChanged. Renaming and deleting are refused while a saved game names
 * the pattern. Drawing goes from the grid's cellsChanged straight into the selected pattern. done
 * refuses to close while any pattern has no cell covered, and otherwise writes the preference file
 * before closing.
 */
#include "patterns/PatternEditor.h"

#include "game/GameLibrary.h"
#include "outside/Outside.h"
#include "patterns/PatternGrid.h"
#include "prefs/PrefModule.h"
#include "prefs/Prefs.h"
#include "text/QuotedText.h"
#include "windows/SingleWindow.h"

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

// The one open editor for existing and showEditor; the QPointer turns null once the dialog is
// deleted.
QPointer<PatternEditor> PatternEditor::current;

namespace {

// Every edit goes straight into this list, which is why fillList must rebuild the widget after
// each change to keep its rows matching the list's indices.
QList<OwnPattern> &ownPatterns()
{
    return prefModule.ownPatterns;
}

QPushButton *button(const char *name, const QString &text)
{
    auto *made = new QPushButton(text);
    made->setObjectName(QLatin1String(name));
    // Without this, a button that takes the focus would become the dialog's default and be pressed
    // by Return.
    made->setAutoDefault(false);
    return made;
}

// The first saved game played for the own pattern `name` or won with it; empty when none is. Its file names
// the pattern, so the pattern must stay for the game to be read.
QString gameUsing(const QString &name)
{
    QString ignored;
    // Load errors go into `ignored`. A game counts when it loaded and is played for the pattern,
    // or when any winner won with it, whatever the game's load state. Names are compared without
    // case, so "Cross" matches "cross".
    for (const SavedGame &saved : savedGames(&ignored)) {
        const Game &game = saved.game;
        bool uses = saved.state == GameLoad::Loaded && game.pattern.compare(name, Qt::CaseInsensitive) == 0;
        for (const Winner &winner : game.winners)
            uses = uses || winner.pattern.compare(name, Qt::CaseInsensitive) == 0;
        if (uses)
            return game.code;
    }
    return {};
}

enum class Change { Rename, Delete };

// False, having told the user, when a saved game needs the pattern `name` as it is.
bool mayChange(QWidget *parent, const QString &name, Change change)
{
    // The first using game's code goes into the message, so the user knows which saved game holds
    // the pattern.
    const QString code = gameUsing(name);
    if (code.isEmpty())
        return true;
    const QString message = change == Change::Rename
        ? QCoreApplication::translate("PatternEditor",
                                      "The pattern \"%1\" cannot be renamed: the saved game %2 is played for it.")
        : QCoreApplication::translate("PatternEditor",
                                      "The pattern \"%1\" cannot be deleted: the saved game %2 is played for it.");
    outside().message(parent, message.arg(quotable(name), code));
    return false;
}

} // namespace

PatternEditor::PatternEditor(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("PatternEditor"));
    setWindowTitle(tr("Own Patterns"));

    list = new QListWidget;
    list->setObjectName(QStringLiteral("PatternList"));
    QPushButton *newButton = button("PatternNew", tr("New..."));
    renameButton = button("PatternRename", tr("Rename..."));
    deleteButton = button("PatternDelete", tr("Delete"));
    grid = new PatternGrid;
    grid->setObjectName(QStringLiteral("PatternGrid"));
    sizeLabel = new QLabel;
    sizeLabel->setObjectName(QStringLiteral("PatternSize"));
    sizeLabel->setTextFormat(Qt::PlainText);
    sizeLabel->setWordWrap(true);
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Close);

    auto *listButtons = new QHBoxLayout;
    listButtons->addWidget(newButton);
    listButtons->addWidget(renameButton);
    listButtons->addWidget(deleteButton);
    auto *left = new QVBoxLayout;
    left->addWidget(list);
    left->addLayout(listButtons);
    auto *right = new QVBoxLayout;
    right->addWidget(grid, 1);
    right->addWidget(sizeLabel);
    auto *columns = new QHBoxLayout;
    columns->addLayout(left);
    columns->addLayout(right, 1);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(columns);
    layout->addWidget(buttons);

    connect(newButton, &QPushButton::clicked, this, &PatternEditor::newPattern);
    connect(renameButton, &QPushButton::clicked, this, &PatternEditor::renamePattern);
    connect(deleteButton, &QPushButton::clicked, this, &PatternEditor::deletePattern);
    connect(list, &QListWidget::currentRowChanged, this, &PatternEditor::showSelected);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // Each click on the grid is stored into the selected pattern at once. With no row selected the
    // cells are dropped.
    connect(grid, &PatternGrid::cellsChanged, this, [this](CellSet cells) {
        if (selected() >= 0) {
            ownPatterns()[selected()].cells = cells;
            emit patternsChanged();
        }
    });
    // Selects the first pattern, or nothing when there are none, because min(0, -1) is -1.
    fillList(0);
    resize(560, 360);
}

PatternEditor *PatternEditor::existing()
{
    return openWindow(current);
}

PatternEditor &PatternEditor::showEditor(QWidget *parent)
{
    return showSingleWindow(current, [parent] { return new PatternEditor(parent); });
}

int PatternEditor::selected() const
{
    const int row = list->currentRow();
    // Gives -1 for a row outside the pattern list as well as for no row, so callers can index
    // ownPatterns() whenever the result is 0 or more.
    return row >= 0 && row < ownPatterns().size() ? row : -1;
}

void PatternEditor::fillList(int select)
{
    list->clear();
    for (const OwnPattern &pattern : std::as_const(ownPatterns()))
        list->addItem(pattern.name); // an item's text is plain
    // The row is clamped to the last pattern: with 3 patterns, select 5 gives row 2, and with none
    // it gives -1. showSelected is then called directly, so the buttons and grid follow even when
    // the current row does not change.
    list->setCurrentRow(std::min(select, int(ownPatterns().size()) - 1));
    showSelected();
}

void PatternEditor::showSelected()
{
    const int row = selected();
    renameButton->setEnabled(row >= 0);
    deleteButton->setEnabled(row >= 0);
    if (row < 0) {
        grid->setPattern(0, 0);
        sizeLabel->setText(tr("No own patterns yet: New... makes one."));
        return;
    }
    const OwnPattern &pattern = ownPatterns()[row];
    grid->setPattern(pattern.size, pattern.cells);
    sizeLabel->setText(tr("For cards of %1x%1. Click the cells that must be covered.").arg(pattern.size));
}

QString PatternEditor::askName(const QString &title, const QString &proposed, int except)
{
    // The pattern being renamed is left out of the taken names, so keeping its own name passes.
    QStringList taken = ownPatternNames(ownPatterns());
    if (except >= 0)
        taken.removeAt(except);
    QString name = proposed;
    // Asks again, with the trimmed text filled in, until the name raises no problem; it returns
    // empty only when the user cancels.
    while (outside().getText(this, title, tr("Name of the pattern:"), name, &name)) {
        name = name.trimmed();
        const QString problem = ownPatternNameProblem(name, taken);
        if (problem.isEmpty())
            return name;
        outside().message(this, problem);
    }
    return {};
}

void PatternEditor::newPattern()
{
    const QString title = tr("New Pattern");
    const QString name = askName(title, QString(), -1);
    // Offered size is the largest. The new pattern starts with no cell covered, which done will
    // not let stand.
    int size = LargestOwnPattern;
    if (name.isEmpty()
        || !outside().getInteger(this, title, tr("Cells a side of the cards it is for:"), size, SmallestOwnPattern,
                                 LargestOwnPattern, &size))
        return;
    ownPatterns() << OwnPattern{name, size, 0};
    // New patterns are appended, so the last row is the one just made.
    fillList(int(ownPatterns().size()) - 1);
    emit patternsChanged();
}

void PatternEditor::renamePattern()
{
    const int row = selected();
    // The saved-game check comes before the name prompt, so the user is not asked for a name that
    // could not be used.
    if (row < 0 || !mayChange(this, ownPatterns()[row].name, Change::Rename))
        return;
    const QString name = askName(tr("Rename Pattern"), ownPatterns()[row].name, row);
    if (name.isEmpty())
        return;
    ownPatterns()[row].name = name;
    fillList(row);
    emit patternsChanged();
}

void PatternEditor::deletePattern()
{
    const int row = selected();
    // Order of checks: a selection, then no saved game using the pattern, then the user's
    // confirmation.
    if (row < 0 || !mayChange(this, ownPatterns()[row].name, Change::Delete)
        || !outside().confirm(this, tr("Delete the pattern \"%1\"?").arg(ownPatterns()[row].name)))
        return;
    ownPatterns().removeAt(row);
    // Selects the pattern that moved into the deleted row, or the new last one when the last was
    // deleted.
    fillList(row);
    emit patternsChanged();
}

void PatternEditor::done(int result)
{
    // A pattern with no cell covered would be won by every card: it is drawn or deleted before the editor goes.
    for (qsizetype row = 0; row < ownPatterns().size(); ++row) {
        if (ownPatterns()[row].cells == 0) {
            list->setCurrentRow(int(row));
            outside().message(
                this,
                tr("The pattern \"%1\" has no cell covered: click the cells that must be covered, or delete it.")
                    .arg(quotable(ownPatterns()[row].name)));
            return;
        }
    }
    // The command line reads the patterns from the file: they are saved now rather than at quit.
    if (const QString path = preferenceFilePath(); !path.isEmpty())
        if (const QString note = prefsSaveNote(path, savePrefsTo(path)); !note.isEmpty())
            outside().message(this, note);
    QDialog::done(result);
}
