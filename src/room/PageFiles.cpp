/*
 * Maps a request path to a built-in resource by scanning a fixed table of path, resource and
 * Content-Type. The resource is opened and read in full on each call; nothing is cached.
 */
#include "room/PageFiles.h"

#include <QFile>

namespace {

struct Entry {
    const char *path;
    const char *resource;
    const char *type;
};

// "/" and "/index.html" serve the same resource. Matching is exact, so "/Index.html",
// "/index.html/" or "/page/index.html" find nothing.
constexpr Entry entries[] = {
    {"/", ":/page/index.html", "text/html; charset=utf-8"},
    {"/index.html", ":/page/index.html", "text/html; charset=utf-8"},
    {"/alerts.js", ":/page/alerts.js", "text/javascript; charset=utf-8"},
    {"/board.js", ":/page/board.js", "text/javascript; charset=utf-8"},
    {"/cards.js", ":/page/cards.js", "text/javascript; charset=utf-8"},
    {"/link.js", ":/page/link.js", "text/javascript; charset=utf-8"},
    {"/messages.js", ":/page/messages.js", "text/javascript; charset=utf-8"},
    {"/mine.js", ":/page/mine.js", "text/javascript; charset=utf-8"},
    {"/phone.js", ":/page/phone.js", "text/javascript; charset=utf-8"},
    {"/store.js", ":/page/store.js", "text/javascript; charset=utf-8"},
    {"/phone.css", ":/page/phone.css", "text/css; charset=utf-8"},
};

} // namespace

std::optional<PageFile> pageFile(QByteArrayView path)
{
    for (const Entry &entry : entries) {
        if (path != QByteArrayView(entry.path))
            continue;
        QFile file(QString::fromLatin1(entry.resource));
        // A listed path whose resource cannot be opened gives nothing, just like a path that is
        // not listed.
        if (!file.open(QIODevice::ReadOnly))
            return std::nullopt;
        return PageFile{entry.type, file.readAll()};
    }
    return std::nullopt;
}
