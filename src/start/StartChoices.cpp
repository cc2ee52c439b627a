#include "start/StartChoices.h"

#include "cards/EntryList.h"
#include "cards/GameKind.h"
#include "sheet/FontCoverage.h"
#include "sheet/PictureFolder.h"

namespace {

// Too few entries for the card is an error; barely enough, a warning.
void reviewCount(const GameSetup &setup, ListReview *review)
{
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
    return QStringLiteral("%1x%1").arg(size);
}

QString perPageLabel(GameKindId kind)
{
    GameSetup two;
    two.kind = kind;
    two.perPage = 2;
    const GameKind &row = gameKind(kind);
    QString noun = row.sheetsPerPage(two) == 2 ? row.sheetNoun() : row.cardNoun();
    noun[0] = noun[0].toUpper();
    return noun + QStringLiteral("s per page:");
}

ListReview takeTypedWords(const QString &typed, GameSetup *setup)
{
    const EntryList list = readEntryList(typed.toUtf8());
    setup->entries = list.entries;
    ListReview review{list.error, list.notes};
    if (review.error.isEmpty() && list.entries.isEmpty())
        review.error = QStringLiteral("Type or paste the words, one a line, or load them from a file.");
    reviewCount(*setup, &review);
    return review;
}

ListReview takePictures(const PictureFolder &folder, const QString &path, GameSetup *setup)
{
    setup->pictureFolder = path;
    setup->entries = folder.names;
    setup->pictures = folder.pictures;
    ListReview review{folder.error, {}};
    if (path.isEmpty())
        review.error = QStringLiteral("Choose the folder of pictures.");
    reviewCount(*setup, &review);
    return review;
}
