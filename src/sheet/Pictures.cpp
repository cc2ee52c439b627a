#include "sheet/Pictures.h"

#include "sheet/SheetGeometry.h"
#include "text/SettingText.h"

#include <QDir>
#include <QHash>
#include <QImageReader>
#include <QPainter>

#include <sys/mman.h>

namespace {

QString folder;
QHash<QString, QImage> cache; // file name -> picture, filled on the first successful load

// Memory of its own, in whole huge pages, which the kernel may back with huge pages where they are on.
struct HugeMapping {
    static constexpr size_t HugePage = 2 << 20;
    uchar *start = nullptr;
    size_t length = 0;

    explicit HugeMapping(size_t bytes) : length((bytes + HugePage - 1) & ~(HugePage - 1))
    {
        // Mapped a huge page longer than needed and cut to a huge page's boundary at both ends.
        void *mapped = mmap(nullptr, length + HugePage, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
        if (mapped == MAP_FAILED)
            return;
        const auto at = reinterpret_cast<quintptr>(mapped);
        const quintptr aligned = (at + HugePage - 1) & ~quintptr(HugePage - 1);
        if (aligned > at)
            munmap(mapped, aligned - at);
        munmap(reinterpret_cast<void *>(aligned + length), at + HugePage - aligned);
        start = reinterpret_cast<uchar *>(aligned);
        madvise(start, length, MADV_HUGEPAGE);
    }
    ~HugeMapping()
    {
        if (start)
            munmap(start, length);
    }
};

// Where the reader decodes a picture of `size` pixels (as 32-bit RGB; a picture of another format comes in
// an image of its own). A background's 1.7 MB go into huge pages: written page by page they take 420 page
// faults, which on a virtual machine cost as much as the decoding. Smaller pictures go on the heap.
QImage decodingTarget(QSize size)
{
    const qsizetype bytesPerLine = qsizetype(size.width()) * 4;
    const size_t bytes = size_t(bytesPerLine) * size_t(size.height());
    if (bytes < HugeMapping::HugePage / 2)
        return QImage(size, QImage::Format_RGB32);
    auto *memory = new HugeMapping(bytes);
    if (!memory->start) {
        delete memory;
        return QImage(size, QImage::Format_RGB32);
    }
    return QImage(
        memory->start, size.width(), size.height(), bytesPerLine, QImage::Format_RGB32,
        [](void *mapping) { delete static_cast<HugeMapping *>(mapping); }, memory);
}

QImage load(const QString &fileName)
{
    const auto found = cache.constFind(fileName);
    if (found != cache.constEnd())
        return *found;
    if (folder.isEmpty())
        return {};
    QImageReader reader(QDir(folder).filePath(fileName));
    QImage picture;
    if (reader.size().isValid())
        picture = decodingTarget(reader.size());
    if (!reader.read(&picture))
        return {};
    cache.insert(fileName, picture);
    return picture;
}

struct Entry {
    const char *name; // as the settings keep it; the lists show it translated in Pictures::NameContext
    QImage (*picture)();
};

const QList<Entry> &backgroundTable()
{
    static const QList<Entry> table{{QT_TRANSLATE_NOOP("Pictures", "White"), white},
                                    {QT_TRANSLATE_NOOP("Pictures", "Green"), green},
                                    {QT_TRANSLATE_NOOP("Pictures", "Blue"), blue},
                                    {QT_TRANSLATE_NOOP("Pictures", "Water"), water},
                                    {QT_TRANSLATE_NOOP("Pictures", "Artistic"), artistic}};
    return table;
}

const QList<Entry> &freeSpaceTable()
{
    static const QList<Entry> table{{QT_TRANSLATE_NOOP("Pictures", "Birthday Cake"), birthday_cake},
                                    {QT_TRANSLATE_NOOP("Pictures", "Toy"), toy},
                                    {QT_TRANSLATE_NOOP("Pictures", "Flower"), flower},
                                    {QT_TRANSLATE_NOOP("Pictures", "Wedding Cake"), wedding_cake},
                                    {QT_TRANSLATE_NOOP("Pictures", "Diamond Ring"), diamond_ring},
                                    {QT_TRANSLATE_NOOP("Pictures", "Cross"), cross},
                                    {QT_TRANSLATE_NOOP("Pictures", "Baby"), baby}};
    return table;
}

QStringList namesOf(const QList<Entry> &table)
{
    QStringList names;
    for (const Entry &entry : table)
        names << QLatin1String(entry.name);
    return names;
}

QImage lookUp(const QList<Entry> &table, const QString &name, bool *known)
{
    const QString match = matchName(name, namesOf(table));
    for (const Entry &entry : table) {
        if (!match.isEmpty() && match == QLatin1String(entry.name)) {
            if (known)
                *known = true;
            return entry.picture();
        }
    }
    if (known)
        *known = false;
    return {};
}

} // namespace

namespace Pictures {

void setResourceFolder(const QString &path)
{
    folder = path;
}

QString resourceFolder()
{
    return folder;
}

void clearCache()
{
    cache.clear();
}

const QStringList &backgroundNames()
{
    static const QStringList names = namesOf(backgroundTable());
    return names;
}

const QStringList &freeSpaceNames()
{
    static const QStringList names = namesOf(freeSpaceTable());
    return names;
}

QImage background(const QString &name, bool *known)
{
    return lookUp(backgroundTable(), name, known);
}

QImage freeSpace(const QString &name, bool *known)
{
    return lookUp(freeSpaceTable(), name, known);
}

QImage blankFreeSpace()
{
    QImage picture(Sheet::FreeSpaceSize, Sheet::FreeSpaceSize, QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::white);
    return picture;
}

QImage squeezedFreeSpace(const QImage &picture)
{
    QImage square = blankFreeSpace();
    QPainter painter(&square);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(square.rect(), picture);
    return square;
}

} // namespace Pictures

QImage artistic()
{
    return load(QStringLiteral("artistic.jpg"));
}
QImage blue()
{
    return load(QStringLiteral("blue.jpg"));
}
QImage green()
{
    return load(QStringLiteral("green.jpg"));
}
QImage water()
{
    return load(QStringLiteral("water.jpg"));
}
QImage white()
{
    return load(QStringLiteral("white.jpg"));
}
QImage baby()
{
    return load(QStringLiteral("baby.jpg"));
}
QImage birthday_cake()
{
    return load(QStringLiteral("birthday_cake.jpg"));
}
QImage diamond_ring()
{
    return load(QStringLiteral("diamond_ring.jpg"));
}
QImage flower()
{
    return load(QStringLiteral("flower.jpg"));
}
QImage toy()
{
    return load(QStringLiteral("toy.jpg"));
}
QImage wedding_cake()
{
    return load(QStringLiteral("wedding_cake.jpg"));
}
QImage cross()
{
    return load(QStringLiteral("cross.jpg"));
}
