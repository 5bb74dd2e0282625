/*
 * Tests the pictures bundled with the program and the PictureCache that loads pictures from a
 * folder. Most accessors return a reference to an image kept between calls, with the same address
 * and cache key each time. The sky is different: ExplodingSuperNova hands out a copy only its
 * caller holds, and ExplodingSuperNovaFitted decodes a small copy at a reduced scale and keeps it
 * for the size asked. PictureCache gives a magenta checkerboard placeholder of the expected size
 * while its file is missing or unreadable, loads the file on a later Get once it appears, and then
 * keeps it. Read and ReadFitted return images the caller alone holds and count how the file was
 * decoded.
 */
#include "display/BundlePictures.h"
#include "display/PictureCache.h"
#include "display/SkyBackdrop.h"
#include "support/PictureDifference.h"

#include <QColor>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cmath>

namespace {

using Accessor = const QImage& (*)();

// The name is used only for traces; size is what the accessor must return.
struct Named {
    const char* name;
    Accessor accessor;
    QSize size;
};

// The order matters: the test for transparent corners picks the round bodies at indices 1 to 3 and
// the craft at 4 to 7.
const Named kFixedSize[] = {
    {"Icon128", Icon128, {128, 128}},
    {"Jupiter_256x256", Jupiter_256x256, {256, 256}},
    {"Earth_256x256", Earth_256x256, {256, 256}},
    {"Moon_256x256", Moon_256x256, {256, 256}},
    {"OrbitalStation_256x256", OrbitalStation_256x256, {256, 256}},
    {"Cruiser_256x256", Cruiser_256x256, {256, 256}},
    {"Navette_Hor_256x256", Navette_Hor_256x256, {256, 256}},
    {"SpaceShipI_256x256", SpaceShipI_256x256, {256, 256}},
    {"ArrowUpN12x15", ArrowUpN12x15, {12, 15}},
    {"ArrowUpG12x15", ArrowUpG12x15, {12, 15}},
    {"ArrowDownN12x15", ArrowDownN12x15, {12, 15}},
    {"ArrowDownG12x15", ArrowDownG12x15, {12, 15}},
    {"ArrowLeftN15x12", ArrowLeftN15x12, {15, 12}},
    {"ArrowLeftG15x12", ArrowLeftG15x12, {15, 12}},
    {"ArrowRightN15x12", ArrowRightN15x12, {15, 12}},
    {"ArrowRightG15x12", ArrowRightG15x12, {15, 12}},
};

// The placeholder's checkerboard starts with a magenta square; no real
// picture has a pure magenta corner.
bool IsPlaceholder(const QImage& image)
{
    return image.pixelColor(0, 0) == QColor(Qt::magenta);
}

// A null image would mean a failed load, and a magenta corner would mean the placeholder, so
// neither is allowed.
TEST(BundlePictures, EachPictureHasItsSizeAndIsCompiledIn)
{
    for (const Named& n : kFixedSize) {
        SCOPED_TRACE(n.name);
        const QImage& image = n.accessor();
        ASSERT_FALSE(image.isNull());
        EXPECT_FALSE(IsPlaceholder(image));
        EXPECT_EQ(image.size(), n.size);
    }
}

TEST(BundlePictures, SkyIsLargeEnoughToCropForAWideScreen)
{
    // At least 2560 by 1600 and with no alpha channel, so a crop for a wide screen is fully
    // opaque.
    const QImage& sky = ExplodingSuperNova();
    EXPECT_GE(sky.width(), 2560);
    EXPECT_GE(sky.height(), 1600);
    EXPECT_FALSE(IsPlaceholder(sky));
    EXPECT_FALSE(sky.hasAlphaChannel());
}

// Only screen-sized copies of the sky are painted: the full-size picture
// lives no longer than its caller keeps it.
TEST(BundlePictures, NobodyButTheCallerKeepsTheFullSizeSky)
{
    QImage sky = ExplodingSuperNova();
    // isDetached shows this copy shares its pixels with nobody, and a second call gives a
    // different cache key, so the accessor keeps nothing of its own.
    EXPECT_TRUE(sky.isDetached());
    EXPECT_NE(ExplodingSuperNova().cacheKey(), sky.cacheKey());
}

// A small copy of the standard sky is decoded at the smallest scale that
// still has its pixels, at full size only when none has, once for each size
// asked; it looks as the full picture fitted does.
TEST(BundlePictures, SkyFittedSmallIsDecodedAtItsOwnScale)
{
    struct Case {
        QSize size;
        int fullReads;
        int reducedReads;
    };
    // fullReads and reducedReads are how many decodes of each kind a case may add; the counters
    // are global and only grow, so each case compares them before and after.
    const Case cases[] = {
        {QSize(102, 64), 0, 1},   // the preferences' preview: 1/8
        {QSize(64, 102), 0, 1},   // a tall one: 1/8 still
        {QSize(1000, 600), 0, 1}, // 1/2
        {QSize(2000, 1300), 1, 0}, // nothing smaller has its pixels
    };
    // Another size fitted first: none of the sizes below is kept.
    ExplodingSuperNovaFitted(QSize(2, 2));
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.size.width()) + "x" + std::to_string(c.size.height()));
        const int reads = ExplodingSuperNovaReads();
        const int reducedReads = ExplodingSuperNovaReducedReads();
        const QImage fitted = ExplodingSuperNovaFitted(c.size);
        // The second call for the same size gives the kept image and decodes nothing, since the
        // counts are taken after both calls.
        EXPECT_EQ(ExplodingSuperNovaFitted(c.size).cacheKey(), fitted.cacheKey());
        EXPECT_EQ(ExplodingSuperNovaReads() - reads, c.fullReads);
        EXPECT_EQ(ExplodingSuperNovaReducedReads() - reducedReads, c.reducedReads);
        ASSERT_EQ(fitted.size(), c.size);
        // The reference is the full picture fitted in the ordinary way; LooksTheSame accepts the
        // small differences that decoding at a reduced scale brings.
        const PictureDifference d = ComparePictures(fitted, FitPictureToSize(ExplodingSuperNova(), c.size));
        EXPECT_TRUE(LooksTheSame(d)) << d;
    }
}

TEST(BundlePictures, SecondCallReturnsTheSameImage)
{
    for (const Named& n : kFixedSize) {
        SCOPED_TRACE(n.name);
        const QImage& first = n.accessor();
        const QImage& second = n.accessor();
        // The same address shows a stored image is returned, not a fresh one.
        EXPECT_EQ(&first, &second);
        EXPECT_EQ(first.cacheKey(), second.cacheKey());
    }
}

TEST(BundlePictures, PicturesAreReachableByTheirFileNames)
{
    // Resource paths are ":/pictures/" followed by the file name, checked for both JPEG and PNG
    // pictures.
    for (const char* file : {"Icon128.jpg", "ExplodingSuperNova.jpg", "OrbitalStation_256x256.png",
                             "Cruiser_256x256.png", "Navette_Hor_256x256.png", "ArrowLeftG15x12.png"})
        EXPECT_TRUE(QFile::exists(QString(":/pictures/") + file)) << file;
}

TEST(BundlePictures, BodiesAndCraftHaveTransparentCornersAndOpaqueCentres)
{
    const Named rounds[] = {kFixedSize[1], kFixedSize[2], kFixedSize[3]};
    for (const Named& n : rounds) {
        SCOPED_TRACE(n.name);
        const QImage& image = n.accessor();
        // In a 256-pixel picture, (20, 20) is about 152.7 pixels from the centre (128, 128), which
        // is outside the inscribed disc of radius 128; (128, 5) is inside it, near the top edge.
        for (QPoint corner : {QPoint(0, 0), QPoint(255, 0), QPoint(0, 255), QPoint(255, 255),
                              QPoint(20, 20), QPoint(235, 235)})
            EXPECT_EQ(image.pixelColor(corner).alpha(), 0) << corner.x() << "," << corner.y();
        EXPECT_EQ(image.pixelColor(128, 128).alpha(), 255);
        EXPECT_EQ(image.pixelColor(128, 5).alpha(), 255);
    }
    // The craft are cut out too: their corners show the sky behind them.
    for (int i = 4; i < 8; ++i) {
        SCOPED_TRACE(kFixedSize[i].name);
        EXPECT_EQ(kFixedSize[i].accessor().pixelColor(0, 0).alpha(), 0);
    }
}

TEST(BundlePictures, ArrowUnderPointerIsDarkerThanArrowAtRest)
{
    // The same pixel, well inside the arrow, is compared in the N and G pictures; both must be
    // opaque.
    const QColor over = ArrowUpN12x15().pixelColor(6, 9);
    const QColor rest = ArrowUpG12x15().pixelColor(6, 9);
    EXPECT_EQ(over.alpha(), 255);
    EXPECT_EQ(rest.alpha(), 255);
    EXPECT_LT(over.lightness(), rest.lightness());
    EXPECT_EQ(ArrowUpG12x15().pixelColor(0, 0).alpha(), 0);
}

class PictureCacheTest : public ::testing::Test {
protected:
    // The folder and everything written to it are removed with the fixture.
    QTemporaryDir folder;

    void PutPicture(const QString& name, QSize size, QColor colour)
    {
        QImage image(size, QImage::Format_ARGB32);
        image.fill(colour);
        // ASSERT in a void helper only leaves the helper, so the test carries on even when the
        // save failed.
        ASSERT_TRUE(image.save(folder.filePath(name)));
    }
};

TEST_F(PictureCacheTest, MissingFileGivesPlaceholderOfTheUsualSize)
{
    PictureCache cache(folder.path(), "Absent.png", QSize(12, 15));
    const QImage& image = cache.Get();
    ASSERT_FALSE(image.isNull());
    EXPECT_EQ(image.size(), QSize(12, 15));
    EXPECT_TRUE(IsPlaceholder(image));
    EXPECT_EQ(image.pixelColor(image.width() - 1, image.height() - 1).alpha(), 255);
    // Not loaded, so the next Get tries the file again.
    EXPECT_FALSE(cache.IsLoaded());
}

TEST_F(PictureCacheTest, FileThatAppearsLaterIsLoadedOnTheNextCall)
{
    PictureCache cache(folder.path(), "Late.png", QSize(20, 10));
    EXPECT_TRUE(IsPlaceholder(cache.Get()));
    PutPicture("Late.png", QSize(20, 10), QColor(10, 200, 30));
    // The same cache, asked again once the file exists, now loads it.
    const QImage& image = cache.Get();
    EXPECT_TRUE(cache.IsLoaded());
    EXPECT_EQ(image.pixelColor(3, 3), QColor(10, 200, 30));
}

TEST_F(PictureCacheTest, LoadedPictureIsKeptAfterTheFileGoesAway)
{
    PutPicture("Kept.png", QSize(8, 8), QColor(0, 0, 255));
    PictureCache cache(folder.path(), "Kept.png", QSize(8, 8));
    const qint64 key = cache.Get().cacheKey();
    ASSERT_TRUE(QFile::remove(folder.filePath("Kept.png")));
    // The cache key is unchanged after the file is gone, so the loaded image is kept and not read
    // again.
    EXPECT_EQ(cache.Get().cacheKey(), key);
    EXPECT_EQ(cache.Get().pixelColor(4, 4), QColor(0, 0, 255));
}

TEST_F(PictureCacheTest, ReadPictureIsTheCallersAlone)
{
    PutPicture("Once.png", QSize(8, 8), QColor(0, 0, 255));
    PictureCache cache(folder.path(), "Once.png", QSize(8, 8));
    // Read decodes the file each time, does not store the result and leaves the cache unloaded;
    // once the file is gone it gives the placeholder.
    QImage image = cache.Read();
    EXPECT_TRUE(image.isDetached());
    EXPECT_EQ(image.pixelColor(4, 4), QColor(0, 0, 255));
    EXPECT_FALSE(cache.IsLoaded());
    ASSERT_TRUE(QFile::remove(folder.filePath("Once.png")));
    EXPECT_TRUE(IsPlaceholder(cache.Read()));
}

TEST_F(PictureCacheTest, FileThatIsNotAPictureGivesPlaceholder)
{
    QFile junk(folder.filePath("Junk.png"));
    ASSERT_TRUE(junk.open(QIODevice::WriteOnly));
    // Bytes that are not a picture are treated like a missing file.
    junk.write("not a picture at all");
    junk.close();
    PictureCache cache(folder.path(), "Junk.png", QSize(16, 16));
    EXPECT_TRUE(IsPlaceholder(cache.Get()));
    EXPECT_EQ(cache.Get().size(), QSize(16, 16));
}

// Whatever the file's format, a small copy is decoded below full size when
// the decoder can, and looks as the full picture fitted does.
TEST_F(PictureCacheTest, ReadFittedDecodesBelowFullSize)
{
    QImage picture(1600, 1000, QImage::Format_RGB32);
    // Colour gradients plus a sine pattern give detail everywhere, so a reduced decode that lost
    // the picture would fail the comparison.
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            picture.setPixel(x, y, qRgb(x * 255 / 1600, y * 255 / 1000,
                                        static_cast<int>(127 + 120 * std::sin(x / 90.0) * std::cos(y / 70.0))));
    for (const char* name : {"Sky.jpg", "Sky.png"}) {
        SCOPED_TRACE(name);
        ASSERT_TRUE(picture.save(folder.filePath(name)));
        PictureCache cache(folder.path(), name, QSize(1600, 1000));
        const QImage fitted = cache.ReadFitted(QSize(120, 70));
        // The full size was never decoded and the reduced decode happened once, for JPEG and PNG
        // alike.
        EXPECT_EQ(cache.Reads(), 0);
        EXPECT_EQ(cache.ReducedReads(), 1);
        ASSERT_EQ(fitted.size(), QSize(120, 70));
        // Read here is a full decode, done only after the counts were checked.
        const PictureDifference d = ComparePictures(fitted, FitPictureToSize(cache.Read(), QSize(120, 70)));
        EXPECT_TRUE(LooksTheSame(d)) << d;
    }
}

TEST_F(PictureCacheTest, ReadFittedOfAMissingFileIsAPlaceholderOfTheSize)
{
    PictureCache cache(folder.path(), "Absent.jpg", QSize(2880, 1800));
    const QImage fitted = cache.ReadFitted(QSize(102, 64));
    EXPECT_EQ(fitted.size(), QSize(102, 64));
    EXPECT_TRUE(IsPlaceholder(fitted));
    // A zero width gives a null image rather than a placeholder.
    EXPECT_TRUE(cache.ReadFitted(QSize(0, 64)).isNull());
}

TEST_F(PictureCacheTest, LoadedPictureKeepsItsOwnSize)
{
    PutPicture("Wide.png", QSize(30, 5), QColor(255, 255, 255));
    PictureCache cache(folder.path(), "Wide.png", QSize(8, 8));
    // The size given to the cache is used only for the placeholder; a loaded picture keeps its own
    // 30 by 5.
    EXPECT_EQ(cache.Get().size(), QSize(30, 5));
}

} // namespace
