/*
 * Gives one accessor per bundled picture, each backed by its own function-static PictureCache. The
 * cache is built on the first call and then handed back to every later caller. The large sky
 * picture is treated differently: it is decoded afresh on each full-size request, and only its
 * latest fitted copy is kept. Counters record how often it was decoded at full and reduced scale.
 */
#include "BundlePictures.h"

#include "display/PictureCache.h"

namespace {

const QString kFolder = QStringLiteral(":/pictures");
constexpr QSize kBody(256, 256);
constexpr QSize kUpDown(12, 15);
constexpr QSize kLeftRight(15, 12);

} // namespace

const QImage& Icon128()
{
    // The size passed with each name is the one its placeholder takes when the picture cannot be
    // read.
    static PictureCache cache(kFolder, "Icon128.jpg", QSize(128, 128));
    return cache.Get();
}

const QImage& Jupiter_256x256()
{
    static PictureCache cache(kFolder, "Jupiter_256x256.png", kBody);
    return cache.Get();
}

const QImage& Earth_256x256()
{
    static PictureCache cache(kFolder, "Earth_256x256.png", kBody);
    return cache.Get();
}

const QImage& Moon_256x256()
{
    static PictureCache cache(kFolder, "Moon_256x256.png", kBody);
    return cache.Get();
}

const QImage& OrbitalStation_256x256()
{
    static PictureCache cache(kFolder, "OrbitalStation_256x256.png", kBody);
    return cache.Get();
}

const QImage& Cruiser_256x256()
{
    static PictureCache cache(kFolder, "Cruiser_256x256.png", kBody);
    return cache.Get();
}

const QImage& Navette_Hor_256x256()
{
    static PictureCache cache(kFolder, "Navette_Hor_256x256.png", kBody);
    return cache.Get();
}

const QImage& SpaceShipI_256x256()
{
    static PictureCache cache(kFolder, "SpaceShipI_256x256.png", kBody);
    return cache.Get();
}

namespace {

PictureCache& StandardSky()
{
    static PictureCache cache(kFolder, "ExplodingSuperNova.jpg", QSize(2880, 1800));
    return cache;
}

} // namespace

QImage ExplodingSuperNova()
{
    // Each call decodes the full picture again and returns an image the caller owns, so calls cost
    // time but no memory is held.
    return StandardSky().Read();
}

const QImage& ExplodingSuperNovaFitted(QSize size)
{
    // Only the last size asked is kept. Asking for two sizes in turn decodes on every call, and a
    // reference taken earlier then shows the newer size.
    static QImage fitted;
    if (fitted.isNull() || fitted.size() != size)
        fitted = StandardSky().ReadFitted(size);
    return fitted;
}

int ExplodingSuperNovaReads()
{
    // This counts full-size decodes only; reduced decodes made for fitted copies are counted
    // apart.
    return StandardSky().Reads();
}

int ExplodingSuperNovaReducedReads()
{
    return StandardSky().ReducedReads();
}

const QImage& ArrowUpN12x15()
{
    // The arrow pictures share one size per direction, as the up/down and left/right pairs are
    // drawn in the same boxes.
    static PictureCache cache(kFolder, "ArrowUpN12x15.png", kUpDown);
    return cache.Get();
}

const QImage& ArrowUpG12x15()
{
    static PictureCache cache(kFolder, "ArrowUpG12x15.png", kUpDown);
    return cache.Get();
}

const QImage& ArrowDownN12x15()
{
    static PictureCache cache(kFolder, "ArrowDownN12x15.png", kUpDown);
    return cache.Get();
}

const QImage& ArrowDownG12x15()
{
    static PictureCache cache(kFolder, "ArrowDownG12x15.png", kUpDown);
    return cache.Get();
}

const QImage& ArrowLeftN15x12()
{
    static PictureCache cache(kFolder, "ArrowLeftN15x12.png", kLeftRight);
    return cache.Get();
}

const QImage& ArrowLeftG15x12()
{
    static PictureCache cache(kFolder, "ArrowLeftG15x12.png", kLeftRight);
    return cache.Get();
}

const QImage& ArrowRightN15x12()
{
    static PictureCache cache(kFolder, "ArrowRightN15x12.png", kLeftRight);
    return cache.Get();
}

const QImage& ArrowRightG15x12()
{
    static PictureCache cache(kFolder, "ArrowRightG15x12.png", kLeftRight);
    return cache.Get();
}
