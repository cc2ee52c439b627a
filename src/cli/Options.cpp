/*
 * Turns the program's arguments into a Request in three passes over one table of options, with no
 * application object. sortOut walks the arguments into one value slot per table row, a list of
 * Qt's own options to pass on, and the first mistake. chooseJob then picks the single job asked
 * for. readOptions runs each given row's reader in table order, so a reader may rely on rows above
 * it, such as the kind being chosen before --grid. usageText builds the help from the same table,
 * and ApplicationArguments rebuilds argc and argv for the application from the kept Qt options.
 */
#include "cli/Options.h"

#include "cards/Card.h"
#include "cards/GameCode.h"
#include "cards/GameKind.h"
#include "text/QuotedText.h"

#include <QCoreApplication>

#include <optional>

namespace {

using Job = Request::Job;

// Fills the request from the option's value (empty for a switch); an error text when the value is wrong.
// Options are read in the table's order, after the job is known.
using Reader = QString (*)(const QString &value, Request &request);

// The value as a count or number of sheets, 1 to a game's last; an error text when it is not one.
QString readSheetNumber(const QString &name, const QString &value, int *number)
{
    // The number is stored before it is checked, so on a mistake the field holds the bad value (0
    // when the text is no integer) while the request becomes a usage error. For example, '12x'
    // fails as no whole number and '0' fails as below 1.
    bool whole = false;
    *number = value.toInt(&whole);
    if (!whole || *number < 1 || *number > LastGameSheet)
        return QCoreApplication::translate("CommandLine", "--%1 takes a whole number from 1 to %2, not '%3'")
            .arg(name)
            .arg(LastGameSheet)
            .arg(quotable(value));
    return {};
}

QString readExportFile(const QString &value, Request &request)
{
    // The file is kept even when empty. An empty value comes from '--export=' or from an empty
    // next argument, since a required value is taken whatever it is.
    request.file = value;
    return value.isEmpty() ? QCoreApplication::translate("CommandLine", "--export needs a file name") : QString();
}

QString readSheetCount(const QString &value, Request &request)
{
    return readSheetNumber(QStringLiteral("sheets"), value, &request.sheets.count);
}

QString readGame(const QString &value, Request &request)
{
    // For --check the code is kept as typed and left for the check to parse. Every other job
    // parses it now, and an empty code from readGameCode counts as failure, with its why as the
    // message.
    if (request.job == Job::Check) {
        request.checkOptions.code = value; // the check reads it, with the rest of its options
        return {};
    }
    QString why;
    request.sheets.code = readGameCode(value, &why);
    return request.sheets.code.isEmpty() ? QCoreApplication::translate("CommandLine", "--game: %1").arg(why)
                                         : QString();
}

// After --sheets and --game in the table: it needs both the count and the code.
QString readFirstSheet(const QString &value, Request &request)
{
    // A --game that failed to parse has already stopped readOptions before this row, so an empty
    // code here means --game was not given.
    if (request.sheets.code.isEmpty())
        return QCoreApplication::translate("CommandLine",
                                           "--first needs --game CODE: more sheets belong to a game already made");
    SheetRange &sheets = request.sheets;
    const QString why = readSheetNumber(QStringLiteral("first"), value, &sheets.first);
    // The range is checked only once the first number itself is valid. sheets.count is already
    // final, because --sheets comes earlier in the table than --first.
    if (!why.isEmpty() || sheets.last() <= LastGameSheet)
        return why;
    return QCoreApplication::translate("CommandLine", "--first %1 with %2 sheets goes past sheet %3, a game's last")
        .arg(sheets.first)
        .arg(sheets.count)
        .arg(LastGameSheet);
}

// "1, 2 or 4"
QString choices(const QList<int> &values)
{
    // For example, {1, 2, 4} joins '1, 2' before the last value, giving '1, 2 or 4'. One value is
    // returned alone, and none gives an empty text.
    QStringList texts;
    for (const int value : values)
        texts << QString::number(value);
    return texts.size() < 2 ? texts.join(QString())
                            //: Choices of a value, as in "1, 2 or 4".
                            : QCoreApplication::translate("CommandLine", "%1 or %2")
                                  .arg(texts.mid(0, texts.size() - 1).join(QStringLiteral(", ")), texts.last());
}

const GameKind &chosenKind(const Request &request)
{
    return kindOf(request.sheets.setup);
}

// What chose the kind, for the messages: the default is named as if it had been given.
QString kindOptionText(const Request &request)
{
    return request.kindOption.isEmpty() ? QStringLiteral("--balls 75") : request.kindOption;
}

// --balls, --words and --pictures each choose the kind of game; only one may be given.
QString chooseKind(GameKindId kind, const QString &option, Request &request)
{
    // For example, with '--balls 90 --words a.txt' this fails when --words is read, because the
    // --balls row comes first. Each option is named by the text before its first space: '--balls'
    // and '--words'.
    if (!request.kindOption.isEmpty())
        return QCoreApplication::translate("CommandLine", "%1 and %2 are separate kinds of game: give one of them")
            .arg(request.kindOption.section(u' ', 0, 0), option.section(u' ', 0, 0));
    request.kindOption = option;
    GameSetup &setup = request.sheets.setup;
    setup.kind = kind;
    // Choosing the kind resets the per-page count to that kind's default. --per-page lies further
    // down the table, so a value given for it still overrides this.
    setup.perPage = perPageDefault(gameKind(kind));
    return {};
}

// After the kind's rows in the table: a value the chosen kind does not offer is a mistake.
QString readChoice(const QString &name, const QString &value, const QList<int> &offered, const Request &request,
                   int *chosen)
{
    // An empty offer means the chosen kind has no such setting at all, which gets its own message
    // apart from a value outside the offer.
    if (offered.isEmpty())
        return QCoreApplication::translate("CommandLine", "--%1 does not go with %2")
            .arg(name, kindOptionText(request));
    bool whole = false;
    const int number = value.toInt(&whole);
    // For example, with an offer of {3, 4, 5}, both '6' and '4.0' fail, since toInt accepts no
    // decimals. The message then lists '3, 4 or 5'.
    if (!whole || !offered.contains(number))
        return QCoreApplication::translate("CommandLine", "--%1 takes %2 with %3, not '%4'")
            .arg(name, choices(offered), kindOptionText(request), quotable(value));
    *chosen = number;
    return {};
}

QString readBalls(const QString &value, Request &request)
{
    GameKindId kind;
    // A name that matches a kind whose entries are not numbers is refused the same way as an
    // unknown name.
    if (!gameKindNamed(value, &kind) || gameKind(kind).entrySource() != EntrySource::Numbers)
        return QCoreApplication::translate("CommandLine", "--balls takes 75 or 90, not '%1'").arg(quotable(value));
    return chooseKind(kind, QStringLiteral("--balls ") + value, request);
}

// The kind of game whose calls come from `source`.
GameKindId kindFrom(EntrySource source)
{
    // Returns the first kind, in the order gameKinds gives, whose entries come from that source.
    // The end is marked unreachable, so every source passed here must have a kind.
    for (const GameKindId kind : gameKinds())
        if (gameKind(kind).entrySource() == source)
            return kind;
    Q_UNREACHABLE();
}

QString readWords(const QString &value, Request &request)
{
    if (value.isEmpty())
        return QCoreApplication::translate("CommandLine", "--words needs a file name");
    // Only the name is kept; nothing opens the file while the arguments are read.
    request.listFile = value;
    return chooseKind(kindFrom(EntrySource::WordList), QStringLiteral("--words ") + quotablePath(value), request);
}

QString readPictures(const QString &value, Request &request)
{
    if (value.isEmpty())
        return QCoreApplication::translate("CommandLine", "--pictures needs a folder");
    request.sheets.setup.pictureFolder = value;
    return chooseKind(kindFrom(EntrySource::PictureFolder), QStringLiteral("--pictures ") + quotablePath(value),
                      request);
}

QString readPictureNames(const QString &, Request &request)
{
    // --picture-names sits below --pictures in the table, so the kind is already settled here.
    // With no kind option given, the default kind is the one checked.
    if (chosenKind(request).entrySource() != EntrySource::PictureFolder)
        return QCoreApplication::translate("CommandLine", "--picture-names needs --pictures FOLDER");
    request.sheets.setup.pictureNames = true;
    request.setupOptions << QStringLiteral("--picture-names");
    return {};
}

QString readGrid(const QString &value, Request &request)
{
    // setupOptions records, in table order, the setup options given besides the kind. The name is
    // recorded before the value is checked.
    request.setupOptions << QStringLiteral("--grid");
    return readChoice(QStringLiteral("grid"), value, chosenKind(request).gridSizes(), request,
                      &request.sheets.setup.gridSize);
}

QString readNoFree(const QString &, Request &request)
{
    request.setupOptions << QStringLiteral("--no-free");
    // Whether the free centre may be turned off depends on the chosen kind alone; the grid size is
    // not consulted here.
    if (!chosenKind(request).freeCentreOptional())
        return QCoreApplication::translate("CommandLine", "--no-free does not go with %1").arg(kindOptionText(request));
    request.sheets.setup.freeCentre = false;
    return {};
}

QString readPerPage(const QString &value, Request &request)
{
    request.setupOptions << QStringLiteral("--per-page");
    return readChoice(QStringLiteral("per-page"), value, chosenKind(request).perPageChoices(), request,
                      &request.sheets.setup.perPage);
}

QString readPhones(const QString &value, Request &request)
{
    // An empty value means the settings' port (0). It comes from '--phones' followed by another
    // option or by nothing. The Request default of -1 remains only when --phones is absent.
    if (value.isEmpty()) {
        request.phonesPort = 0;
        return {};
    }
    bool whole = false;
    const int port = value.toInt(&whole);
    // 65535 is the highest TCP port. 0 is refused as typed text, since 0 already stands for the
    // settings' port.
    if (!whole || port < 1 || port > 65535)
        return QCoreApplication::translate("CommandLine", "--phones takes a port from 1 to 65535, not '%1'")
            .arg(quotable(value));
    request.phonesPort = port;
    return {};
}

// The program's options, in the order the help lists them and the request reads them. A new option is one
// more row here, with its reading into the request.
struct Option {
    QStringList names;     // the last is the one the help shows
    const char *valueName; // nullptr for a switch; in brackets for a value that may be left out
    const char *help;      // translated where shown; lines after the first are indented under it
    Job job;               // the job the option asks for; Windows for one that goes with jobs
    // Checked only for rows whose job is Windows. usageText also lists the row, bracketed, under
    // each job named here.
    QList<Job> goesWith;   // the jobs it may go with
    Reader read;           // nullptr when the option is its job alone
};

const QList<Option> &optionTable()
{
    // Built once on first use and never changed, so a row's address and index identify it.
    // Arguments stores values by index, and sortOut and given turn row pointers back into indices.
    // Row order is also reading order: --sheets and --game come before --first, and the kind
    // options come before --picture-names, --grid, --no-free and --per-page.
    static const QList<Option> table{
        {{QStringLiteral("export")},
         "FILE.pdf",
         QT_TRANSLATE_NOOP("CommandLine",
                           "write numbered sheets of a game into one PDF with the saved\n"
                           "settings, and exit without opening a window"),
         Job::Export,
         {},
         readExportFile},
        {{QStringLiteral("sheets")},
         "N",
         QT_TRANSLATE_NOOP("CommandLine", "how many sheets to write, 1 to 10000 (default 10)"),
         Job::Windows,
         {Job::Export},
         readSheetCount},
        {{QStringLiteral("game")},
         "CODE",
         QT_TRANSLATE_NOOP("CommandLine",
                           "the game: with --export, whose sheets to write (default:\n"
                           "a new game); with --check, --calls, --report or --caller,\n"
                           "a saved game (default: the one printed or played last)"),
         Job::Windows,
         {Job::Export, Job::Check, Job::Calls, Job::Report, Job::Caller},
         readGame},
        {{QStringLiteral("first")},
         "K",
         QT_TRANSLATE_NOOP("CommandLine",
                           "with --game: the number of the first sheet (default 1);\n"
                           "sheets K to K+N-1 are written, up to 10000"),
         Job::Windows,
         {Job::Export},
         readFirstSheet},
        {{QStringLiteral("balls")},
         "75|90",
         QT_TRANSLATE_NOOP("CommandLine",
                           "with --export: numbers 1-75 on cards of 5x5 (the default),\n"
                           "or 1-90 on tickets in strips of six"),
         Job::Windows,
         {Job::Export},
         readBalls},
        {{QStringLiteral("words")},
         "LIST.txt",
         QT_TRANSLATE_NOOP("CommandLine",
                           "with --export: a game of own words, one a line in a UTF-8\n"
                           "text file (empty lines and lines starting with # skipped)"),
         Job::Windows,
         {Job::Export},
         readWords},
        {{QStringLiteral("pictures")},
         "FOLDER",
         QT_TRANSLATE_NOOP("CommandLine",
                           "with --export: a game of own pictures, each JPEG or PNG\n"
                           "file in FOLDER named by its file name"),
         Job::Windows,
         {Job::Export},
         readPictures},
        {{QStringLiteral("picture-names")},
         nullptr,
         QT_TRANSLATE_NOOP("CommandLine", "with --pictures: each picture's name under it on the cards"),
         Job::Windows,
         {Job::Export},
         readPictureNames},
        {{QStringLiteral("grid")},
         "3|4|5",
         QT_TRANSLATE_NOOP("CommandLine", "with --words or --pictures: cards of 3x3, 4x4 or 5x5\n(default 5)"),
         Job::Windows,
         {Job::Export},
         readGrid},
        {{QStringLiteral("no-free")},
         nullptr,
         QT_TRANSLATE_NOOP("CommandLine", "with --words or --pictures: no free centre on 3x3 and 5x5\ncards"),
         Job::Windows,
         {Job::Export},
         readNoFree},
        {{QStringLiteral("per-page")},
         "1|2|4",
         QT_TRANSLATE_NOOP("CommandLine",
                           "with --export: cards on a page, 1 (large print), 2 or 4\n"
                           "(default 4); with --balls 90, strips on a page, 1 or 2\n"
                           "(default 1)"),
         Job::Windows,
         {Job::Export},
         readPerPage},
        {{QStringLiteral("no-call-sheet")},
         nullptr,
         QT_TRANSLATE_NOOP("CommandLine",
                           "with --words or --pictures: leave out the caller's list\n"
                           "of every entry after the sheets"),
         Job::Windows,
         {Job::Export},
         [](const QString &, Request &request) {
             // Like every switch, its value is always empty, since sortOut refuses a value
             // attached to a switch.
             request.sheets.callSheet = false;
             return QString();
         }},
        {{QStringLiteral("check")},
         "CARD",
         QT_TRANSLATE_NOOP("CommandLine",
                           "print card CARD of a game (12-3: sheet 12, card 3, or strip\n"
                           "12, ticket 3) with the calls marked and whether it wins;\n"
                           "exit 0 when it wins, 1 when it does not"),
         Job::Check,
         {},
         [](const QString &value, Request &request) {
             // The card text, such as 12-3, is kept unparsed for the check to read with its other
             // options.
             request.checkOptions.card = value;
             return QString();
         }},
        {{QStringLiteral("called")},
         "LIST",
         QT_TRANSLATE_NOOP("CommandLine",
                           "with --check: the calls, as \"B12,I22 40\", or as \"apple,\n"
                           "banana split\" for own words, a comma inside an entry\n"
                           "doubled: \"Smith,, John\" (default: the saved game's)"),
         Job::Windows,
         {Job::Check},
         [](const QString &value, Request &request) {
             request.checkOptions.called = value;
             return QString();
         }},
        {{QStringLiteral("pattern")},
         "NAME",
         QT_TRANSLATE_NOOP("CommandLine",
                           "with --check: line, two-lines, corners, x, edge, full or\n"
                           "an own pattern's name; one-line, two-lines or full-house\n"
                           "for 90 balls; or a name as shown, such as \"Full house\"\n"
                           "(default: the saved game's)"),
         Job::Windows,
         {Job::Check},
         [](const QString &value, Request &request) {
             // The name is kept as typed; matching it to a pattern is left to the check.
             request.checkOptions.pattern = value;
             return QString();
         }},
        {{QStringLiteral("calls")},
         nullptr,
         QT_TRANSLATE_NOOP("CommandLine", "print a saved game: its code, its pattern and its calls"),
         Job::Calls,
         {},
         nullptr},
        {{QStringLiteral("report")},
         "FILE.pdf",
         QT_TRANSLATE_NOOP("CommandLine",
                           "write a saved game's report into one PDF: its sheets, its\n"
                           "calls with their times and its winners"),
         Job::Report,
         {},
         [](const QString &value, Request &request) {
             // --report fills the same file field as --export. Only one of them can survive, since
             // they are separate jobs and chooseJob refuses both together.
             request.file = value;
             return value.isEmpty() ? QCoreApplication::translate("CommandLine", "--report needs a file name")
                                    : QString();
         }},
        {{QStringLiteral("caller")},
         nullptr,
         QT_TRANSLATE_NOOP("CommandLine",
                           "open the Caller alone, without the control panel, to call\n"
                           "a saved game"),
         Job::Caller,
         {},
         nullptr},
        {{QStringLiteral("phones")},
         "[PORT]",
         QT_TRANSLATE_NOOP("CommandLine",
                           "with --caller: serve the game to the players' phones on\n"
                           "the local network, on PORT (default: the settings' port,\n"
                           "8775 or the next free one), and print the join addresses"),
         Job::Windows,
         {Job::Caller},
         readPhones},
        {{QStringLiteral("h"), QStringLiteral("help")},
         nullptr,
         QT_TRANSLATE_NOOP("CommandLine", "show this help and exit"),
         Job::Help,
         {},
         nullptr},
        {{QStringLiteral("version")},
         nullptr,
         QT_TRANSLATE_NOOP("CommandLine", "show the version and exit"),
         Job::Version,
         {},
         nullptr},
    };
    return table;
}

bool isWork(Job job)
{
    // These are the jobs an option asks for exclusively. Help and Version are left out because
    // readRequest handles them before any job is chosen, and Windows and UsageError are never
    // asked for by a single option.
    return job == Job::Export || job == Job::Check || job == Job::Calls || job == Job::Report || job == Job::Caller;
}

// "--export FILE.pdf"
QString spelled(const Option &option)
{
    // For example, the help row, named h and help, is spelled '--help', and --phones gives
    // '--phones [PORT]'. A switch gets no value name.
    QString text = QStringLiteral("--") + option.names.last();
    if (option.valueName)
        text += u' ' + QLatin1String(option.valueName);
    return text;
}

const Option *optionNamed(const QString &name)
{
    // Names are matched without their dashes, so '-h', '--h', '-help' and '--help' all find the
    // help row.
    for (const Option &option : optionTable())
        if (option.names.contains(name))
            return &option;
    return nullptr;
}

const Option &optionFor(Job job)
{
    // Callers pass only jobs that own a row, which is why the end is marked unreachable.
    for (const Option &option : optionTable())
        if (option.job == job)
            return option;
    Q_UNREACHABLE();
}

// "a, b and c"
QString listed(const QStringList &items)
{
    // For example, {'--export', '--check', '--calls'} gives '--export, --check and --calls'.
    if (items.size() < 2)
        return items.join(QString());
    //: Options listed, as in "--export, --check and --calls".
    return QCoreApplication::translate("CommandLine", "%1 and %2")
        .arg(items.mid(0, items.size() - 1).join(QStringLiteral(", ")), items.last());
}

// Qt's own options, which go to the application object: those of any application, and those of X11.
struct QtOption {
    const char *name;
    bool takesValue;
};

// Names are kept without dashes. takesValue tells sortOut whether to consume the next argument, as
// in '-style Fusion'.
constexpr QtOption qtOptions[]{{"platform", true},      {"platformpluginpath", true},
                               {"platformtheme", true}, {"plugin", true},
                               {"qmljsdebugger", true}, {"qwindowgeometry", true},
                               {"qwindowicon", true},   {"qwindowtitle", true},
                               {"reverse", false},      {"session", true},
                               {"display", true},       {"geometry", true},
                               {"style", true},         {"stylesheet", true},
                               {"widgetcount", false}};

const QtOption *qtOptionNamed(const QString &name)
{
    for (const QtOption &option : qtOptions)
        if (name == QLatin1String(option.name))
            return &option;
    return nullptr;
}

// The arguments sorted out: each option of the program with its value, Qt's options, the first mistake.
struct Arguments {
    // An empty optional means the option was not given. A given switch stores an empty string,
    // which still counts as given.
    std::vector<std::optional<QString>> values; // by the option's row in the table
    QStringList qt;
    QString mistake;

    // Only the first mistake is kept, so later ones found during the walk do not replace it.
    void note(const QString &why)
    {
        if (mistake.isEmpty())
            mistake = why;
    }
};

// Walks the arguments: "--name value" or "--name=value", one dash as well as two, "--" ending the options.
// A value is the next argument, whatever it looks like, as for most programs.
Arguments sortOut(const QStringList &arguments)
{
    Arguments sorted;
    sorted.values.resize(optionTable().size());
    bool optionsEnded = false;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString &argument = arguments[i];
        // The program takes no plain arguments. So every non-option argument is a mistake, and so
        // is each argument after '--' and a lone '-'.
        if (optionsEnded || !argument.startsWith(u'-') || argument == QLatin1String("-")) {
            sorted.note(QCoreApplication::translate("CommandLine", "unexpected argument '%1'").arg(quotable(argument)));
            continue;
        }
        if (argument == QLatin1String("--")) {
            optionsEnded = true;
            continue;
        }
        // For example, '--game=AB=C' gives typed '--game', name 'game' and value 'AB=C', because
        // the value is everything after the first '='.
        const QString typed = argument.section(u'=', 0, 0);
        const QString name = typed.mid(typed.startsWith(QLatin1String("--")) ? 2 : 1);
        const bool valueAttached = argument.contains(u'=');
        QString value = argument.section(u'=', 1);
        const QtOption *qtOption = qtOptionNamed(name);
        const Option *option = optionNamed(name);
        // takesValue is false for an unknown name, but the unknown case is reported below before
        // the flag is ever used.
        const bool takesValue = qtOption ? qtOption->takesValue : option && option->valueName;
        // A value that may be left out is the next argument only when that is no option.
        const bool valueOptional = !qtOption && option && option->valueName && option->valueName[0] == '[';
        if (!qtOption && !option) {
            sorted.note(QCoreApplication::translate("CommandLine", "unknown option '%1'").arg(quotable(typed)));
            continue;
        }
        // For example, '--phones --caller' leaves the value empty and reads --caller next, while
        // '--phones 8000' takes 8000.
        if (valueOptional && !valueAttached) {
            if (i + 1 < arguments.size() && !arguments[i + 1].startsWith(u'-'))
                value = arguments[++i];
        } else if (takesValue && !valueAttached) {
            // A required value counts as missing only at the very end. Otherwise the next argument
            // is taken even when it starts with '-', so '--export --check' names a file '--check'.
            if (i + 1 == arguments.size()) {
                sorted.note(
                    //: %1 is what is missing: FILE.pdf, CODE, N..., or "value".
                    QCoreApplication::translate("CommandLine", "missing %1 after '%2'")
                        .arg(option ? QString::fromLatin1(option->valueName)
                                    : QCoreApplication::translate("CommandLine", "value"),
                             quotable(typed)));
                continue;
            }
            value = arguments[++i];
        }
        // Refuses 'name=value' for any switch, Qt's own switches such as -reverse included.
        if (!takesValue && valueAttached) {
            sorted.note(QCoreApplication::translate("CommandLine", "'%1' takes no value").arg(quotable(typed)));
            continue;
        }
        if (qtOption) {
            // Qt gets each option with one dash whatever was typed, and its value as a separate
            // argument. So '--style=Fusion' becomes '-style' followed by 'Fusion'.
            sorted.qt << u'-' + name; // the spelling every part of Qt reads
            if (takesValue)
                sorted.qt << value;
            continue;
        }
        // The pointer difference against the static table gives the row index.
        std::optional<QString> &slot = sorted.values[option - optionTable().data()];
        // A repeat is noted as a mistake, but the later value still replaces the earlier one. The
        // mistake makes the request a usage error unless --help or --version was given.
        if (slot)
            sorted.note(
                QCoreApplication::translate("CommandLine", "--%1 is given more than once").arg(option->names.last()));
        slot = value;
    }
    return sorted;
}

// The one job the options ask for, or the mistake of asking for several.
QString chooseJob(const Arguments &sorted, Request &request)
{
    // works collects every job option's spelling, so the message names them all, not only those
    // given.
    QStringList works;
    int asked = 0;
    for (qsizetype row = 0; row < optionTable().size(); ++row) {
        const Option &option = optionTable()[row];
        if (!isWork(option.job))
            continue;
        works << QStringLiteral("--") + option.names.last();
        if (sorted.values[row]) {
            ++asked;
            // When several jobs are given, the last in table order is set here, but the returned
            // mistake then replaces it. When none is given, the job stays Windows.
            request.job = option.job;
        }
    }
    if (asked > 1)
        return QCoreApplication::translate("CommandLine", "%1 are separate jobs: give one of them").arg(listed(works));
    return {};
}

QString readOptions(const Arguments &sorted, Request &request)
{
    for (qsizetype row = 0; row < optionTable().size(); ++row) {
        const Option &option = optionTable()[row];
        if (!sorted.values[row])
            continue;
        // An option that only modifies a job must come with one of the jobs in goesWith. For
        // example, '--grid 4' alone gives '--grid needs --export FILE.pdf'. For --game the
        // alternatives are joined one at a time into '--export FILE.pdf or --check CARD or
        // --calls' and onward.
        if (option.job == Job::Windows && !option.goesWith.contains(request.job)) {
            QStringList jobs;
            for (Job job : option.goesWith)
                jobs << spelled(optionFor(job));
            QString needed = jobs.first();
            for (const QString &job : jobs.mid(1))
                //: Options, as in "--check CARD or --calls".
                needed = QCoreApplication::translate("CommandLine", "%1 or %2").arg(needed, job);
            return QCoreApplication::translate("CommandLine", "--%1 needs %2").arg(option.names.last(), needed);
        }
        // Job rows with no reader, such as --calls, need nothing more. The first reader's error
        // ends the reading, and later rows stay unread.
        if (option.read) {
            const QString why = option.read(*sorted.values[row], request);
            if (!why.isEmpty())
                return why;
        }
    }
    return {};
}

bool given(const Arguments &sorted, Job job)
{
    // An option counts as given when it appears in the arguments, even with an empty value.
    return bool(sorted.values[&optionFor(job) - optionTable().data()]);
}

} // namespace

Request readRequest(const QStringList &arguments)
{
    const Arguments sorted = sortOut(arguments);
    Request request;
    request.qtArguments = sorted.qt;
    // --help and --version are looked at before any mistake, help first, so '--help --bogus' still
    // prints the help. Qt's options are kept for these jobs too.
    for (Job job : {Job::Help, Job::Version}) {
        if (given(sorted, job)) {
            request.job = job;
            return request;
        }
    }
    // Checks run in order and stop at the first error text: the walk's mistakes, then the choice
    // of job, then each option's reading. The readers need request.job to be set first.
    QString why = sorted.mistake;
    if (why.isEmpty())
        why = chooseJob(sorted, request);
    if (why.isEmpty())
        why = readOptions(sorted, request);
    if (!why.isEmpty()) {
        request.job = Job::UsageError;
        request.error = why;
    }
    return request;
}

Request readRequest(int argc, char **argv)
{
    QStringList arguments;
    // argv[0], the program's name, is skipped, and the rest is decoded with the local 8-bit
    // encoding.
    for (int i = 1; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    return readRequest(arguments);
}

QString usageText()
{
    // A line for each job, its options after it, wrapped under the first.
    constexpr int Width = 79;
    //: Starts the first line of the help; the lines after it are indented as far.
    const QString usage = QCoreApplication::translate("CommandLine", "Usage: ");
    QString text;
    for (const Option &job : optionTable()) {
        if (!isWork(job.job))
            continue;
        // The first job's line starts with 'Usage: ' and the others with as many spaces, so the
        // program names line up. Each option is listed, bracketed, under every job in its
        // goesWith.
        QString line =
            (text.isEmpty() ? usage : QString(usage.size(), u' ')) + QStringLiteral("quillbrook ") + spelled(job);
        // indent is the column where the job's own option starts. With the English 'Usage: ' that
        // is column 18, and wrapped lines start two columns further in.
        const qsizetype indent = line.size() - spelled(job).size();
        for (const Option &option : optionTable()) {
            if (!option.goesWith.contains(job.job))
                continue;
            const QString word = u'[' + spelled(option) + u']';
            // A word that would take the line past 79 columns starts a new line instead. A word
            // longer than the room left is still put on a line of its own.
            if (line.size() + 1 + word.size() > Width) {
                text += line + u'\n';
                line = QString(indent + 2, u' ') + word;
            } else {
                line += u' ' + word;
            }
        }
        text += line + u'\n';
    }
    text += u'\n'
        + QCoreApplication::translate("CommandLine",
                                      "Without options, opens the bingo sheet and its control panel. Qt's own "
                                      "options\n(such as -style Fusion) are passed to Qt.")
        + QStringLiteral("\n\n");

    constexpr int HelpColumn = 21;
    // Every row gets a help entry, the modifying options and --help and --version included. For
    // example, '  --export FILE.pdf' is 19 characters, padded to 20, and a space puts its help at
    // column 21, where its later lines are indented too. leftJustified does not cut a longer
    // spelling, which would push its text right.
    for (const Option &option : optionTable()) {
        // The help was only marked with QT_TRANSLATE_NOOP in the table; it is translated here, in
        // the same context.
        const QStringList lines = QCoreApplication::translate("CommandLine", option.help).split(u'\n');
        text += (QStringLiteral("  ") + spelled(option)).leftJustified(HelpColumn - 1) + u' ' + lines.first() + u'\n';
        for (const QString &line : lines.mid(1))
            text += QString(HelpColumn, u' ') + line + u'\n';
    }
    return text;
}

ApplicationArguments::ApplicationArguments(const char *program, const QStringList &qtArguments)
{
    // argv[0] is the program's name, followed by each Qt option and its value in their order.
    storage << QByteArray(program);
    for (const QString &argument : qtArguments)
        storage << argument.toLocal8Bit();
    // Pointers are taken only once storage holds every argument. The non-const data() gives the
    // writable char* that argv needs.
    for (QByteArray &argument : storage)
        pointers.push_back(argument.data());
    // argc leaves out the null pointer appended after it, so argv[argc] is null as the C
    // convention expects.
    argc = int(storage.size());
    pointers.push_back(nullptr);
}
