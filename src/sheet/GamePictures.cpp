#include "sheet/GamePictures.h"

#include "sheet/PictureFolder.h"

#include <QHash>

#include <algorithm>
#include <cmath>

namespace {

// No view shows a picture larger than a 4K screen's latest call.
constexpr int LargestSide = 1600;
// Many pictures are kept smaller, so that a game of 300 photographs does not take gigabytes.
constexpr qint64 OriginalsShare = 256LL * 1024 * 1024;
constexpr int SmallestSide = 256;
constexpr qint64 CopiesShare = 64LL * 1024 * 1024;

// The longest side the game's pictures are decoded at: as large as any view shows them, unless so many would
// outgrow their share of memory.
int decodedSide(qsizetype count)
{
    const int fitting = int(std::sqrt(double(OriginalsShare) / 4 / double(std::max(qsizetype(1), count))));
    return std::clamp(fitting, SmallestSide, LargestSide);
}

// What tells one game's pictures from another's: its code, and each file with the hash of its contents.
QString keyOf(const QString &code, const GameSetup &setup)
{
    QStringList parts{code, setup.pictureFolder};
    for (const PictureFile &picture : setup.pictures)
        parts << picture.file << QString::fromLatin1(picture.sha256);
    return parts.join(u'\n');
}

} // namespace

std::shared_ptr<GamePictures> GamePictures::of(const QString &code, const GameSetup &setup)
{
    if (setup.pictures.isEmpty())
        return nullptr;
    using Held = QHash<QString, std::weak_ptr<GamePictures>>;
    static Held held;
    held.removeIf([](Held::iterator entry) { return entry.value().expired(); });
    const QString key = keyOf(code, setup);
    if (std::shared_ptr<GamePictures> pictures = held.value(key).lock())
        return pictures;
    auto pictures = std::make_shared<GamePictures>(setup);
    held.insert(key, pictures);
    return pictures;
}

GamePictures::GamePictures(const GameSetup &setup)
{
    originals = loadGamePictures(setup, decodedSide(setup.pictures.size()), &why);
}

QImage GamePictures::picture(int call, int side)
{
    const QImage original = originals.value(call - 1);
    if (original.isNull() || side <= 0)
        return {};
    if (original.width() <= side && original.height() <= side)
        return original;
    auto size = std::find_if(copies.begin(), copies.end(), [side](const Copies &kept) { return kept.side == side; });
    if (size == copies.end())
        copies.prepend({side, QList<QImage>(originals.size())});
    else if (size != copies.begin())
        copies.move(size - copies.begin(), 0);
    QImage &copy = copies.first().images[call - 1];
    if (copy.isNull()) {
        copy = original.scaled(side, side, Qt::KeepAspectRatio, Qt::SmoothTransformation);
        copiedBytes += copy.sizeInBytes();
        keepWithinShare();
    }
    return copies.first().images[call - 1];
}

void GamePictures::keepWithinShare()
{
    while (copiedBytes > CopiesShare && copies.size() > 1) {
        for (const QImage &copy : std::as_const(copies.last().images))
            copiedBytes -= copy.sizeInBytes();
        copies.removeLast();
    }
}
