#include "support/TestFiles.h"
#include "files/PictureExport.h"

#include <QImageReader>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

QImage Filled(QSize size, QColor color)
{
    QImage image(size, QImage::Format_ARGB32);
    image.fill(color);
    return image;
}

// The quantisation tables of a JPEG stream: at quality 100 every entry is 1.
std::vector<int> QuantisationEntries(const QByteArray& jpeg)
{
    std::vector<int> entries;
    qsizetype i = 2; // after the start-of-image marker
    while (i + 4 <= jpeg.size() && static_cast<unsigned char>(jpeg[i]) == 0xFF) {
        const unsigned char marker = jpeg[i + 1];
        const int length = (static_cast<unsigned char>(jpeg[i + 2]) << 8)
                           | static_cast<unsigned char>(jpeg[i + 3]);
        if (marker == 0xDA) // start of scan: the tables come before it
            break;
        if (marker == 0xDB) {
            qsizetype j = i + 4;
            while (j < i + 2 + length) {
                const bool sixteenBits = (static_cast<unsigned char>(jpeg[j]) >> 4) != 0;
                ++j;
                for (int k = 0; k < 64; ++k) {
                    int value = static_cast<unsigned char>(jpeg[j++]);
                    if (sixteenBits)
                        value = (value << 8) | static_cast<unsigned char>(jpeg[j++]);
                    entries.push_back(value);
                }
            }
        }
        i += 2 + length;
    }
    return entries;
}

} // namespace

TEST(PictureExport, BackdropIsStretchedToTheCanvas)
{
    QImage backdrop = Filled(QSize(10, 10), Qt::blue);
    const QImage picture = ComposeExportImage(backdrop, QSize(40, 30), {}, true);
    EXPECT_EQ(picture.size(), QSize(40, 30));
    EXPECT_EQ(picture.pixelColor(0, 0), QColor(Qt::blue));
    EXPECT_EQ(picture.pixelColor(39, 29), QColor(Qt::blue));
}

TEST(PictureExport, BodiesOnlyWhenAsked)
{
    const QImage backdrop = Filled(QSize(200, 100), Qt::black);
    const std::vector<ExportBody> bodies = {{QPoint(50, 50), 10, Filled(QSize(10, 10), Qt::red)}};
    const QImage without = ComposeExportImage(backdrop, backdrop.size(), bodies, false);
    const QImage with = ComposeExportImage(backdrop, backdrop.size(), bodies, true);
    EXPECT_EQ(without.pixelColor(50, 50), QColor(Qt::black));
    EXPECT_EQ(with.pixelColor(50, 50), QColor(Qt::red));
}

TEST(PictureExport, OddSizedBodyCornerGoesThroughThePixelConversion)
{
    // s = 33 centred at x = 100: the left edge 100 - 16.5 = 83.5 rounds
    // half away from zero to 84; the body spans 84 to 116.
    const QImage backdrop = Filled(QSize(200, 200), Qt::black);
    const std::vector<ExportBody> bodies = {
        {QPoint(100, 100), 33, Filled(QSize(33, 33), Qt::green)}};
    const QImage with = ComposeExportImage(backdrop, backdrop.size(), bodies, true);
    EXPECT_EQ(with.pixelColor(83, 100), QColor(Qt::black));
    EXPECT_EQ(with.pixelColor(84, 100), QColor(Qt::green));
    EXPECT_EQ(with.pixelColor(116, 100), QColor(Qt::green));
    EXPECT_EQ(with.pixelColor(117, 100), QColor(Qt::black));
    EXPECT_EQ(with.pixelColor(100, 83), QColor(Qt::black));
    EXPECT_EQ(with.pixelColor(100, 84), QColor(Qt::green));
}

TEST(PictureExport, LaterBodiesCoverEarlierOnesAndMasksAreKept)
{
    const QImage backdrop = Filled(QSize(100, 100), Qt::black);
    QImage masked = Filled(QSize(20, 20), Qt::transparent);
    for (int x = 0; x < 10; ++x)
        for (int y = 0; y < 20; ++y)
            masked.setPixelColor(x, y, Qt::yellow);
    const std::vector<ExportBody> bodies = {
        {QPoint(50, 50), 20, Filled(QSize(20, 20), Qt::red)},
        {QPoint(50, 50), 20, masked},
        {QPoint(-5, -5), 20, Filled(QSize(20, 20), Qt::white)}, // mostly outside
    };
    const QImage with = ComposeExportImage(backdrop, backdrop.size(), bodies, true);
    EXPECT_EQ(with.pixelColor(42, 50), QColor(Qt::yellow)); // left half: masked body
    EXPECT_EQ(with.pixelColor(55, 50), QColor(Qt::red));    // right half: seen through
    EXPECT_EQ(with.pixelColor(0, 0), QColor(Qt::white));
    EXPECT_EQ(with.pixelColor(5, 5), QColor(Qt::black));
}

TEST(PictureExport, JpegDecodesAtTheCanvasSizeAtQualityHundred)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("SkyOrbivelle.jpg");
    const QImage backdrop = Filled(QSize(64, 48), QColor(20, 40, 200));
    const std::vector<ExportBody> bodies = {{QPoint(32, 24), 16, Filled(QSize(16, 16), Qt::red)}};
    const TextFileWrite write =
        WriteJpegFile(path, ComposeExportImage(backdrop, QSize(64, 48), bodies, true));
    ASSERT_TRUE(write.ok);

    QImageReader reader(path);
    EXPECT_EQ(reader.format(), "jpeg");
    const QImage back = reader.read();
    ASSERT_FALSE(back.isNull());
    EXPECT_EQ(back.size(), QSize(64, 48));
    const QColor centre = back.pixelColor(32, 24);
    EXPECT_GT(centre.red(), 200);
    EXPECT_LT(centre.blue(), 60);
    const QColor sky = back.pixelColor(2, 2);
    EXPECT_GT(sky.blue(), 150);

    const std::vector<int> entries = QuantisationEntries(ReadRawFile(path));
    ASSERT_FALSE(entries.empty());
    for (int value : entries)
        EXPECT_EQ(value, 1);
}

TEST(PictureExport, FailedJpegWriteKeepsTheOldFile)
{
    QTemporaryDir dir;
    LockedFolder lock(dir.path(), QStringLiteral("SkyOrbivelle.jpg"), "old picture");
    const QString& path = lock.filePath;
    if (!lock.locked)
        GTEST_SKIP() << "this system lets the test write into any folder";
    const TextFileWrite write = WriteJpegFile(path, Filled(QSize(8, 8), Qt::red));
    lock.Unlock();
    EXPECT_FALSE(write.ok);
    EXPECT_NE(write.errorCode, 0);
    EXPECT_EQ(ReadRawFile(path), "old picture");
}
