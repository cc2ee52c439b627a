#include "game/LastExport.h"

#include "cards/GameCode.h"
#include "game/GameFile.h"
#include "prefs/Directives.h"
#include "prefs/SaveFile.h"

#include <QFile>
#include <QFileInfo>

namespace {

// One short line; anything larger is not ours and is not read.
constexpr qint64 LargestFile = 4096;

QString lastExportPath()
{
    const QString game = gameFilePath();
    return game.isEmpty() ? QString() : QFileInfo(game).absolutePath() + QStringLiteral("/last-export.txt");
}

} // namespace

QString lastExportedCode()
{
    const QString path = lastExportPath();
    // Only a regular file: a pipe in its place would block the reader.
    if (path.isEmpty() || !QFileInfo(path).isFile() || QFileInfo(path).size() > LargestFile)
        return {};
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    for (const directiveClass &directive : directivesIn(QString::fromUtf8(file.read(LargestFile)))) {
        if (directive.name == u"code") {
            QString ignored;
            return readGameCode(directive.text, &ignored);
        }
    }
    return {};
}

bool rememberExportedCode(const QString &code)
{
    return saveWhole(lastExportPath(), QStringLiteral("#code %1\n").arg(code).toUtf8()).saved();
}
