#include "cli/ExportSetup.h"

#include "cards/EntryList.h"
#include "cli/Options.h"
#include "game/GameLibrary.h"
#include "sheet/ListFile.h"
#include "sheet/PictureFolder.h"

#include <QCoreApplication>
#include <QFileInfo>

#include <functional>

namespace {

// The list of --words or the folder of --pictures read into `setup`; why it cannot be used, or nothing.
QString readEntries(const Request &request, GameSetup *setup, QStringList *notes)
{
    switch (kindOf(*setup).entrySource()) {
    case EntrySource::WordList: {
        const EntryList list = readListFile(request.listFile);
        setup->entries = list.entries;
        *notes << list.notes;
        return list.error;
    }
    case EntrySource::PictureFolder: {
        // Kept whole, so the Caller finds the pictures from wherever it is started.
        setup->pictureFolder = QFileInfo(setup->pictureFolder).absoluteFilePath();
        const PictureFolder folder = readPictureFolder(setup->pictureFolder);
        setup->entries = folder.names;
        setup->pictures = folder.pictures;
        return folder.error;
    }
    case EntrySource::Numbers:
        break;
    }
    return {};
}

// True when the cards a page of `setup` number its cards (card 12-3), rather than only place whole sheets.
bool cardsAPageNumberCards(const GameSetup &setup)
{
    for (const int choice : kindOf(setup).perPageChoices()) {
        GameSetup other = setup;
        other.perPage = choice;
        if (!dealsSameCards(other, setup))
            return true;
    }
    return false;
}

// "30 own words, 5x5, 4 cards a page", "numbers 1-75, 2 cards a page", "numbers 1-90 (tickets)": what deals a
// game's cards.
QString dealtAs(const GameSetup &setup)
{
    const GameKind &kind = kindOf(setup);
    QString name = kind.name();
    //: Inside a sentence a kind's name ("Numbers 1-75") starts with a small letter when this says "lower"; any
    //: other word keeps its capital, as German nouns do.
    if (QCoreApplication::translate("CommandLine", "lower", "the first letter of a kind's name inside a sentence")
        == u"lower")
        name[0] = name[0].toLower();
    if (!cardsAPageNumberCards(setup))
        return name;
    if (kind.entrySource() == EntrySource::Numbers)
        //: %1 is the kind of game, as in "numbers 1-75".
        return QCoreApplication::translate("CommandLine", "%1, %2 cards a page").arg(name).arg(setup.perPage);
    const Grid grid = kind.grid(setup);
    const QString form = grid.columns % 2 == 1 && !grid.free
        //: %1 is a count of entries, %2 the kind of game, as in "30 own words, 5x5 without a free centre, 4 cards a page".
        ? QCoreApplication::translate("CommandLine", "%1 %2, %3x%3 without a free centre, %4 cards a page")
        //: %1 is a count of entries, %2 the kind of game, as in "30 own words, 5x5, 4 cards a page".
        : QCoreApplication::translate("CommandLine", "%1 %2, %3x%3, %4 cards a page");
    return form.arg(setup.entries.size()).arg(name).arg(grid.columns).arg(setup.perPage);
}

// An option of the setup given, as the command line names it, and what it sets.
struct GivenOption {
    QString text; // "--grid 4"
    std::function<void(GameSetup &)> set;
};

// The options given besides the game's code, read from `request`, whose setup they made.
QList<GivenOption> givenOptions(const Request &request)
{
    const GameSetup given = request.sheets.setup;
    QList<GivenOption> options;
    if (!request.kindOption.isEmpty()) {
        // A list's or a folder's name is the user's own text, quotable already.
        const QString option = request.kindOption.section(u' ', 0, 0);
        const QString value = request.kindOption.section(u' ', 1);
        options.append({kindOf(given).entrySource() == EntrySource::Numbers
                            ? request.kindOption
                            : QStringLiteral("%1 \"%2\"").arg(option, value),
                        [given](GameSetup &setup) {
                            setup.kind = given.kind;
                            setup.entries = given.entries;
                            setup.pictures = given.pictures;
                            setup.pictureFolder = given.pictureFolder;
                        }});
    }
    for (const QString &option : request.setupOptions) {
        if (option == u"--grid")
            options.append({QStringLiteral("--grid %1").arg(given.gridSize),
                            [given](GameSetup &setup) { setup.gridSize = given.gridSize; }});
        else if (option == u"--no-free")
            options.append({option, [](GameSetup &setup) { setup.freeCentre = false; }});
        else if (option == u"--per-page")
            options.append({QStringLiteral("--per-page %1").arg(given.perPage),
                            [given](GameSetup &setup) { setup.perPage = given.perPage; }});
        else if (option == u"--picture-names")
            options.append({option, [](GameSetup &setup) { setup.pictureNames = true; }});
    }
    return options;
}

// Why an option that makes the saved game's setup `alone` cannot be given for more sheets of the game, as a
// message of the option (%1), the game's code (%2) and what deals its cards (%3); empty when it can.
QString refusal(const GameSetup &alone, const GameSetup &saved)
{
    if (!kindOf(alone).perPageChoices().contains(alone.perPage))
        //: %1 is an option as given ("--per-page 4"), %3 what deals the game's cards ("numbers 1-75, 4 cards a page").
        return QCoreApplication::translate("CommandLine", "%1 does not go with game %2, which is %3");
    if (!dealsSameCards(alone, saved))
        //: %1 is an option as given ("--grid 4"), %3 what deals the game's cards ("30 own words, 5x5, 4 cards a page").
        return QCoreApplication::translate(
            "CommandLine",
            "%1 would deal other cards than game %2, which is %3: leave it out to print more "
            "sheets of that game");
    return {};
}

// The saved game's setup with the options given over it: what they leave out comes from the game. An option
// that would deal or number its cards otherwise is refused, `usageError` naming it and the game.
bool takeSavedSetup(Request &request, const Game &saved, QString *usageError)
{
    GameSetup taken = saved.setup;
    for (const GivenOption &option : givenOptions(request)) {
        GameSetup alone = saved.setup;
        option.set(alone);
        const QString form = refusal(alone, saved.setup);
        if (!form.isEmpty()) {
            *usageError = form.arg(option.text, saved.code, dealtAs(saved.setup));
            return false;
        }
        option.set(taken);
    }
    request.sheets.setup = taken;
    return true;
}

} // namespace

bool completeExportSetup(Request &request, QStringList *notes, QString *usageError)
{
    GameSetup &setup = request.sheets.setup;
    const QString option = request.kindOption.section(u' ', 0, 0);
    QString why;
    if (!option.isEmpty())
        why = readEntries(request, &setup, notes);
    if (!why.isEmpty()) {
        *usageError = QCoreApplication::translate("CommandLine", "%1: %2").arg(option, why);
        return false;
    }
    const SavedGame saved = request.sheets.code.isEmpty() ? SavedGame() : savedGame(request.sheets.code);
    if (saved.state == GameLoad::Loaded && !takeSavedSetup(request, saved.game, usageError))
        return false;
    if (option.isEmpty() || kindOf(setup).entrySource() == EntrySource::Numbers)
        return true;
    const Grid grid = kindOf(setup).grid(setup);
    if (const QString tooFew = tooFewEntries(int(setup.entries.size()), grid, kindOf(setup).entrySource());
        !tooFew.isEmpty()) {
        *usageError = QCoreApplication::translate("CommandLine", "%1: %2").arg(option, tooFew);
        return false;
    }
    if (const QString warning = fewEntriesWarning(int(setup.entries.size()), grid, kindOf(setup).entrySource());
        !warning.isEmpty())
        *notes << warning;
    return true;
}
