#include "sheet/Pictures.h"

#include "settings/SettingText.h"
#include "sheet/SheetGeometry.h"

#include <QCoreApplication>
#include <QDir>
#include <QHash>
#include <QImageReader>
#include <QPainter>

namespace {

QString folder;
QHash<QString, QImage> cache; // file name -> picture, filled on the first successful load

QImage load(const QString &fileName)
{
    const auto found = cache.constFind(fileName);
    if (found != cache.constEnd())
        return *found;
    if (folder.isEmpty())
        return {};
    QImageReader reader(QDir(folder).filePath(fileName));
    const QImage picture = reader.read();
    if (!picture.isNull())
        cache.insert(fileName, picture);
    return picture;
}

struct Entry {
    QString name;
    QImage (*picture)();
};

const QList<Entry> &backgroundTable()
{
    static const QList<Entry> table{{QStringLiteral("White"), white},
                                    {QStringLiteral("Green"), green},
                                    {QStringLiteral("Blue"), blue},
                                    {QStringLiteral("Water"), water},
                                    {QStringLiteral("Artistic"), artistic}};
    return table;
}

const QList<Entry> &freeSpaceTable()
{
    static const QList<Entry> table{{QStringLiteral("Birthday Cake"), birthday_cake},
                                    {QStringLiteral("Toy"), toy},
                                    {QStringLiteral("Flower"), flower},
                                    {QStringLiteral("Wedding Cake"), wedding_cake},
                                    {QStringLiteral("Diamond Ring"), diamond_ring},
                                    {QStringLiteral("Cross"), cross},
                                    {QStringLiteral("Baby"), baby}};
    return table;
}

QStringList namesOf(const QList<Entry> &table)
{
    QStringList names;
    for (const Entry &entry : table)
        names << entry.name;
    return names;
}

QImage lookUp(const QList<Entry> &table, const QString &name, bool *known)
{
    const QString match = matchName(name, namesOf(table));
    for (const Entry &entry : table) {
        if (!match.isEmpty() && entry.name == match) {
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

QString findResourceFolder()
{
    const QDir bin(QCoreApplication::applicationDirPath());
    for (const QString &candidate : {QStringLiteral("share/quillbrook"), QStringLiteral("../share/quillbrook")}) {
        const QString path = QDir::cleanPath(bin.filePath(candidate));
        if (QDir(path).exists())
            return path;
    }
    return {};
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
