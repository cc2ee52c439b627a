// Exports 1,000 sheets of a 5x5 own-words game of 75 entries, four cards a sheet and its call sheet, as the
// export does it, and prints its processor time, the process's peak memory, the file's size and how many texts
// were laid out: each entry once, however many cells it stands in. With "long", the entries are long ones.

#include "export/SheetExport.h"
#include "settings/ShareFolder.h"
#include "sheet/CellText.h"
#include "sheet/Pictures.h"

#include <QFileInfo>
#include <QGuiApplication>
#include <QTemporaryDir>

#include <sys/resource.h>

#include <cstdio>

namespace {

double processorSeconds()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return double(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec)
        + double(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

double peakMegabytes()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return double(usage.ru_maxrss) / 1024;
}

// A wedding's words: one or two words each, as most lists are.
QStringList weddingWords()
{
    return {
        "bride",          "groom",      "best man",     "bouquet",        "first dance", "confetti",  "champagne",
        "toast",          "veil",       "rings",        "vows",           "kiss",        "limousine", "garter",
        "flowers",        "DJ",         "photographer", "maid of honour", "honeymoon",   "tears",     "cake",
        "speech",         "buffet",     "bridesmaid",   "page boy",       "flower girl", "usher",     "vicar",
        "organ",          "hymn",       "aisle",        "register",       "witness",     "top table", "seating plan",
        "favours",        "buttonhole", "tiara",        "bow tie",        "top hat",     "cufflinks", "something blue",
        "sixpence",       "horseshoe",  "rice",         "petals",         "guest book",  "sparklers", "disco",
        "conga line",     "slow dance", "late arrival", "lost shoe",      "in-laws",     "cousins",   "toddler",
        "grandma",        "selfie",     "hashtag",      "canap\u00e9s",   "wine",        "dessert",   "cheese board",
        "midnight snack", "taxi",       "hotel",        "thank you",      "gift table",  "card box",  "bunting",
        "fairy lights",   "marquee",    "rain",         "sunshine",       "old shoes"};
}

// Long entries, three to six words each: what a list of happenings to spot has.
QStringList longEntries()
{
    const QStringList who{"bride",        "groom",     "best man",   "flower girl",         "grandma",
                          "uncle Bob",    "the DJ",    "bridesmaid", "mother of the bride", "ring bearer",
                          "photographer", "the vicar", "a toddler",  "cousin Sue",          "the caterer"};
    const QStringList what{"cries", "dances", "gives a speech", "spills a drink", "takes a selfie"};
    QStringList entries;
    for (const QString &person : who)
        for (const QString &act : what)
            entries << person + u' ' + act;
    return entries;
}

} // namespace

int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    Pictures::setResourceFolder(installedShareFolder());
    SheetLook look;
    look.backdrop = Pictures::background(QStringLiteral("Water"));
    look.title1.text = QStringLiteral("Wedding Bingo");
    look.title2.text = QStringLiteral("Have fun!");
    look.freeSpace = Pictures::squeezedFreeSpace(Pictures::freeSpace(QStringLiteral("Wedding Cake")));

    GameSetup setup;
    setup.kind = GameKindId::Words;
    setup.entries = argc > 1 && qstrcmp(argv[1], "long") == 0 ? longEntries() : weddingWords();
    const int sheets = 1000;
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("words.pdf"));
    QString error;
    const double start = processorSeconds();
    if (!exportSheets(file, SheetRange(QStringLiteral("BENCH2"), 1, sheets, setup), look, {}, &error)) {
        std::fprintf(stderr, "bench_words: %s\n", qPrintable(error));
        return 1;
    }
    std::printf("%d %.1f %.1f %.1f %d %d\n", sheets, (processorSeconds() - start) * 1000, peakMegabytes(),
                double(QFileInfo(file).size()) / 1024, CellText::textsLaidOut(), int(setup.entries.size()));
    return 0;
}
