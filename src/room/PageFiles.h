#pragma once
// The players' page: the program's own built-in files (a Qt resource), the only ones the front door serves.

#include <QByteArray>
#include <QByteArrayView>

#include <optional>

struct PageFile {
    QByteArray type; // its Content-Type
    QByteArray body;
};

// The file served at `path` (percent-decoded, compared byte for byte with the page's few names: no file of
// the disk, no listing, no other spelling of a name), or nothing.
std::optional<PageFile> pageFile(QByteArrayView path);
