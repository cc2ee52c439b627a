// Draws the built-in pictures and the application icon (PNG sizes and SVG) into the resource folder:
//   artwork <resource folder> [--proof <folder>]
// With --proof it also writes proof pages (each background under a mock sheet, the pictures at the
// card centre's size, the icons) for checking the artwork by eye.

#include "AppIcon.h"
#include "Backgrounds.h"
#include "FreeSpacePictures.h"
#include "Proof.h"

#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QStringList>
#include <QSvgGenerator>

#include <cstdio>
#include <functional>
#include <utility>

namespace {

// Quality 90 keeps the gradients free of banding while each background stays well under 150 KB.
constexpr int JpegQuality = 90;

bool save(const QImage &image, const QString &path, const char *format, int quality = -1)
{
    QDir().mkpath(QFileInfo(path).path());
    if (image.save(path, format, quality))
        return true;
    std::fprintf(stderr, "artwork: cannot write %s\n", qPrintable(path));
    return false;
}

// The icon as SVG, drawn at the largest PNG's size, for desktops that show it larger still.
bool saveScalableIcon(const QString &path)
{
    constexpr int Size = 256;
    QDir().mkpath(QFileInfo(path).path());
    QSvgGenerator svg;
    svg.setFileName(path);
    svg.setSize(QSize(Size, Size));
    svg.setViewBox(QRect(0, 0, Size, Size));
    svg.setTitle(QStringLiteral("Quillbrook"));
    QPainter painter;
    if (painter.begin(&svg)) {
        AppIcon::paint(painter, Size);
        if (painter.end())
            return true;
    }
    std::fprintf(stderr, "artwork: cannot write %s\n", qPrintable(path));
    return false;
}

} // namespace

int main(int argc, char *argv[])
{
    // Only images are drawn; no display is needed.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);

    QStringList args = app.arguments().mid(1);
    QString proofFolder;
    if (const qsizetype at = args.indexOf(QStringLiteral("--proof")); at >= 0 && at + 1 < args.size()) {
        proofFolder = args.at(at + 1);
        args.remove(at, 2);
    }
    if (args.size() != 1) {
        std::fprintf(stderr, "usage: artwork <resource folder> [--proof <folder>]\n");
        return 2;
    }
    const QDir out(args.first());

    const std::pair<const char *, std::function<QImage()>> backgrounds[] = {{"white", Backgrounds::white},
                                                                            {"green", Backgrounds::green},
                                                                            {"blue", Backgrounds::blue},
                                                                            {"water", Backgrounds::water},
                                                                            {"artistic", Backgrounds::artistic}};
    const std::pair<const char *, std::function<QImage()>> pictures[] = {{"birthday_cake", FreeSpace::birthdayCake},
                                                                         {"toy", FreeSpace::toy},
                                                                         {"flower", FreeSpace::flower},
                                                                         {"wedding_cake", FreeSpace::weddingCake},
                                                                         {"diamond_ring", FreeSpace::diamondRing},
                                                                         {"cross", FreeSpace::cross},
                                                                         {"baby", FreeSpace::baby}};

    bool ok = true;
    QList<QImage> drawnPictures;
    for (const auto &[name, draw] : pictures) {
        drawnPictures << draw();
        ok &= save(drawnPictures.last(), out.filePath(QString::fromLatin1(name) + ".jpg"), "JPEG", JpegQuality);
    }
    for (const auto &[name, draw] : backgrounds) {
        const QImage image = draw();
        ok &= save(image, out.filePath(QString::fromLatin1(name) + ".jpg"), "JPEG", JpegQuality);
        if (!proofFolder.isEmpty())
            ok &= save(Proof::mockSheet(image, drawnPictures.at(5)),
                       QDir(proofFolder).filePath(QStringLiteral("sheet-%1.png").arg(QLatin1String(name))), "PNG");
    }

    QList<QImage> icons;
    for (int size : AppIcon::Sizes) {
        icons << AppIcon::draw(size);
        ok &= save(icons.last(), out.filePath(QStringLiteral("icons/hicolor/%1x%1/apps/quillbrook.png").arg(size)),
                   "PNG");
    }
    ok &= saveScalableIcon(out.filePath(QStringLiteral("icons/hicolor/scalable/apps/quillbrook.svg")));
    if (!proofFolder.isEmpty())
        ok &= save(Proof::pictureProof(drawnPictures, icons), QDir(proofFolder).filePath("pictures.png"), "PNG");
    return ok ? 0 : 1;
}
