#include "export/CommandLine.h"

#include "BuildInfo.h"
#include "app/Module1.h"
#include "export/SheetExport.h"
#include "sheet/Pictures.h"

#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>

#include <csignal>
#include <cstdio>
#include <malloc.h>
#include <unistd.h>

namespace {

constexpr int UsageError = 2;
constexpr int WriteFailure = 1;
constexpr int MostSheets = 10000;

const char Usage[] = "Usage: quillbrook [--export FILE.pdf [--sheets N]]\n"
                     "\n"
                     "Without options, opens the bingo sheet and its control panel.\n"
                     "\n"
                     "  --export FILE.pdf  write freshly dealt sheets, no card repeated, into one PDF\n"
                     "                     with the saved settings, and exit without opening a window\n"
                     "  --sheets N         how many sheets to write, 1 to 10000 (default 10)\n"
                     "  --help             show this help and exit\n"
                     "  --version          show the version and exit\n";

struct Request {
    bool help = false;
    bool version = false;
    QString file;
    bool hasSheets = false;
    int sheets = 10;
};

int usageError(const QString &why)
{
    std::fprintf(stderr, "quillbrook: %s (see quillbrook --help)\n", qPrintable(why));
    return UsageError;
}

bool isOurs(const QString &argument)
{
    for (const char *option : {"--export", "--sheets", "--help", "-h", "--version"})
        if (argument == QLatin1String(option) || argument.startsWith(QLatin1String(option) + u'='))
            return true;
    return false;
}

// Fills `request` from the arguments; an error text when they are not a valid request.
QString parse(const QStringList &arguments, Request *request)
{
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        QString option = arguments[i];
        QString value;
        bool hasValue = false;
        if (option.startsWith(QLatin1String("--")) && option.contains(u'=')) {
            value = option.section(u'=', 1);
            option = option.section(u'=', 0, 0);
            hasValue = true;
        }
        const bool takesValue = option == QLatin1String("--export") || option == QLatin1String("--sheets");
        if (takesValue && !hasValue) {
            if (i + 1 == arguments.size())
                return QStringLiteral("%1 needs a value").arg(option);
            value = arguments[++i];
        }
        if (option == QLatin1String("--help") || option == QLatin1String("-h")) {
            request->help = true;
        } else if (option == QLatin1String("--version")) {
            request->version = true;
        } else if (option == QLatin1String("--export")) {
            if (value.isEmpty())
                return QStringLiteral("--export needs a file name");
            request->file = value;
        } else if (option == QLatin1String("--sheets")) {
            bool number = false;
            request->sheets = value.toInt(&number);
            if (!number || request->sheets < 1 || request->sheets > MostSheets)
                return QStringLiteral("--sheets takes a whole number from 1 to %1, not '%2'").arg(MostSheets).arg(value);
            request->hasSheets = true;
        } else {
            return QStringLiteral("unknown argument '%1'").arg(arguments[i]);
        }
    }
    if (request->hasSheets && request->file.isEmpty() && !request->help && !request->version)
        return QStringLiteral("--sheets needs --export FILE.pdf");
    return {};
}

volatile std::sig_atomic_t interrupted = 0;

void onInterrupt(int)
{
    interrupted = 1;
}

int exportFromCommandLine(const char *program, const Request &request)
{
    // No window is opened, so no display is needed; fonts still come from fontconfig.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    int qtArgc = 1;
    char *qtArgv[] = {const_cast<char *>(program), nullptr};
    QGuiApplication application(qtArgc, qtArgv);

    // The PDF writer takes and frees buffers of a few hundred kilobytes for every page; left to itself, glibc
    // maps and unmaps them (or trims the heap after them) each time, and those page faults cost more than the
    // drawing. The process ends with the export, so they may as well stay in the heap.
    mallopt(M_MMAP_THRESHOLD, 64 << 20);
    mallopt(M_TRIM_THRESHOLD, 128 << 20);

    Pictures::setResourceFolder(Pictures::findResourceFolder());
    prefModule.loadPrefs(); // read only: the preference file is saved by the windowed program alone

    // Ctrl+C cancels like the Cancel button, so the temporary file is removed.
    std::signal(SIGINT, onInterrupt);
    std::signal(SIGTERM, onInterrupt);
    const bool showProgress = isatty(STDERR_FILENO);
    SystemRandom random;
    QString error;
    const bool written = exportSheets(request.file, request.sheets, lookFromSettings(), random, [&](int done) {
        if (showProgress)
            std::fprintf(stderr, "\rsheet %d/%d", done, request.sheets);
        return !interrupted;
    }, &error);
    if (showProgress)
        std::fputs("\n", stderr);
    if (!written) {
        std::fprintf(stderr, "quillbrook: %s\n", qPrintable(error));
        return WriteFailure;
    }
    const QString path = QDir::toNativeSeparators(QFileInfo(request.file).absoluteFilePath());
    std::printf("Wrote %d %s to %s\n", request.sheets, request.sheets == 1 ? "sheet" : "sheets", qPrintable(path));
    return 0;
}

} // namespace

std::optional<int> runCommandLine(int argc, char **argv)
{
    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    // Anything else is left to Qt and the windows, so its own options (-platform and so on) keep working.
    if (arguments.isEmpty() || !isOurs(arguments.first()))
        return std::nullopt;

    Request request;
    const QString error = parse(arguments, &request);
    if (request.help) {
        std::fputs(Usage, stdout);
        return 0;
    }
    if (request.version) {
        std::printf("quillbrook %s\n", ShortVersion);
        return 0;
    }
    if (!error.isEmpty())
        return usageError(error);
    return exportFromCommandLine(argv[0], request);
}
