/*
 * Runs the start-a-game dialog as a private QDialog, with askGameStartInDialog as its one entry
 * point. Every widget change ends in review(), which rebuilds the GameSetup from the widgets,
 * stores it in `sheets` and enables OK only when there is no error. kindChanged refills the
 * card-size and per-page boxes for the chosen kind from the remembered choices and shows only the
 * rows that kind uses. Typing a saved game's code runs fillIn, which copies that game's setup into
 * the widgets with their signals blocked and then rebuilds through kindChanged. Words can be
 * loaded from or saved to a text file; pictures come from a chosen folder.
 */
#include "start/GameStartDialog.h"

#include "cards/GameCode.h"
#include "cards/GameKind.h"
#include "game/GameLibrary.h"
#include "outside/Outside.h"
#include "prefs/SaveFile.h"
#include "sheet/ListFile.h"
#include "sheet/PictureFolder.h"
#include "start/StartChoices.h"
#include "text/QuotedText.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace {

class GameStartDialog : public QDialog
{
    Q_DECLARE_TR_FUNCTIONS(GameStartDialog)

public:
    GameStartDialog(QWidget *parent, const QString &title, const SheetRange &proposed);
    SheetRange chosen() const { return sheets; }

private:
    void kindChanged();
    void codeChanged();
    void fillIn(const GameSetup &setup);
    void review();
    void loadList();
    void saveList();
    void chooseFolder();
    void showFolder(const QString &path);

    // Rebuilt by every review(); chosen() returns it, and askGameStartInDialog reads it only after
    // OK.
    SheetRange sheets;
    // What was chosen, kept while another kind is looked at: the card size, and each kind's cards on a page.
    int gridChosen;
    // Keyed by the kind's id, so each kind keeps its own cards-per-page choice while another kind
    // is shown.
    QHash<QString, int> perPageChosen;
    // Read once per folder choice by showFolder; review() reuses it without reading the disk
    // again.
    PictureFolder folder;
    QString folderPath;
    QString savedCode; // the saved game whose setup was filled in last

    // The widgets are created without a parent; the layouts installed on the dialog give them one.
    QComboBox *kinds = new QComboBox;
    QSpinBox *count = new QSpinBox;
    QLineEdit *code = new QLineEdit;
    QSpinBox *first = new QSpinBox;
    QWidget *wordsBox = new QWidget;
    QPlainTextEdit *words = new QPlainTextEdit;
    QWidget *picturesBox = new QWidget;
    QLabel *folderName = new QLabel;
    QCheckBox *pictureNames = new QCheckBox(tr("Show names"));
    QComboBox *gridSizes = new QComboBox;
    QCheckBox *freeCentre = new QCheckBox(tr("Free centre"));
    QComboBox *perPage = new QComboBox;
    QFormLayout *form = new QFormLayout;
    QLabel *said = new QLabel;
    QDialogButtonBox *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
};

GameStartDialog::GameStartDialog(QWidget *parent, const QString &title, const SheetRange &proposed)
    : QDialog(parent), sheets(proposed), gridChosen(proposed.setup.gridSize)
{
    perPageChosen.insert(kindOf(proposed.setup).id(), proposed.setup.perPage);
    setWindowTitle(title);
    // Named for the tests that fill it in.
    kinds->setObjectName(QStringLiteral("kind"));
    count->setObjectName(QStringLiteral("count"));
    code->setObjectName(QStringLiteral("code"));
    first->setObjectName(QStringLiteral("first"));
    words->setObjectName(QStringLiteral("words"));
    gridSizes->setObjectName(QStringLiteral("gridSize"));
    perPage->setObjectName(QStringLiteral("perPage"));
    said->setObjectName(QStringLiteral("said"));
    for (const GameKindId kind : gameKinds())
        kinds->addItem(gameKind(kind).name(), int(kind));
    kinds->setCurrentIndex(int(gameKinds().indexOf(proposed.setup.kind)));
    count->setRange(1, LastGameSheet);
    count->setValue(proposed.count);
    code->setText(proposed.code);
    // The upper bound of `first` is narrowed again by review() once the count is known.
    first->setRange(1, LastGameSheet);
    first->setValue(proposed.first);
    freeCentre->setChecked(proposed.setup.freeCentre);
    pictureNames->setChecked(proposed.setup.pictureNames);

    words->setPlaceholderText(tr("One entry a line"));
    words->setTabChangesFocus(true);
    auto *load = new QPushButton(tr("Load..."));
    auto *save = new QPushButton(tr("Save..."));
    load->setObjectName(QStringLiteral("load"));
    save->setObjectName(QStringLiteral("save"));
    auto *listButtons = new QVBoxLayout;
    listButtons->addWidget(load);
    listButtons->addWidget(save);
    listButtons->addStretch();
    auto *wordsLayout = new QHBoxLayout(wordsBox);
    wordsLayout->setContentsMargins(0, 0, 0, 0);
    wordsLayout->addWidget(words, 1);
    wordsLayout->addLayout(listButtons);

    auto *choose = new QPushButton(tr("Choose Folder..."));
    folderName->setTextFormat(Qt::PlainText);
    folderName->setWordWrap(true);
    auto *picturesLayout = new QVBoxLayout(picturesBox);
    picturesLayout->setContentsMargins(0, 0, 0, 0);
    auto *folderRow = new QHBoxLayout;
    folderRow->addWidget(choose);
    folderRow->addWidget(folderName, 1);
    picturesLayout->addLayout(folderRow);
    picturesLayout->addWidget(pictureNames);

    said->setTextFormat(Qt::PlainText); // names from the list and the folder
    said->setWordWrap(true);

    form->addRow(tr("Kind of game:"), kinds);
    form->addRow(tr("Words:"), wordsBox);
    form->addRow(tr("Pictures:"), picturesBox);
    form->addRow(tr("Card size:"), gridSizes);
    form->addRow(QString(), freeCentre);
    form->addRow(perPageLabel(proposed.setup.kind), perPage);
    form->addRow(tr("Number of sheets:"), count);
    form->addRow(tr("Game code (a new game's is filled in):"), code);
    form->addRow(tr("First sheet number:"), first);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(said);
    layout->addWidget(buttons);

    // The kind box goes through kindChanged, which itself ends in review().
    connect(kinds, &QComboBox::currentIndexChanged, this, &GameStartDialog::kindChanged);
    for (QComboBox *box : {gridSizes, perPage})
        connect(box, &QComboBox::currentIndexChanged, this, &GameStartDialog::review);
    for (QCheckBox *box : {freeCentre, pictureNames})
        connect(box, &QCheckBox::toggled, this, &GameStartDialog::review);
    connect(count, &QSpinBox::valueChanged, this, &GameStartDialog::review);
    connect(first, &QSpinBox::valueChanged, this, &GameStartDialog::review);
    // The code goes through codeChanged, which may fill in a saved game's setup before reviewing.
    connect(code, &QLineEdit::textChanged, this, &GameStartDialog::codeChanged);
    connect(words, &QPlainTextEdit::textChanged, this, &GameStartDialog::review);
    connect(load, &QPushButton::clicked, this, &GameStartDialog::loadList);
    connect(save, &QPushButton::clicked, this, &GameStartDialog::saveList);
    connect(choose, &QPushButton::clicked, this, &GameStartDialog::chooseFolder);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // Fills the boxes and hides the rows for the proposed kind, and runs the first review, so OK
    // is right before the dialog is shown.
    kindChanged();
}

// Offers what the kind allows, keeping what was typed for the others.
void GameStartDialog::kindChanged()
{
    const GameKind &kind = gameKind(GameKindId(kinds->currentData().toInt()));
    // Blocked so that clearing and refilling the boxes does not run review() on half-built lists;
    // review() runs once at the end.
    const QSignalBlocker gridBlocker(gridSizes);
    const QSignalBlocker pageBlocker(perPage);
    gridSizes->clear();
    for (const int choice : kind.gridSizes())
        gridSizes->addItem(gridSizeText(choice), choice);
    // A remembered size the kind lacks gives findData -1, so std::max picks the first entry;
    // review() then remembers that entry instead.
    gridSizes->setCurrentIndex(std::max(0, gridSizes->findData(gridChosen)));
    perPage->clear();
    for (const int choice : kind.perPageChoices())
        perPage->addItem(QString::number(choice), choice);
    // Uses the per-page count remembered for this kind, or perPageDefault when none is remembered;
    // one not offered falls back to the first entry.
    perPage->setCurrentIndex(std::max(0, perPage->findData(perPageChosen.value(kind.id(), perPageDefault(kind)))));
    form->setRowVisible(wordsBox, kind.entrySource() == EntrySource::WordList);
    form->setRowVisible(picturesBox, kind.entrySource() == EntrySource::PictureFolder);
    form->setRowVisible(gridSizes, !kind.gridSizes().isEmpty());
    form->setRowVisible(freeCentre, kind.freeCentreOptional());
    // The per-page row only shows when there is more than one choice to make.
    form->setRowVisible(perPage, kind.perPageChoices().size() > 1);
    // The label wording depends on the kind, so it is replaced along with the choices.
    if (auto *label = qobject_cast<QLabel *>(form->labelForField(perPage)))
        label->setText(perPageLabel(GameKindId(kinds->currentData().toInt())));
    review();
    // Rows shown or hidden change the size the dialog needs.
    adjustSize();
}

// More sheets of a saved game are dealt as its first were: its code typed fills in its setup.
void GameStartDialog::codeChanged()
{
    QString ignored;
    const QString typed = readGameCode(code->text(), &ignored);
    // Filled in only for a non-empty code that differs from the last one filled in, so edits made
    // after a fill-in survive further typing of the same code.
    if (!typed.isEmpty() && typed != savedCode) {
        // Only a save that loaded fills anything in; an unknown code just goes on to review().
        if (const SavedGame saved = savedGame(typed); saved.state == GameLoad::Loaded) {
            savedCode = typed;
            fillIn(saved.game.setup);
        }
    }
    review();
}

void GameStartDialog::fillIn(const GameSetup &setup)
{
    const GameKind &kind = kindOf(setup);
    // The remembered values are set first, so that kindChanged below selects them in the refilled
    // boxes.
    gridChosen = setup.gridSize;
    perPageChosen.insert(kind.id(), setup.perPage);
    const QSignalBlocker freeBlocker(freeCentre);
    const QSignalBlocker namesBlocker(pictureNames);
    // Blocked so that review() does not run mid-fill on a mix of old and new values.
    const QSignalBlocker wordsBlocker(words);
    freeCentre->setChecked(setup.freeCentre);
    pictureNames->setChecked(setup.pictureNames);
    if (kind.entrySource() == EntrySource::WordList)
        words->setPlainText(setup.entries.join(u'\n'));
    else if (kind.entrySource() == EntrySource::PictureFolder)
        showFolder(setup.pictureFolder);
    // With the kind box blocked, kindChanged is called directly, so the boxes are refilled even
    // when the kind stays the same and its index does not change.
    const QSignalBlocker kindBlocker(kinds);
    kinds->setCurrentIndex(int(gameKinds().indexOf(setup.kind)));
    kindChanged();
}

// The sheets as chosen so far, and whether OK may take them.
void GameStartDialog::review()
{
    GameSetup setup;
    setup.kind = GameKindId(kinds->currentData().toInt());
    const GameKind &kind = gameKind(setup.kind);
    // Kinds without card sizes keep GameSetup's default grid size.
    if (!kind.gridSizes().isEmpty())
        setup.gridSize = gridChosen = gridSizes->currentData().toInt();
    // A free centre needs a middle cell: a size of 5 enables the box, 4 disables it.
    freeCentre->setEnabled(setup.gridSize % 2 == 1);
    if (kind.freeCentreOptional())
        setup.freeCentre = freeCentre->isChecked();
    setup.perPage = perPage->currentData().toInt();
    perPageChosen.insert(kind.id(), setup.perPage);

    ListReview list;
    if (kind.entrySource() == EntrySource::WordList)
        list = takeTypedWords(words->toPlainText(), &setup);
    else if (kind.entrySource() == EntrySource::PictureFolder) {
        list = takePictures(folder, folderPath, &setup);
        setup.pictureNames = pictureNames->isChecked();
    }

    // Keeps the last sheet within range: a count of 10 allows a first sheet of up to LastGameSheet
    // - 9.
    first->setMaximum(LastGameSheet - count->value() + 1);
    QString why;
    const QString chosenCode = readGameCode(code->text(), &why);
    sheets = SheetRange(chosenCode, first->value(), count->value(), setup);
    // An error in the list or pictures comes before the code's reason, so only one error shows.
    if (list.error.isEmpty())
        list.error = why;
    said->setText(list.text());
    said->setVisible(!said->text().isEmpty());
    // Only an error blocks OK; notes are shown but still let the game start.
    buttons->button(QDialogButtonBox::Ok)->setEnabled(list.error.isEmpty());
}

void GameStartDialog::loadList()
{
    //: The patterns in brackets and the ";;" between the choices stay as they are.
    const QString filter = tr("Text files (*.txt);;All files (*)");
    const QString file = outside().getOpenFileName(this, tr("Load List"), filter);
    if (file.isEmpty())
        return;
    // On a read error, the words already typed stay and the error is shown.
    const EntryList list = readListFile(file);
    if (!list.error.isEmpty()) {
        said->setText(list.error); // the words typed stay
        said->setVisible(true);
        return;
    }
    // Replacing the text fires textChanged, which runs review().
    words->setPlainText(list.entries.join(u'\n'));
}

void GameStartDialog::saveList()
{
    //: The pattern in brackets stays as it is.
    const QString filter = tr("Text files (*.txt)");
    const QString file = outside().getSaveFileName(this, tr("Save List"), QStringLiteral("words.txt"), filter);
    if (file.isEmpty())
        return;
    QByteArray bytes = words->toPlainText().toUtf8();
    // Ends a non-empty list with a line break: "a\nb" is saved as "a\nb\n"; an empty list is saved
    // as zero bytes.
    if (!bytes.isEmpty() && !bytes.endsWith('\n'))
        bytes += '\n';
    const SaveResult saved = saveWhole(file, bytes);
    if (saved.saved())
        return;
    said->setText(
        tr("The list could not be saved to \"%1\": %2").arg(quotable(QDir::toNativeSeparators(file)), saved.reason));
    said->setVisible(true);
}

void GameStartDialog::chooseFolder()
{
    // Opens at the current folder; a cancelled choice returns an empty string and leaves
    // everything unchanged.
    const QString chosen = QFileDialog::getExistingDirectory(this, tr("Choose Folder"), folderPath);
    if (chosen.isEmpty())
        return;
    showFolder(chosen);
    review();
}

void GameStartDialog::showFolder(const QString &path)
{
    folderPath = path;
    // The folder is read at once and kept, so review() checks the pictures it found.
    folder = readPictureFolder(path);
    // %n takes the number of pictures found, for the translated plural.
    folderName->setText(tr("%1 (%n pictures)", nullptr, int(folder.names.size())).arg(QDir::toNativeSeparators(path)));
}

} // namespace

bool askGameStartInDialog(QWidget *parent, const QString &title, SheetRange *sheets)
{
    // `sheets` is changed only when the dialog is accepted; a cancel leaves the proposal as it
    // was.
    GameStartDialog dialog(parent, title, *sheets);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    *sheets = dialog.chosen();
    return true;
}
