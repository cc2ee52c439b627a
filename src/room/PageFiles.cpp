#include "room/PageFiles.h"

#include <QFile>

namespace {

struct Entry {
    const char *path;
    const char *resource;
    const char *type;
};

constexpr Entry entries[] = {
    {"/", ":/page/index.html", "text/html; charset=utf-8"},
    {"/index.html", ":/page/index.html", "text/html; charset=utf-8"},
    {"/phone.js", ":/page/phone.js", "text/javascript; charset=utf-8"},
    {"/phone.css", ":/page/phone.css", "text/css; charset=utf-8"},
};

} // namespace

std::optional<PageFile> pageFile(QByteArrayView path)
{
    for (const Entry &entry : entries) {
        if (path != QByteArrayView(entry.path))
            continue;
        QFile file(QString::fromLatin1(entry.resource));
        if (!file.open(QIODevice::ReadOnly))
            return std::nullopt;
        return PageFile{entry.type, file.readAll()};
    }
    return std::nullopt;
}
