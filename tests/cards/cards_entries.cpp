// An own-words list as users write them: the odd lists a text editor or a spreadsheet produces, and how many
// entries a card needs.

#include "cards/EntryList.h"

#include <QTest>

namespace {

// Builds count lines, each ending in a newline. For example, lines(2, "word ") is "word 1\nword
// 2\n".
QByteArray lines(int count, const QByteArray &prefix)
{
    QByteArray text;
    for (int i = 1; i <= count; ++i)
        text += prefix + QByteArray::number(i) + '\n';
    return text;
}

// The entries that lines() should read back as, in the same order.
QStringList entries(int count, const QString &prefix)
{
    QStringList list;
    for (int i = 1; i <= count; ++i)
        list << prefix + QString::number(i);
    return list;
}

} // namespace

class CardsEntriesTest : public QObject
{
    Q_OBJECT
private slots:
    void readsOddLists_data();
    void readsOddLists();
    void refusesBadLists_data();
    void refusesBadLists();
    void entriesACardNeeds_data();
    void entriesACardNeeds();
};

// Each row gives raw bytes, the entries read from them in order, and the one note expected, if
// any.
void CardsEntriesTest::readsOddLists_data()
{
    // clang-format off
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QStringList>("entries");
    QTest::addColumn<QString>("note");
    // An empty note stands for a list that must produce no notes at all.
    const QString none;
    QTest::newRow("one a line") << QByteArray("apple\nbanana\ncherry") << QStringList{"apple", "banana", "cherry"} << none;
    QTest::newRow("empty") << QByteArray() << QStringList() << none;
    // A leading byte order mark and CR LF line endings leave no trace in the entries.
    QTest::newRow("BOM and CRLF") << QByteArray("\xEF\xBB\xBF" "apple\r\nbanana\r\n") << QStringList{"apple", "banana"} << none;
    // Runs of tabs and spaces inside a line become one space, and both ends are trimmed.
    QTest::newRow("tabs and spaces") << QByteArray("\t  big \t apple  \n") << QStringList{"big apple"} << none;
    // A line whose first visible character is # is a comment, even when indented. Blank and
    // whitespace-only lines are skipped.
    QTest::newRow("blank lines and comments") << QByteArray("\n# fruit\n   # indented\napple\n \t \n\nbanana\n\n")
                                              << QStringList{"apple", "banana"} << none;
    // A # that does not start the line is part of the entry.
    QTest::newRow("# inside an entry") << QByteArray("C# and F#") << QStringList{"C# and F#"} << none;
    // Repeats are found regardless of case and trailing spaces. The first spelling is kept, and
    // the note quotes each left-out line, in plural wording for two.
    QTest::newRow("repeats in other case") << QByteArray("Apple\nbanana\nAPPLE\napple \n")
                                           << QStringList{"Apple", "banana"}
                                           << "Left out as repeats: \"APPLE\", \"apple\".";
    // The two ways of writing the accented letter count as one entry.
    QTest::newRow("an accent composed or not") << QByteArray("caf\xC3\xA9\ncafe\xCC\x81")
                                               << QStringList{QString::fromUtf8("caf\xC3\xA9")}
                                               << QString::fromUtf8("Left out as a repeat: \"caf\xC3\xA9\".");
    // Spaces around a comma are ignored when comparing, but the kept entry keeps its own spacing.
    QTest::newRow("spaces around a comma") << QByteArray("salt, pepper\nSalt ,pepper") << QStringList{"salt, pepper"}
                                           << "Left out as a repeat: \"Salt ,pepper\".";
    QTest::newRow("CJK, emoji, right to left") << QByteArray("\xE6\x97\xA5\xE6\x9C\xAC\n\xF0\x9F\x8E\x82 cake\n\xD7\xA9\xD7\x9C\xD7\x95\xD7\x9D")
                                               << QStringList{QString::fromUtf8("\xE6\x97\xA5\xE6\x9C\xAC"), QString::fromUtf8("\xF0\x9F\x8E\x82 cake"), QString::fromUtf8("\xD7\xA9\xD7\x9C\xD7\x95\xD7\x9D")}
                                               << none;
    QTest::newRow("zero-width joiner inside an emoji") << QByteArray("\xF0\x9F\x91\xA9\xE2\x80\x8D\xF0\x9F\x8D\xB3 cook")
                                                       << QStringList{QString::fromUtf8("\xF0\x9F\x91\xA9\xE2\x80\x8D\xF0\x9F\x8D\xB3 cook")} << none;
    QTest::newRow("60 characters") << QByteArray(60, 'x') << QStringList{QString(60, u'x')} << none;
    // The 60-character limit counts characters, not bytes, as the two-byte and emoji rows show.
    QTest::newRow("60 two-byte characters") << QByteArray("\xC3\xA9").repeated(60) << QStringList{QString(60, QChar(0xE9))} << none;
    QTest::newRow("60 emoji") << QByteArray("\xF0\x9F\x8E\x82").repeated(60)
                              << QStringList{QString::fromUtf8(QByteArray("\xF0\x9F\x8E\x82").repeated(60))} << none;
    QTest::newRow("1,000 entries") << lines(1000, "word ") << entries(1000, "word ") << none;
    // A 1,001st line that is a repeat is dropped with a note rather than tripping the 1,000-entry
    // limit. The limit applies to the entries kept.
    QTest::newRow("1,000 entries and a repeat") << lines(1000, "word ") + "WORD 7" << entries(1000, "word ")
                                                << "Left out as a repeat: \"WORD 7\".";
    // clang-format on
}

void CardsEntriesTest::readsOddLists()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QStringList, entries);
    QFETCH(QString, note);
    // A good list must read with no error, the expected entries and at most the one expected note.
    const EntryList list = readEntryList(bytes);
    QCOMPARE(list.error, QString());
    QCOMPARE(list.entries, entries);
    QCOMPARE(list.notes, note.isEmpty() ? QStringList() : QStringList{note});
}

// Each row gives bytes that must be refused, and the exact error text.
void CardsEntriesTest::refusesBadLists_data()
{
    // clang-format off
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("error");
    // The error names the 1-based line and quotes its first 60 characters followed by an ellipsis.
    QTest::newRow("61 characters") << QByteArray("apple\n") + QByteArray(61, 'x')
                                   << "Line 2 of the list is longer than 60 characters: \"" + QString(60, u'x') + u'\u2026' + "\".";
    // A carriage return alone is refused rather than read as a line ending, and the first such
    // line is reported.
    QTest::newRow("old Mac line endings") << QByteArray("apple\rbanana\rcherry\r")
        << "Line 1 of the list ends in a carriage return alone, as in old Mac files: save the list with Unix (LF) or Windows (CR LF) line endings.";
    // A lone carriage return inside a CR LF file is refused at its own line.
    QTest::newRow("a carriage return inside a line") << QByteArray("apple\r\nban\rana\r\n")
        << "Line 2 of the list ends in a carriage return alone, as in old Mac files: save the list with Unix (LF) or Windows (CR LF) line endings.";
    QTest::newRow("cut-off UTF-8") << QByteArray("apple\n# note\nbanan\xC3") << "Line 3 of the list is not UTF-8 text.";
    QTest::newRow("Latin-1") << QByteArray("caf\xE9\n") << "Line 1 of the list is not UTF-8 text.";
    QTest::newRow("overlong encoding") << QByteArray("a\n\xC0\xAF") << "Line 2 of the list is not UTF-8 text.";
    // The explicit length keeps the zero bytes. The UTF-16 text with its byte order mark fails as
    // not UTF-8.
    QTest::newRow("UTF-16") << QByteArray("\xFF\xFE" "a\0p\0p\0", 8) << "Line 1 of the list is not UTF-8 text.";
    QTest::newRow("control character") << QByteArray("apple\nbell\x07") << "Line 2 of the list holds a control character.";
    // The explicit length 5 keeps the NUL inside the line.
    QTest::newRow("NUL") << QByteArray("nul\0l", 5) << "Line 1 of the list holds a control character.";
    // Formatting and escape characters are refused as control characters, not only the ASCII ones.
    QTest::newRow("right-to-left override") << QByteArray("apple\n\xE2\x80\xAEgnp.exe") << "Line 2 of the list holds a control character.";
    QTest::newRow("escape sequence") << QByteArray("apple\n\x1B]0;PWNED\x07") << "Line 2 of the list holds a control character.";
    QTest::newRow("C1 control") << QByteArray("apple\n\xC2\x9B" "31m") << "Line 2 of the list holds a control character.";
    // A line holding only invisible characters is refused, whereas a blank or whitespace-only line
    // is skipped.
    const QString nothing = QStringLiteral("Line 2 of the list shows nothing: it holds only spaces or invisible characters such as U+FEFF.");
    QTest::newRow("a space and U+FEFF") << QByteArray("apple\n \xEF\xBB\xBF\n") << nothing;
    QTest::newRow("zero-width characters") << QByteArray("apple\n\xE2\x80\x8B\xE2\x80\x8C\xE2\x80\x8D\xE2\x81\xA0\n") << nothing;
    QTest::newRow("soft hyphen and a lone accent") << QByteArray("apple\n\xC2\xAD\xCC\x81") << nothing;
    QTest::newRow("Hangul filler") << QByteArray("apple\n\xE3\x85\xA4") << nothing;
    // 1,001 distinct entries exceed the limit that exactly 1,000 meets.
    QTest::newRow("1,001 entries") << lines(1001, "word ") << "The list has more than 1,000 entries; a game takes at most 1,000.";
    // clang-format on
}

// A refused list gives no entries at all, not the lines read before the bad one.
void CardsEntriesTest::refusesBadLists()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, error);
    const EntryList list = readEntryList(bytes);
    QCOMPARE(list.error, error);
    QCOMPARE(list.entries, QStringList());
}

// Each row gives the grid size, whether the centre is free, the count, its source, and the
// expected error and warning.
void CardsEntriesTest::entriesACardNeeds_data()
{
    // clang-format off
    QTest::addColumn<int>("size");
    QTest::addColumn<bool>("free");
    QTest::addColumn<int>("count");
    QTest::addColumn<EntrySource>("source");
    QTest::addColumn<QString>("error");
    QTest::addColumn<QString>("warning");
    const QString none;
    const EntrySource words = EntrySource::WordList;
    const EntrySource pictures = EntrySource::PictureFolder;
    // A 5x5 card with a free centre has 24 cells: 23 entries is an error, 24 to 35 warn, and 36
    // passes.
    QTest::newRow("5x5 free, 23") << 5 << true << 23 << words << "The list has 23 entries, but a 5x5 card with a free centre needs at least 24." << none;
    QTest::newRow("5x5 free, 24") << 5 << true << 24 << words << none << "With 24 entries for the 24 cells of a card, the cards overlap heavily and many will fill at once; 36 or more entries play better.";
    QTest::newRow("5x5 free, 35") << 5 << true << 35 << words << none << "With 35 entries for the 24 cells of a card, the cards overlap heavily and many will fill at once; 36 or more entries play better.";
    // Every row agrees with a warning threshold of 1.5 times the cells rounded up: 24 gives 36, 25
    // gives 38, 16 gives 24, 9 gives 14 and 8 gives 12.
    QTest::newRow("5x5 free, 36") << 5 << true << 36 << words << none << none;
    QTest::newRow("5x5, 24") << 5 << false << 24 << words << "The list has 24 entries, but a 5x5 card needs at least 25." << none;
    QTest::newRow("5x5, 38") << 5 << false << 38 << words << none << none;
    // A 4x4 card asked for with a free centre still needs all 16 cells, and its message mentions
    // no free centre.
    QTest::newRow("4x4, 15") << 4 << true << 15 << words << "The list has 15 entries, but a 4x4 card needs at least 16." << none;
    QTest::newRow("4x4, 23") << 4 << true << 23 << words << none << "With 23 entries for the 16 cells of a card, the cards overlap heavily and many will fill at once; 24 or more entries play better.";
    // A count of one takes the singular "entry".
    QTest::newRow("3x3 free, 1") << 3 << true << 1 << words << "The list has 1 entry, but a 3x3 card with a free centre needs at least 8." << none;
    QTest::newRow("3x3 free, 12") << 3 << true << 12 << words << none << none;
    QTest::newRow("3x3, 8") << 3 << false << 8 << words << "The list has 8 entries, but a 3x3 card needs at least 9." << none;
    QTest::newRow("3x3, 13") << 3 << false << 13 << words << none << "With 13 entries for the 9 cells of a card, the cards overlap heavily and many will fill at once; 14 or more entries play better.";
    // A picture folder changes the wording to "folder" and "pictures", while the counts stay the
    // same.
    QTest::newRow("3x3 pictures, 8") << 3 << false << 8 << pictures << "The folder has 8 pictures, but a 3x3 card needs at least 9." << none;
    QTest::newRow("3x3 free pictures, 1") << 3 << true << 1 << pictures << "The folder has 1 picture, but a 3x3 card with a free centre needs at least 8." << none;
    QTest::newRow("3x3 pictures, 13") << 3 << false << 13 << pictures << none << "With 13 pictures for the 9 cells of a card, the cards overlap heavily and many will fill at once; 14 or more pictures play better.";
    // clang-format on
}

void CardsEntriesTest::entriesACardNeeds()
{
    QFETCH(int, size);
    QFETCH(bool, free);
    QFETCH(int, count);
    QFETCH(EntrySource, source);
    QFETCH(QString, error);
    QFETCH(QString, warning);
    // The grid's cell count drives both the error and the warning.
    const Grid grid = squareGrid(size, free);
    QCOMPARE(tooFewEntries(count, grid, source), error);
    QCOMPARE(fewEntriesWarning(count, grid, source), warning);
}

// Runs the slots without creating any application object, unlike the other card tests' GUI-less
// main.
QTEST_APPLESS_MAIN(CardsEntriesTest)
#include "cards_entries.moc"
