#pragma once
// The program's options: their table, the help text made from it, and the arguments read into a plain
// Request, all without an application object, so nothing starts before the arguments are known to be right.

#include "cli/GameCommands.h"
#include "export/GamePages.h"

#include <QByteArrayList>
#include <QStringList>

#include <vector>

// What the command line asks for.
struct Request {
    enum class Job { Windows, Help, Version, Export, Check, Calls, Report, Caller, UsageError };
    Job job = Job::Windows;
    QString error;                       // with UsageError: why, in one line
    QString file;                        // --export, --report
    SheetRange sheets{QString(), 1, 10}; // the export's sheets; no code: a new game (--calls, --report, --caller:
                                         // the saved game printed or played last)
    int phonesPort = -1;                 // --caller's --phones: -1 off, 0 on the settings' port, else that port
    // "--words LIST.txt", the file quotable: the option that chose the kind; empty for 75 balls.
    QString kindOption;
    QString listFile;          // --words: read into the setup's entries before the export
    QStringList setupOptions;  // the options of the setup given besides the kind: "--grid", "--no-free"
    CheckOptions checkOptions; // --check, with what it was given
    QStringList qtArguments;   // Qt's own options, for the application: "-name" and its value
};

// Reads the arguments (without the program's name), the program's options and Qt's in any order. --help and
// --version win over any mistake; without any option of the program the windows open.
Request readRequest(const QStringList &arguments);
Request readRequest(int argc, char **argv);

// What --help prints.
QString usageText();

// The program's name and Qt's options as the argc and argv an application object takes; it must outlive it.
class ApplicationArguments
{
public:
    ApplicationArguments(const char *program, const QStringList &qtArguments);
    Q_DISABLE_COPY_MOVE(ApplicationArguments) // argv points into its own storage
    int argc = 0;
    char **argv() { return pointers.data(); }

private:
    QByteArrayList storage;
    std::vector<char *> pointers;
};
