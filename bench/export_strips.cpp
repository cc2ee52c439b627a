// Exports pages of 90-ball strips into a PDF in this process, set up as `quillbrook --export` sets itself up
// (the saved settings' look, the same heap tuning), and prints the processor time the export took and the
// resident memory after the first page, the 100th and the last: memory that stays flat as pages are added.
//
// Usage: export_strips RESOURCES FILE [STRIPS] [PER-PAGE]
//   RESOURCES the folder of the program's pictures (build/share/quillbrook); STRIPS default 1000;
//   PER-PAGE 1 (default) or 2 strips a page.

#include "export/SheetExport.h"
#include "prefs/PrefModule.h"
#include "sheet/Pictures.h"

#include <QFile>
#include <QGuiApplication>

#include <cstdio>
#include <ctime>
#include <malloc.h>

namespace {

double cpuSeconds()
{
    timespec now;
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return double(now.tv_sec) + now.tv_nsec / 1e9;
}

// A line of /proc/self/status ("VmRSS", "VmHWM"), in MB.
double statusMb(const char *field)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray &line : status.readAll().split('\n'))
        if (line.startsWith(field))
            return line.mid(qstrlen(field) + 1).trimmed().split(' ').first().toDouble() / 1024;
    return 0;
}

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc < 3) {
        std::fprintf(stderr, "usage: export_strips RESOURCES FILE [STRIPS] [PER-PAGE]\n");
        return 2;
    }
    mallopt(M_MMAP_THRESHOLD, 64 << 20);
    mallopt(M_TRIM_THRESHOLD, 128 << 20);
    Pictures::setResourceFolder(QString::fromLocal8Bit(argv[1]));
    prefModule.loadPrefs();
    const QString file = QString::fromLocal8Bit(argv[2]);
    const int strips = argc > 3 ? atoi(argv[3]) : 1000;
    GameSetup setup;
    setup.kind = GameKindId::Numbers90;
    setup.perPage = argc > 4 ? atoi(argv[4]) : 1;

    const SheetLook look = lookFromSettings();
    double afterFirst = 0, afterHundred = 0;
    QString error;
    const double start = cpuSeconds();
    const bool written = exportSheets(
        file, {QStringLiteral("BENCH9"), 1, strips, setup}, look,
        [&](int done) {
            if (done == setup.perPage)
                afterFirst = statusMb("VmRSS:");
            if (done == 100)
                afterHundred = statusMb("VmRSS:");
            return true;
        },
        &error);
    const double cpu = cpuSeconds() - start;
    if (!written) {
        std::fprintf(stderr, "export_strips: %s\n", qPrintable(error));
        return 1;
    }
    std::printf("%8d %9d %10.3f %14.1f %14.1f %14.1f %12.1f %10.0f\n", strips, setup.perPage, cpu, afterFirst,
                afterHundred, statusMb("VmRSS:"), statusMb("VmHWM:"), QFile(file).size() / 1024.0);
    return 0;
}
