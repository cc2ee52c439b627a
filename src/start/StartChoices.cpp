/*
 * Widget-free helpers behind the start dialog: the texts for the card size and the per-page label,
 * and turning typed words or a picture folder into a GameSetup's entries with a review of them.
 * Both take functions first fill the setup and then run reviewCount. reviewCount stops at an
 * earlier error; otherwise it checks the entry count against the card's grid and the entries left
 * undrawn, and it may add a warning note.
 */
#include "start/StartChoices.h"

#include "cards/EntryList.h"
#include "cards/GameKind.h"
#include "sheet/FontCoverage.h"
#include "sheet/PictureFolder.h"

#include <QCoreApplication>

namespace {

// Too few entries for the card is an error; barely enough, a warning.
void reviewCount(const GameSetup &setup, ListReview *review)
{
    // An earlier error, such as a read failure or no folder, ends the review, so only one error is
    // ever set.
    if (!review->error.isEmpty())
        return;
    const GameKind &kind = kindOf(setup);
    const Grid grid = kind.grid(setup);
    const int count = int(setup.entries.size());
    review->error = tooFewEntries(count, grid, kind.entrySource());
    if (review->error.isEmpty())
        review->error = undrawnEntries(setup);
    if (const QString warning = fewEntriesWarning(count, grid, kind.entrySource()); !warning.isEmpty())
        review->notes << warning;
}

} // namespace

QString gridSizeText(int size)
{
    return QCoreApplication::translate("GameStartDialog", "%1x%1", "a card size: cells across and down").arg(size);
}

QString perPageLabel(GameKindId kind)
{
    GameSetup two;
    two.kind = kind;
    // A probe with two per page: a kind whose sheetsPerPage reports 2 counts whole sheets, so it
    // gets the "Strips" label.
    two.perPage = 2;
    // Whole sentences: the nouns take other forms in other languages. Only 90-ball strips go on a page whole.
    return gameKind(kind).sheetsPerPage(two) == 2 ? QCoreApplication::translate("GameStartDialog", "Strips per page:")
                                                  : QCoreApplication::translate("GameStartDialog", "Cards per page:");
}

ListReview takeTypedWords(const QString &typed, GameSetup *setup)
{
    const EntryList list = readEntryList(typed.toUtf8());
    setup->entries = list.entries;
    ListReview review{list.error, list.notes};
    // An empty list with no read error still gets an error, so OK stays off until there are words.
    if (review.error.isEmpty() && list.entries.isEmpty())
        review.error = QCoreApplication::translate("GameStartDialog",
                                                   "Type or paste the words, one a line, or load them from a file.");
    reviewCount(*setup, &review);
    return review;
}

ListReview takePictures(const PictureFolder &folder, const QString &path, GameSetup *setup)
{
    setup->pictureFolder = path;
    setup->entries = folder.names;
    setup->pictures = folder.pictures;
    ListReview review{folder.error, {}};
    // No folder chosen replaces any error from reading the folder.
    if (path.isEmpty())
        review.error = QCoreApplication::translate("GameStartDialog", "Choose the folder of pictures.");
    reviewCount(*setup, &review);
    return review;
}
