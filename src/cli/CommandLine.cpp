#include "cli/CommandLine.h"

#include "BuildInfo.h"
#include "cards/GameCode.h"
#include "cards/GameDealer.h"
#include "cli/GameCommands.h"
#include "cli/Modules.h"
#include "game/GameFile.h"

#include <QCommandLineParser>

#include <cstdio>

namespace {

constexpr int UsageError = 2;
constexpr int CardDoesNotWin = 1;
constexpr int NoSavedGame = 1;

// The program's options, in the order the help lists them. A new option is one more row here and its
// reading in parse().
struct OptionRow {
    QStringList names;
    const char *valueName; // nullptr for a switch
    const char *help;      // lines after the first are indented under it
};

const QList<OptionRow> &optionTable()
{
    static const QList<OptionRow> table{
        {{QStringLiteral("export")},
         "FILE.pdf",
         "write numbered sheets of a game into one PDF with the saved\n"
         "settings, and exit without opening a window"},
        {{QStringLiteral("sheets")}, "N", "how many sheets to write, 1 to 10000 (default 10)"},
        {{QStringLiteral("game")},
         "CODE",
         "the game: with --export, whose sheets to write (default: a\n"
         "new game); with --check, the card's (default: the saved game's)"},
        {{QStringLiteral("first")},
         "K",
         "the first sheet's number in the game (default 1);\n"
         "sheets K to K+N-1 are written, up to 10000"},
        {{QStringLiteral("check")},
         "CARD",
         "print card CARD of a game (12-3: sheet 12, card 3) with the\n"
         "numbers called marked and whether it wins; exit 0 when it\n"
         "wins, 1 when it does not"},
        {{QStringLiteral("called")},
         "LIST",
         "with --check: the numbers called, as \"B12,I22 40\"\n(default: the saved game's)"},
        {{QStringLiteral("pattern")},
         "NAME",
         "with --check: line, two-lines, corners, x, edge or full\n(default: the saved game's)"},
        {{QStringLiteral("calls")}, nullptr, "print the saved game: its code, its pattern and its calls"},
        {{QStringLiteral("h"), QStringLiteral("help")}, nullptr, "show this help and exit"},
        {{QStringLiteral("version")}, nullptr, "show the version and exit"},
    };
    return table;
}

QString usage()
{
    QString text = QStringLiteral("Usage: quillbrook [--export FILE.pdf [--sheets N] [--game CODE] [--first K]]\n"
                                  "       quillbrook --check CARD [--game CODE] [--called LIST] [--pattern NAME]\n"
                                  "       quillbrook --calls\n\n"
                                  "Without options, opens the bingo sheet and its control panel.\n\n");
    constexpr int HelpColumn = 21;
    for (const OptionRow &row : optionTable()) {
        QString left = QStringLiteral("  --") + row.names.last();
        if (row.valueName)
            left += u' ' + QLatin1String(row.valueName);
        const QStringList lines = QString::fromLatin1(row.help).split(u'\n');
        text += left.leftJustified(HelpColumn - 1) + u' ' + lines.first() + u'\n';
        for (const QString &line : lines.mid(1))
            text += QString(HelpColumn, u' ') + line + u'\n';
    }
    return text;
}

struct Request {
    bool help = false;
    bool version = false;
    QString file;
    bool hasSheets = false;
    SheetRange sheets{QString(), 1, 10};
    bool hasGame = false;
    bool hasFirst = false;
    bool check = false;
    CheckOptions checkOptions;
    bool calls = false;
};

int usageError(QString why)
{
    if (why.endsWith(u'.'))
        why.chop(1);
    std::fprintf(stderr, "quillbrook: %s (see quillbrook --help)\n", qPrintable(why));
    return UsageError;
}

// The options Qt itself reads when the windows open (-platform, -style and so on), with one dash or two.
bool isQtOption(QString argument)
{
    if (argument.startsWith(QLatin1String("--")))
        argument.remove(0, 1);
    static const QStringList names{QStringLiteral("-platform"),      QStringLiteral("-platformpluginpath"),
                                   QStringLiteral("-platformtheme"), QStringLiteral("-plugin"),
                                   QStringLiteral("-qmljsdebugger"), QStringLiteral("-qwindowgeometry"),
                                   QStringLiteral("-qwindowicon"),   QStringLiteral("-qwindowtitle"),
                                   QStringLiteral("-reverse"),       QStringLiteral("-session"),
                                   QStringLiteral("-display"),       QStringLiteral("-geometry"),
                                   QStringLiteral("-style"),         QStringLiteral("-stylesheet"),
                                   QStringLiteral("-widgetcount")};
    const QString name = argument.section(u'=', 0, 0);
    return names.contains(name);
}

// The option `name` as it stands on the command line, with its dashes and without a value.
QString asTyped(const QStringList &arguments, const QString &name)
{
    for (const QString &argument : arguments.mid(1)) {
        const QString option = argument.section(u'=', 0, 0);
        if (option.startsWith(u'-') && QStringView(option).mid(option.startsWith(QLatin1String("--")) ? 2 : 1) == name)
            return option;
    }
    return QStringLiteral("--") + name;
}

// The option's value as a count or number of sheets, 1 to a game's last; an error text when it is not one.
QString readSheetNumber(const QCommandLineParser &parser, const QString &name, int *number)
{
    const QString value = parser.value(name);
    bool whole = false;
    *number = value.toInt(&whole);
    if (!whole || *number < 1 || *number > LastGameSheet)
        return QStringLiteral("--%1 takes a whole number from 1 to %2, not '%3'")
            .arg(name)
            .arg(LastGameSheet)
            .arg(value);
    return {};
}

// Fills `request` from the arguments (the program's name first); an error text when they are not a valid
// request. --help and --version are noted even then, as they win over any mistake.
QString parse(const QStringList &arguments, Request *request)
{
    QCommandLineParser parser;
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    for (const OptionRow &row : optionTable())
        parser.addOption(QCommandLineOption(row.names, QString(), QLatin1String(row.valueName ? row.valueName : "")));
    const bool parsed = parser.parse(arguments);
    request->help = parser.isSet(QStringLiteral("help"));
    request->version = parser.isSet(QStringLiteral("version"));

    if (!parser.unknownOptionNames().isEmpty())
        return QStringLiteral("unknown option '%1'").arg(asTyped(arguments, parser.unknownOptionNames().first()));
    if (!parsed) {
        const QString why = parser.errorText();
        return why.left(1).toLower() + why.mid(1);
    }
    if (!parser.positionalArguments().isEmpty())
        return QStringLiteral("unexpected argument '%1'").arg(parser.positionalArguments().first());
    const QStringList given = parser.optionNames(); // each time it was given, under the name used
    for (const OptionRow &row : optionTable()) {
        qsizetype times = 0;
        for (const QString &name : row.names)
            times += given.count(name);
        if (times > 1)
            return QStringLiteral("--%1 is given more than once").arg(row.names.last());
    }

    if (parser.isSet(QStringLiteral("export"))) {
        request->file = parser.value(QStringLiteral("export"));
        if (request->file.isEmpty())
            return QStringLiteral("--export needs a file name");
    }
    if (parser.isSet(QStringLiteral("sheets"))) {
        const QString why = readSheetNumber(parser, QStringLiteral("sheets"), &request->sheets.count);
        if (!why.isEmpty())
            return why;
        request->hasSheets = true;
    }
    request->check = parser.isSet(QStringLiteral("check"));
    request->checkOptions.card = parser.value(QStringLiteral("check"));
    const bool exporting = !request->file.isEmpty();
    if (parser.isSet(QStringLiteral("game"))) {
        const QString value = parser.value(QStringLiteral("game"));
        if (request->check) {
            request->checkOptions.code = value; // the check reads it, with the rest of its options
        } else if (exporting) {
            QString why;
            request->sheets.code = readGameCode(value, &why);
            if (request->sheets.code.isEmpty())
                return QStringLiteral("--game: ") + why;
        }
        request->hasGame = true;
    }
    if (parser.isSet(QStringLiteral("first"))) {
        const QString why = readSheetNumber(parser, QStringLiteral("first"), &request->sheets.first);
        if (!why.isEmpty())
            return why;
        if (request->sheets.last() > LastGameSheet)
            return QStringLiteral("--first %1 with %2 sheets goes past sheet %3, a game's last")
                .arg(request->sheets.first)
                .arg(request->sheets.count)
                .arg(LastGameSheet);
        request->hasFirst = true;
    }
    const std::pair<QString, std::optional<QString> *> checkValues[]{
        {QStringLiteral("called"), &request->checkOptions.called},
        {QStringLiteral("pattern"), &request->checkOptions.pattern}};
    for (const auto &[name, value] : checkValues) {
        if (!parser.isSet(name))
            continue;
        if (!request->check && !request->help && !request->version)
            return QStringLiteral("--%1 needs --check CARD").arg(name);
        *value = parser.value(name);
    }
    request->calls = parser.isSet(QStringLiteral("calls"));
    if (int(exporting) + int(request->check) + int(request->calls) > 1)
        return QStringLiteral("--export, --check and --calls are separate jobs: give one of them");
    if (!exporting && !request->help && !request->version) {
        if (request->hasGame && !request->check)
            return QStringLiteral("--game needs --export FILE.pdf or --check CARD");
        for (const auto &[given, name] :
             {std::pair(request->hasSheets, "--sheets"), std::pair(request->hasFirst, "--first")})
            if (given)
                return QStringLiteral("%1 needs --export FILE.pdf").arg(QLatin1String(name));
    }
    return {};
}

// The check and the saved game's summary only read a file: no application object, so they answer at once.
int checkFromCommandLine(const CheckOptions &options)
{
    bool wins = false;
    QString error;
    const QString report = checkCommand(options, gameFilePath(), &wins, &error);
    if (!error.isEmpty())
        return usageError(error);
    std::fputs(qPrintable(report), stdout);
    return wins ? 0 : CardDoesNotWin;
}

int callsFromCommandLine()
{
    QString error;
    const QString summary = callsCommand(gameFilePath(), &error);
    if (summary.isEmpty()) {
        std::fprintf(stderr, "quillbrook: %s\n", qPrintable(error));
        return NoSavedGame;
    }
    std::fputs(qPrintable(summary), stdout);
    return 0;
}

} // namespace

std::optional<int> runCommandLine(int argc, char **argv)
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    // No options at all, or Qt's own first: the windows open, and Qt reads its options.
    if (arguments.size() < 2 || isQtOption(arguments[1]))
        return std::nullopt;

    Request request;
    const QString error = parse(arguments, &request);
    if (request.help) {
        std::fputs(qPrintable(usage()), stdout);
        return 0;
    }
    if (request.version) {
        std::printf("quillbrook %s\n", ShortVersion);
        return 0;
    }
    if (!error.isEmpty())
        return usageError(error);
    if (request.check)
        return checkFromCommandLine(request.checkOptions);
    if (request.calls)
        return callsFromCommandLine();
    if (request.file.isEmpty()) // nothing asked for ("--" alone)
        return std::nullopt;
    return runExport(argv[0], request.file, request.sheets);
}
