/*
 * Finds a module's shared library in a folder relative to the running program and resolves one
 * named function from it. moduleEntry tries the build-tree folder, then the installed one, and
 * reports failure on standard error. runPaintingJob calls the resolved function with the painting
 * job's signature.
 */
#include "cli/Modules.h"

#include "cli/ExportRun.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibrary>

#include <cstdio>

void *moduleEntry(const char *file, const char *entry)
{
    const QDir bin = QFileInfo(QStringLiteral("/proc/self/exe")).canonicalPath();
    // The first folder where the file exists decides. A file that exists but does not resolve
    // stops the search there, and the other folder is not tried.
    for (const char *folder : {MODULE_DIR_IN_BUILD, MODULE_DIR_FROM_BIN}) {
        const QString path = QDir::cleanPath(bin.filePath(QLatin1String(folder) + u'/' + QLatin1String(file)));
        if (!QFileInfo::exists(path))
            continue;
        // A QLibrary does not unload its library when destroyed, so the returned function stays
        // callable after this object goes.
        QLibrary module(path);
        if (void *function = reinterpret_cast<void *>(module.resolve(entry)))
            return function;
        const QString why = QCoreApplication::translate("CommandLine", "%1 cannot be loaded: %2")
                                .arg(QLatin1String(file), module.errorString());
        std::fprintf(stderr, "quillbrook: %s\n", qPrintable(why));
        return nullptr;
    }
    const QString why = QCoreApplication::translate("CommandLine", "%1 is missing (not found in %2 beside the program)")
                            .arg(QLatin1String(file), QLatin1String(MODULE_DIR_FROM_BIN));
    std::fprintf(stderr, "quillbrook: %s\n", qPrintable(why));
    return nullptr;
}

int runPaintingJob(const Request &request, const char *program)
{
    const auto run = reinterpret_cast<decltype(&quillbrookPaintingJob)>(
        moduleEntry("quillbrook-export.so", "quillbrookPaintingJob"));
    // A module that could not be loaded has already been reported, so only the failing exit code
    // remains to return.
    return run ? run(request, program) : 1;
}
