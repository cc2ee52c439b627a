// The command line read in-process, without an application object: what each list of arguments asks for,
// the usage error each wrong one makes, and the help made from the option table.

#include "cli/Options.h"

#include "cards/GameKind.h"

#include <QRegularExpression>
#include <QTest>

namespace {

using Job = Request::Job;

// A value that was given shows in double quotes, so an empty one given as --called= reads "" and
// stays distinct from one left out, which reads saved and falls back to what the program saved.
QString quoted(const std::optional<QString> &value)
{
    return value ? u'"' + *value + u'"' : QStringLiteral("saved");
}

// The game an export deals, when other than the default's numbers 1-75 on four cards a page.
QString setupText(const Request &request)
{
    const GameSetup &setup = request.sheets.setup;
    // A default-constructed GameSetup with the call sheet on adds nothing, so --balls 75 said
    // outright reads the same as no kind at all; --per-page 1 with 75 balls differs from the
    // default and so is spelled out.
    if (setup == GameSetup() && request.sheets.callSheet)
        return {};
    // The kind is written by its id, as the rows expect it: 75, 90, words or pictures.
    QString text = QStringLiteral("; kind %1 per page %2").arg(gameKind(setup.kind).id()).arg(setup.perPage);
    // Only kinds that list grid sizes get a grid part, so the rows for 75 and 90 balls never show
    // one; " free" follows only when the centre is free, so words with defaults read grid 5 free.
    if (!gameKind(setup.kind).gridSizes().isEmpty())
        text += QStringLiteral(" grid %1%2").arg(setup.gridSize).arg(setup.freeCentre ? " free" : "");
    // The list file lives on the request itself, not on the setup, so it is read from there.
    if (!request.listFile.isEmpty())
        text += QStringLiteral(" list ") + request.listFile;
    if (!setup.pictureFolder.isEmpty())
        text += QStringLiteral(" folder ") + setup.pictureFolder + (setup.pictureNames ? " named" : "");
    // Turning the call sheet off is a difference from the default on its own, which is why the
    // early return also needs callSheet set.
    if (!request.sheets.callSheet)
        text += QStringLiteral(" no call sheet");
    return text;
}

// What the request asks for, in one line: the rows' expectations read like it, and a failure shows the
// whole of it.
QString described(const Request &request)
{
    QString text;
    // Each job has its own wording, and every expectation in the rows is written in that wording;
    // a job outside these cases would leave the text empty apart from Qt's part.
    switch (request.job) {
    case Job::Windows:
        text = QStringLiteral("windows");
        break;
    case Job::Help:
        text = QStringLiteral("help");
        break;
    case Job::Version:
        text = QStringLiteral("version");
        break;
    // A game code is added only when one was given; the rows show it already normalised, so abc
    // 234 reads ABC234.
    case Job::Calls:
        text = QStringLiteral("calls");
        if (!request.sheets.code.isEmpty())
            text += QStringLiteral(" of ") + request.sheets.code;
        break;
    // With no code, report and caller both fall back to the last game played.
    case Job::Report:
        text = QStringLiteral("report %1 of %2")
                   .arg(request.file,
                        request.sheets.code.isEmpty() ? QStringLiteral("the last game") : request.sheets.code);
        break;
    case Job::Caller:
        // phonesPort carries three cases in one int. Below zero means --phones was not given, zero
        // means --phones came without a port and the settings decide, and anything above is the
        // port itself; so --phones 8800 reads on 8800.
        text = QStringLiteral("caller of %1, phones %2")
                   .arg(request.sheets.code.isEmpty() ? QStringLiteral("the last game") : request.sheets.code,
                        request.phonesPort < 0        ? QStringLiteral("off")
                            : request.phonesPort == 0 ? QStringLiteral("on the settings' port")
                                                      : QStringLiteral("on %1").arg(request.phonesPort));
        break;
    case Job::UsageError:
        text = QStringLiteral("usage error: ") + request.error;
        break;
    case Job::Export: {
        const SheetRange &sheets = request.sheets;
        // last() is the final sheet of the range, as the rows expect it: --first 2 with --sheets 3
        // reads 2-4, and the defaults read 1-10.
        text = QStringLiteral("export %1: sheets %2-%3 of %4")
                   .arg(request.file)
                   .arg(sheets.first)
                   .arg(sheets.last())
                   .arg(sheets.code.isEmpty() ? QStringLiteral("a new game") : sheets.code)
            + setupText(request);
        break;
    }
    case Job::Check: {
        // Check's three values are each optional and go through quoted; unlike an export's code,
        // the check's game is kept as typed, so abc-234 stays abc-234.
        const CheckOptions &check = request.checkOptions;
        text = QStringLiteral("check %1: game %2, called %3, pattern %4")
                   .arg(check.card, quoted(check.code), quoted(check.called), quoted(check.pattern));
        break;
    }
    }
    // Qt's own arguments are added after any job, windows included. They come back in Qt's
    // one-dash form with the value as its own word, so --style=fusion reads -style fusion.
    if (!request.qtArguments.isEmpty())
        text += QStringLiteral("; Qt ") + request.qtArguments.join(u' ');
    return text;
}

} // namespace

// Tests readRequest and usageText straight from their inputs and outputs, comparing whole
// descriptions so that any field read wrongly shows up in the failure message.
class CliOptionsTest : public QObject
{
    Q_OBJECT

private slots:
    void readsWhatIsAsked_data();
    void readsWhatIsAsked();
    void usageErrors_data();
    void usageErrors();
    void helpListsTheOptionsItReads();
};

// Each row pairs a list of arguments with the line described() should make from the request read
// from them.
void CliOptionsTest::readsWhatIsAsked_data()
{
    // clang-format off
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("request");

    // With no job asked for, the windows open; a lone -- ends the options without asking for
    // anything either.
    QTest::newRow("nothing") << QStringList{} << "windows";
    QTest::newRow("end of options alone") << QStringList{"--"} << "windows";
    // Qt's options are set aside in qtArguments and never choose a job, so they still leave the
    // windows as the job.
    QTest::newRow("Qt's options alone") << QStringList{"-platform", "offscreen", "-reverse"}
                                        << "windows; Qt -platform offscreen -reverse";
    QTest::newRow("Qt's with two dashes and its value attached") << QStringList{"--style=fusion"}
                                                                 << "windows; Qt -style fusion";

    // An export on its own deals sheets 1 to 10 of a game not yet made.
    QTest::newRow("export") << QStringList{"--export", "s.pdf"} << "export s.pdf: sheets 1-10 of a new game";
    // Options may come in any order, and a code with a dash is read as its six characters in
    // capitals.
    QTest::newRow("export, any order") << QStringList{"--first", "2", "--game", "abc-234", "--export", "s.pdf",
                                                      "--sheets", "3"}
                                       << "export s.pdf: sheets 2-4 of ABC234";
    // Our options also take a single dash, and a value attached with = may hold a space.
    QTest::newRow("values attached, one dash") << QStringList{"-export=my sheets.pdf", "--sheets=1"}
                                               << "export my sheets.pdf: sheets 1-1 of a new game";
    // 9991 plus the default 10 sheets ends exactly on sheet 10000, the last a game has; 9992 goes
    // one past it and is refused in the usage error rows.
    QTest::newRow("the last sheets of a game") << QStringList{"--export", "s.pdf", "--game", "ABC 234", "--first",
                                                              "9991"}
                                               << "export s.pdf: sheets 9991-10000 of ABC234";
    QTest::newRow("all of a game") << QStringList{"--export", "s.pdf", "--sheets", "10000"}
                                   << "export s.pdf: sheets 1-10000 of a new game";
    QTest::newRow("Qt's option first, then an export") << QStringList{"-style", "Fusion", "--export", "x.pdf"}
                                                       << "export x.pdf: sheets 1-10 of a new game; Qt -style Fusion";
    // Qt's option may sit between ours, and its value attached with = is split off just as it is
    // at the front.
    QTest::newRow("Qt's option among ours") << QStringList{"--export", "x.pdf", "--platform=xcb", "--sheets", "2"}
                                            << "export x.pdf: sheets 1-2 of a new game; Qt -platform xcb";

    // --balls 90 alone gives one strip a page, not the four cards that 75 balls default to.
    QTest::newRow("90 balls, one strip a page") << QStringList{"--export", "s.pdf", "--balls", "90"}
                                                << "export s.pdf: sheets 1-10 of a new game; kind 90 per page 1";
    // --per-page is read even when it comes before --balls, so the kind does not have to come
    // first.
    QTest::newRow("90 balls, two strips a page") << QStringList{"--per-page", "2", "--export", "s.pdf", "--balls=90"}
                                                 << "export s.pdf: sheets 1-10 of a new game; kind 90 per page 2";
    QTest::newRow("75 balls said") << QStringList{"--export", "s.pdf", "--balls", "75"} << "export s.pdf: sheets 1-10 of a new game";
    QTest::newRow("75 balls large print") << QStringList{"--export", "s.pdf", "--per-page", "1"}
                                          << "export s.pdf: sheets 1-10 of a new game; kind 75 per page 1";
    // Words default to four cards a page on a 5x5 grid with a free centre.
    QTest::newRow("words, defaults") << QStringList{"--export", "s.pdf", "--words", "l.txt"}
                                     << "export s.pdf: sheets 1-10 of a new game; kind words per page 4 grid 5 free list l.txt";
    QTest::newRow("words, every choice") << QStringList{"--no-free", "--grid", "3", "--words", "l.txt", "--per-page", "2",
                                                        "--no-call-sheet", "--export", "s.pdf"}
        << "export s.pdf: sheets 1-10 of a new game; kind words per page 2 grid 3 list l.txt no call sheet";
    // --no-free is accepted with a 4x4 grid and shows no free part; with 75 balls it is refused,
    // as a usage error row shows.
    QTest::newRow("words, no free centre on 4x4 is none anyway") << QStringList{"--export", "s.pdf", "--words", "l.txt", "--grid", "4", "--no-free"}
        << "export s.pdf: sheets 1-10 of a new game; kind words per page 4 grid 4 list l.txt";
    // --pictures chooses the pictures kind by itself, and --picture-names is accepted before it.
    QTest::newRow("pictures named") << QStringList{"--export", "s.pdf", "--picture-names", "--pictures", "pics"}
                                    << "export s.pdf: sheets 1-10 of a new game; kind pictures per page 4 grid 5 free folder pics named";

    QTest::newRow("check with the saved game") << QStringList{"--check", "1-1"}
                                               << "check 1-1: game saved, called saved, pattern saved";
    // The called numbers are kept as one string exactly as typed, commas and spaces included;
    // reading them is left to the check.
    QTest::newRow("check with all given") << QStringList{"--pattern", "line", "--check", "1-1", "--game", "abc-234",
                                                         "--called", "B5,I27 43"}
                                          << "check 1-1: game \"abc-234\", called \"B5,I27 43\", pattern \"line\"";
    // An empty value attached with = is a value: no calls yet, rather than the saved calls.
    QTest::newRow("check, no calls yet") << QStringList{"--check=12-3", "--called="}
                                         << "check 12-3: game saved, called \"\", pattern saved";
    QTest::newRow("Qt's option first, then a check") << QStringList{"-platform", "offscreen", "--check", "1-1"}
        << "check 1-1: game saved, called saved, pattern saved; Qt -platform offscreen";
    QTest::newRow("calls") << QStringList{"--calls"} << "calls";
    QTest::newRow("calls of a saved game") << QStringList{"--game", "abc 234", "--calls"} << "calls of ABC234";
    QTest::newRow("report") << QStringList{"--report", "night.pdf"} << "report night.pdf of the last game";
    QTest::newRow("report of a saved game") << QStringList{"--game=abc-234", "--report", "r.pdf"}
                                            << "report r.pdf of ABC234";

    QTest::newRow("caller") << QStringList{"--caller"} << "caller of the last game, phones off";
    // --phones with no port falls back to the port in the settings.
    QTest::newRow("caller of a saved game, phones on") << QStringList{"--caller", "--game", "abc-234", "--phones"}
                                                       << "caller of ABC234, phones on the settings' port";
    QTest::newRow("phones on a port") << QStringList{"--phones", "8800", "--caller"} << "caller of the last game, phones on 8800";
    QTest::newRow("phones' port attached") << QStringList{"--caller", "--phones=9000"} << "caller of the last game, phones on 9000";
    // A word that starts with a dash after --phones is never taken as its port, whether it is our
    // option or Qt's.
    QTest::newRow("phones' port left out before an option") << QStringList{"--caller", "--phones", "--game", "ABC234"}
                                                            << "caller of ABC234, phones on the settings' port";
    QTest::newRow("phones' port left out before Qt's option") << QStringList{"--caller", "--phones", "-platform", "xcb"}
                                                              << "caller of the last game, phones on the settings' port; Qt -platform xcb";
    QTest::newRow("--help") << QStringList{"--help"} << "help";
    QTest::newRow("-h") << QStringList{"-h"} << "help";
    // Help keeps the Qt arguments that came before it.
    QTest::newRow("help after Qt's option") << QStringList{"-style", "fusion", "--help"}
                                            << "help; Qt -style fusion";
    QTest::newRow("help wins over a job") << QStringList{"--export", "x.pdf", "--help"} << "help";
    // Help wins over every mistake in the same line: a count of 0, a stray word, an unknown option
    // and a value missing at the end.
    QTest::newRow("help wins over mistakes") << QStringList{"--sheets", "0", "bogus", "--colour", "--help", "--first"}
                                             << "help";
    QTest::newRow("--version") << QStringList{"--version"} << "version";
    // Version wins over mistakes and over a clash of jobs, but not over help, as the next row
    // shows.
    QTest::newRow("version wins over mistakes") << QStringList{"--calls", "--check", "1-1", "--version"} << "version";
    QTest::newRow("help wins over version") << QStringList{"--version", "--help"} << "help";
    // clang-format on
}

void CliOptionsTest::readsWhatIsAsked()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, request);
    // Describing the whole request, rather than checking fields one by one, makes any field read
    // wrongly fail the comparison.
    QCOMPARE(described(readRequest(arguments)), request);
}

// Each row gives arguments that must be refused and the exact error text the request should carry.
void CliOptionsTest::usageErrors_data()
{
    // clang-format off
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("error");

    QTest::newRow("unknown option") << QStringList{"--export", "s.pdf", "--colour"} << "unknown option '--colour'";
    // Only the name of an unknown option is shown, without its value, and it is reported even
    // though a valid export follows.
    QTest::newRow("unknown option with a value first") << QStringList{"--colour=red", "--export", "s.pdf"}
                                                       << "unknown option '--colour'";
    QTest::newRow("unknown short option") << QStringList{"--export", "s.pdf", "-x"} << "unknown option '-x'";
    // Control characters in an argument that is echoed back are written as \x escapes, so they
    // show as text in the message.
    QTest::newRow("unknown option, escape sequence") << QStringList{"--export", "s.pdf", "--\x1b]0;PWNED\x07"}
                                                     << "unknown option '--\\x1b]0;PWNED\\x07'";
    // An echoed argument is clipped: 120 * 1024 = 122880 characters come back as the first 100, an
    // ellipsis and the last 99, so 200 characters in all.
    QTest::newRow("stray argument, 120 KB") << QStringList{"--export", "s.pdf", QString(120 * 1024, u'y')}
                                            << "unexpected argument '" + QString(100, u'y') + u'\u2026' + QString(99, u'y') + "'";
    QTest::newRow("stray argument") << QStringList{"--export", "s.pdf", "more.pdf"}
                                    << "unexpected argument 'more.pdf'";
    QTest::newRow("stray argument first") << QStringList{"bogus", "--export", "s.pdf"}
                                          << "unexpected argument 'bogus'";
    QTest::newRow("stray argument after a check") << QStringList{"--check", "1-1", "1-2"}
                                                  << "unexpected argument '1-2'";
    // A lone dash is a stray argument, not an option.
    QTest::newRow("a lone dash") << QStringList{"-"} << "unexpected argument '-'";
    // After --, even a word that looks like our option counts as a stray argument.
    QTest::newRow("an option after the end of options") << QStringList{"--export", "s.pdf", "--", "--sheets"}
                                                        << "unexpected argument '--sheets'";
    // A missing value is reported with the placeholder the help uses: FILE.pdf, CARD or CODE; Qt's
    // options just say value.
    QTest::newRow("file missing") << QStringList{"--export"} << "missing FILE.pdf after '--export'";
    QTest::newRow("card missing") << QStringList{"--check"} << "missing CARD after '--check'";
    QTest::newRow("code missing") << QStringList{"--export", "s.pdf", "--game"} << "missing CODE after '--game'";
    QTest::newRow("Qt's value missing") << QStringList{"--export", "s.pdf", "-platform"}
                                        << "missing value after '-platform'";
    QTest::newRow("a switch given a value") << QStringList{"--calls=yes"} << "'--calls' takes no value";
    // An empty value attached with = gets its own message, apart from a value that is missing.
    QTest::newRow("empty file name") << QStringList{"--export="} << "--export needs a file name";

    // Giving an option twice is refused even when the two forms differ, one separate and one
    // attached with =.
    QTest::newRow("file twice") << QStringList{"--export", "a.pdf", "--export=b.pdf"}
                                << "--export is given more than once";
    QTest::newRow("count twice") << QStringList{"--sheets=2", "--export", "s.pdf", "--sheets", "3"}
                                 << "--sheets is given more than once";
    QTest::newRow("card twice") << QStringList{"--check", "1-1", "--check", "1-2"} << "--check is given more than once";
    QTest::newRow("game twice") << QStringList{"--export", "s.pdf", "--game", "ABC234", "--game", "ABC235"}
                                << "--game is given more than once";

    // One message covers every clash between the five jobs, whichever two are given.
    const QString separate =
        QStringLiteral("--export, --check, --calls, --report and --caller are separate jobs: give one of them");
    QTest::newRow("check and calls") << QStringList{"--calls", "--check", "1-1"} << separate;
    QTest::newRow("report and export") << QStringList{"--report", "r.pdf", "--export", "s.pdf"} << separate;
    QTest::newRow("report without a file") << QStringList{"--report="} << "--report needs a file name";
    QTest::newRow("report of many sheets") << QStringList{"--report", "r.pdf", "--sheets", "3"}
                                           << "--sheets needs --export FILE.pdf";
    QTest::newRow("check and export") << QStringList{"--check", "1-1", "--export", "s.pdf"} << separate;
    QTest::newRow("caller and export") << QStringList{"--caller", "--export", "s.pdf"} << separate;
    QTest::newRow("phones alone") << QStringList{"--phones"} << "--phones needs --caller";
    QTest::newRow("phones with an export") << QStringList{"--export", "s.pdf", "--phones", "8800"}
                                           << "--phones needs --caller";
    // Port 0 is refused here, even though the request uses 0 for the settings' port; only --phones
    // with no port reaches that case.
    QTest::newRow("phones on port 0") << QStringList{"--caller", "--phones", "0"}
                                      << "--phones takes a port from 1 to 65535, not '0'";
    QTest::newRow("phones past the last port") << QStringList{"--caller", "--phones=65536"}
                                               << "--phones takes a port from 1 to 65535, not '65536'";
    QTest::newRow("phones on a word") << QStringList{"--caller", "--phones", "eight"}
                                      << "--phones takes a port from 1 to 65535, not 'eight'";
    QTest::newRow("caller with a count") << QStringList{"--caller", "--sheets", "3"} << "--sheets needs --export FILE.pdf";
    QTest::newRow("count without a file") << QStringList{"--sheets", "4"} << "--sheets needs --export FILE.pdf";
    QTest::newRow("count with a check") << QStringList{"--check", "1-1", "--sheets", "4"}
                                        << "--sheets needs --export FILE.pdf";
    QTest::newRow("game alone") << QStringList{"--game", "ABC234"}
                                << "--game needs --export FILE.pdf or --check CARD or --calls or --report FILE.pdf or "
                                   "--caller";
    QTest::newRow("first alone") << QStringList{"--first=3"} << "--first needs --export FILE.pdf";
    QTest::newRow("called alone") << QStringList{"--called", "5"} << "--called needs --check CARD";
    QTest::newRow("pattern with the calls") << QStringList{"--calls", "--pattern", "x"}
                                            << "--pattern needs --check CARD";
    QTest::newRow("pattern with an export") << QStringList{"--export", "s.pdf", "--pattern", "x"}
                                            << "--pattern needs --check CARD";

    const QString kinds = QStringLiteral("--balls and --words are separate kinds of game: give one of them");
    // The names in the message come in a fixed order, not the order typed: words then balls reads
    // --balls and --words, and pictures then words reads --words and --pictures.
    QTest::newRow("balls and words") << QStringList{"--export", "s.pdf", "--words", "l.txt", "--balls", "75"} << kinds;
    QTest::newRow("words and pictures") << QStringList{"--export", "s.pdf", "--pictures", "p", "--words", "l.txt"}
                                        << "--words and --pictures are separate kinds of game: give one of them";
    QTest::newRow("balls other than 75 or 90") << QStringList{"--export", "s.pdf", "--balls", "80"}
                                               << "--balls takes 75 or 90, not '80'";
    QTest::newRow("balls naming another kind") << QStringList{"--export", "s.pdf", "--balls", "words"}
                                               << "--balls takes 75 or 90, not 'words'";
    QTest::newRow("words without a file") << QStringList{"--export", "s.pdf", "--words="} << "--words needs a file name";
    QTest::newRow("grid with 90 balls") << QStringList{"--export", "s.pdf", "--balls", "90", "--grid", "5"}
                                        << "--grid does not go with --balls 90";
    QTest::newRow("grid with 75 balls") << QStringList{"--export", "s.pdf", "--grid", "3"}
                                        << "--grid does not go with --balls 75";
    // The grid message names the list it applies to, and a control character in that name is
    // escaped as well (next row).
    QTest::newRow("grid of 6") << QStringList{"--export", "s.pdf", "--words", "l.txt", "--grid", "6"}
                               << "--grid takes 3, 4 or 5 with --words l.txt, not '6'";
    QTest::newRow("grid of 6, list's name with a bell") << QStringList{"--export", "s.pdf", "--words", "l\a.txt", "--grid", "6"}
                                                       << "--grid takes 3, 4 or 5 with --words l\\x07.txt, not '6'";
    QTest::newRow("balls, escape sequence") << QStringList{"--export", "s.pdf", "--balls", "\x1b[2J"}
                                            << "--balls takes 75 or 90, not '\\x1b[2J'";
    QTest::newRow("no free centre with numbers") << QStringList{"--export", "s.pdf", "--no-free"}
                                                 << "--no-free does not go with --balls 75";
    // The pages allowed depend on the kind: 1 or 2 strips with 90 balls, and 1, 2 or 4 cards with
    // 75.
    QTest::newRow("four strips a page") << QStringList{"--export", "s.pdf", "--balls", "90", "--per-page", "4"}
                                        << "--per-page takes 1 or 2 with --balls 90, not '4'";
    QTest::newRow("three cards a page") << QStringList{"--export", "s.pdf", "--per-page", "3"}
                                        << "--per-page takes 1, 2 or 4 with --balls 75, not '3'";
    QTest::newRow("names without pictures") << QStringList{"--export", "s.pdf", "--words", "l.txt", "--picture-names"}
                                            << "--picture-names needs --pictures FOLDER";
    QTest::newRow("words with a check") << QStringList{"--check", "1-1", "--words", "l.txt"}
                                        << "--words needs --export FILE.pdf";
    QTest::newRow("no call sheet alone") << QStringList{"--no-call-sheet"} << "--no-call-sheet needs --export FILE.pdf";

    // The sheet count must be a whole number from 1 to 10000; a trailing control character makes
    // it fail too, and it is echoed escaped.
    QTest::newRow("no sheets") << QStringList{"--export", "s.pdf", "--sheets", "0"}
                               << "--sheets takes a whole number from 1 to 10000, not '0'";
    QTest::newRow("too many sheets") << QStringList{"--export=s.pdf", "--sheets=10001"}
                                     << "--sheets takes a whole number from 1 to 10000, not '10001'";
    QTest::newRow("count not a number") << QStringList{"--export", "s.pdf", "--sheets", "four"}
                                        << "--sheets takes a whole number from 1 to 10000, not 'four'";
    QTest::newRow("count, a bell") << QStringList{"--export", "s.pdf", "--sheets", "4\a"}
                                   << "--sheets takes a whole number from 1 to 10000, not '4\\x07'";
    // A bad code names the first character it may not contain.
    QTest::newRow("bad code") << QStringList{"--export", "s.pdf", "--game", "ABO234"}
        << "--game: \"ABO234\" is not a game code: it may not contain \"O\" (a code uses the digits 2-9 and the "
           "letters except I, L and O).";
    // The dash is not counted, so ab-23 has only five characters.
    QTest::newRow("short code") << QStringList{"--export", "s.pdf", "--game=ab-23"}
                                << "--game: \"ab-23\" is not a game code: a code has 6 characters.";
    QTest::newRow("code with an escape sequence") << QStringList{"--export", "s.pdf", "--game", "AB\x1b[2J"}
        << "--game: \"AB\\x1b[2J\" is not a game code: it may not contain \"\\x1b\" (a code uses the digits 2-9 and "
           "the letters except I, L and O).";
    // A character outside the basic plane is echoed as itself, not escaped, and named as a single
    // character.
    QTest::newRow("code with an emoji") << QStringList{"--export", "s.pdf", "--game", "AB\U0001F600234"}
        << "--game: \"AB\U0001F600234\" is not a game code: it may not contain \"\U0001F600\" (a code uses the digits "
           "2-9 and the letters except I, L and O).";
    QTest::newRow("first without a game") << QStringList{"--export", "s.pdf", "--first", "11"}
        << "--first needs --game CODE: more sheets belong to a game already made";
    QTest::newRow("first sheet 0") << QStringList{"--export", "s.pdf", "--game", "ABC234", "--first", "0"}
                                   << "--first takes a whole number from 1 to 10000, not '0'";
    QTest::newRow("first not a number") << QStringList{"--export", "s.pdf", "--game", "ABC234", "--first", "one"}
                                        << "--first takes a whole number from 1 to 10000, not 'one'";
    // 9999 with 3 sheets would end on 9999 + 3 - 1 = 10001, one past the last sheet.
    QTest::newRow("past the last sheet") << QStringList{"--export", "s.pdf", "--sheets", "3", "--first", "9999",
                                                        "--game", "ABC234"}
                                         << "--first 9999 with 3 sheets goes past sheet 10000, a game's last";
    // The default of 10 sheets counts toward the limit: 9992 + 10 - 1 = 10001.
    QTest::newRow("default count past the last sheet") << QStringList{"--first=9992", "--game=ABC234", "--export",
                                                                      "s.pdf"}
        << "--first 9992 with 10 sheets goes past sheet 10000, a game's last";
    // clang-format on
}

void CliOptionsTest::usageErrors()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, error);
    // Every row must end in a usage error, so a row that got read as a job fails here with its
    // full description shown.
    QCOMPARE(described(readRequest(arguments)), QStringLiteral("usage error: ") + error);
}

// Checks that the help lists only options readRequest knows, lines them up, and that its usage
// lines name only options it lists.
void CliOptionsTest::helpListsTheOptionsItReads()
{
    const QString help = usageText();
    const QStringList lines = help.split(u'\n');
    // This matches an option line: two spaces, --name, an optional value of one word, spaces, then
    // the first character of its help. Group 1 is the name and group 2 is the value with its
    // leading space.
    QRegularExpression optionLine(QStringLiteral("^  --([a-z-]+)( [^ ]+)? +\\S"));
    QStringList listed;
    for (const QString &line : lines) {
        // Every line of the help, not just the option lines, must fit in 80 columns.
        QVERIFY2(line.size() <= 80, qPrintable(line));
        const QRegularExpressionMatch match = optionLine.match(line);
        if (!match.hasMatch())
            continue;
        listed << match.captured(1);
        // The help of every option starts in one column, however long the option's name and value.
        QVERIFY2(match.capturedLength() == 22, qPrintable(line));
        // Each listed option is fed back with its placeholder as value, for example --sheets N. A
        // placeholder may well be refused for other reasons, so only being unknown, missing a
        // value or refusing one fails the test.
        QStringList arguments{QStringLiteral("--") + match.captured(1)};
        if (match.hasCaptured(2))
            arguments << match.captured(2).mid(1);
        const Request request = readRequest(arguments);
        QVERIFY2(!request.error.startsWith(QLatin1String("unknown option"))
                     && !request.error.startsWith(QLatin1String("missing"))
                     && !request.error.contains(QLatin1String("no value")),
                 qPrintable(line + QStringLiteral(": ") + request.error));
    }
    // Report and caller are not required in this list; the usage lines below are checked for them
    // instead.
    for (const QString &job : {QStringLiteral("export"), QStringLiteral("check"), QStringLiteral("calls"),
                               QStringLiteral("help"), QStringLiteral("version")})
        QVERIFY2(listed.contains(job), qPrintable(help));

    // A usage line for each job, each naming what the options list.
    const QString usage = help.section(QStringLiteral("\n\n"), 0, 0);
    QStringList jobs;
    // A usage line starts with "Usage: " or seven spaces, the same width, then quillbrook --job;
    // otherwise it must be a continuation line of 20 spaces opening a bracket.
    const QRegularExpression usageLine(QStringLiteral("^(Usage: |       )quillbrook --([a-z-]+)|^ {20}\\["));
    for (const QString &line : usage.split(u'\n')) {
        const QRegularExpressionMatch match = usageLine.match(line);
        // Every line of the first paragraph must be one of those forms, so no other text can slip
        // into the usage.
        QVERIFY2(match.hasMatch(), qPrintable(line));
        if (match.hasCaptured(2))
            jobs << match.captured(2);
    }
    // The jobs must appear in this order, one usage line each.
    QCOMPARE(jobs, (QStringList{"export", "check", "calls", "report", "caller"}));
    QVERIFY2(usage.contains(QLatin1String("quillbrook --caller [--game CODE] [--phones [PORT]]")), qPrintable(usage));
    QVERIFY2(usage.contains(QLatin1String("--export FILE.pdf [--sheets N] [--game CODE]")), qPrintable(usage));
    // Every --name in the usage paragraph, inside brackets too, must also appear in the option
    // list, so the usage cannot name an option the list leaves out.
    QRegularExpressionMatchIterator named = QRegularExpression(QStringLiteral("--([a-z-]+)")).globalMatch(usage);
    QVERIFY(named.hasNext());
    while (named.hasNext()) {
        const QString name = named.next().captured(1);
        QVERIFY2(listed.contains(name), qPrintable(name));
    }
}

QTEST_APPLESS_MAIN(CliOptionsTest)
#include "cli_options.moc"
