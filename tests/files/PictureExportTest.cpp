/*
 * Checks how the export picture is built and saved. ComposeExportImage stretches the backdrop to
 * the canvas and, when asked, draws each body image over it in list order. WriteJpegFile saves the
 * result. The helpers read segments straight from the JPEG bytes, so quality 100 and full colour
 * resolution are checked in the file itself rather than judged from the decoded pixels. A failed
 * write into a folder that cannot be written must leave the old file unchanged.
 */
#include "support/TestFiles.h"
#include "files/PictureExport.h"

#include <QImageReader>
#include <QStringList>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <algorithm>
#include <utility>
#include <vector>

namespace {

QImage Filled(QSize size, QColor color)
{
    // ARGB32 keeps alpha, so a transparent fill stays see-through when it is drawn as a body.
    QImage image(size, QImage::Format_ARGB32);
    image.fill(color);
    return image;
}

unsigned Byte(const QByteArray& bytes, qsizetype i)
{
    // Going through unsigned char keeps bytes from 0x80 upward from sign-extending into negative
    // ints before they are compared or shifted.
    return static_cast<unsigned char>(bytes[i]);
}

// The marker segments of a JPEG stream up to its first scan, each as its
// marker and its contents.
std::vector<std::pair<unsigned, QByteArray>> HeaderSegments(const QByteArray& jpeg)
{
    std::vector<std::pair<unsigned, QByteArray>> segments;
    qsizetype i = 2; // after the start-of-image marker
    // Four bytes are needed for the 0xFF, the marker and the two-byte length; a byte other than
    // 0xFF ends the walk.
    while (i + 4 <= jpeg.size() && Byte(jpeg, i) == 0xFF) {
        const unsigned marker = Byte(jpeg, i + 1);
        // The big-endian length counts its own two bytes but not the marker. The contents are
        // therefore length - 2 bytes, and the next marker lies at i + 2 + length. For example, a
        // segment with one 8-bit table has length 67: 1 byte plus 64 entries, plus the 2 length
        // bytes.
        const int length = (Byte(jpeg, i + 2) << 8) | Byte(jpeg, i + 3);
        if (marker == 0xDA) // start of scan: the tables come before it
            break;
        // QByteArray::mid returns only the bytes that exist when a segment runs past the end.
        segments.emplace_back(marker, jpeg.mid(i + 4, length - 2));
        i += 2 + length;
    }
    return segments;
}

// The quantisation tables of a JPEG stream: at quality 100 every entry is 1.
std::vector<int> QuantisationEntries(const QByteArray& jpeg)
{
    std::vector<int> entries;
    for (const auto& [marker, table] : HeaderSegments(jpeg)) {
        if (marker != 0xDB)
            continue;
        qsizetype j = 0;
        // One quantisation segment can hold several tables, each a byte whose high nibble gives
        // the entry size, followed by 64 entries.
        while (j < table.size()) {
            const bool sixteenBits = (Byte(table, j) >> 4) != 0;
            ++j;
            for (int k = 0; k < 64; ++k) {
                int value = Byte(table, j++);
                if (sixteenBits)
                    value = (value << 8) | Byte(table, j++);
                entries.push_back(value);
            }
        }
    }
    return entries;
}

// The sampling factors of each component in the baseline frame header
// (SOF0), as identify -verbose shows them: "2x2,1x1,1x1" is 4:2:0,
// "1x1,1x1,1x1" full colour resolution. Empty without a SOF0.
QString SamplingFactors(const QByteArray& jpeg)
{
    for (const auto& [marker, frame] : HeaderSegments(jpeg)) {
        if (marker != 0xC0)
            continue;
        QStringList factors;
        // Frame contents: precision (byte 0), height and width (1 to 4), component count (5), then
        // 3 bytes per component: id, sampling byte, table.
        const int components = Byte(frame, 5);
        for (int c = 0; c < components; ++c) {
            const unsigned hv = Byte(frame, 6 + 3 * c + 1);
            // The high nibble is the horizontal factor and the low nibble the vertical, so 0x22
            // prints as "2x2".
            factors << QStringLiteral("%1x%2").arg(hv >> 4).arg(hv & 15);
        }
        return factors.join(u',');
    }
    return QString();
}

} // namespace

TEST(PictureExport, BackdropIsStretchedToTheCanvas)
{
    QImage backdrop = Filled(QSize(10, 10), Qt::blue);
    // A 10x10 backdrop on a 40x30 canvas: blue at opposite corners shows the stretch covers the
    // whole canvas.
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
    // With the flag false, the body list is ignored and the backdrop shows through.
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
    // 84 + 33 - 1 = 116 is the last green column, so the pixels at 83 and 117 are the first ones
    // outside.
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
    // The first two bodies span 40 to 59. The masked one's yellow columns 0 to 9 land on x 40 to
    // 49, and its transparent half lets the red show. The third spans -15 to 4, so only its corner
    // is on the canvas.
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
    // JPEG is lossy even at quality 100, so colours are checked against thresholds rather than
    // exact values.
    EXPECT_GT(centre.red(), 200);
    EXPECT_LT(centre.blue(), 60);
    const QColor sky = back.pixelColor(2, 2);
    EXPECT_GT(sky.blue(), 150);

    // The stored tables are read from the file bytes, since the decoded pixels could not show the
    // quality.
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
    // When the folder can still be written into, the failure cannot be produced and the test is
    // skipped.
    if (!lock.locked)
        GTEST_SKIP() << "this system lets the test write into any folder";
    const TextFileWrite write = WriteJpegFile(path, Filled(QSize(8, 8), Qt::red));
    lock.Unlock();
    EXPECT_FALSE(write.ok);
    EXPECT_NE(write.errorCode, 0);
    // The failed write must not have touched the existing file's contents.
    EXPECT_EQ(ReadRawFile(path), "old picture");
}

// A one-pixel line is the case that 4:2:0 subsampling would spoil: chroma shared over 2x2 blocks
// would dim the line's colour and bleed it into columns 30 and 32.
TEST(PictureExport, JpegKeepsFullColourResolutionSoThinLinesKeepTheirColour)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("SkyOrbivelle.jpg");
    // A one-pixel magenta trajectory on the black sky.
    QImage backdrop = Filled(QSize(64, 48), Qt::black);
    for (int y = 0; y < backdrop.height(); ++y)
        backdrop.setPixelColor(31, y, Qt::magenta);
    ASSERT_TRUE(WriteJpegFile(path, ComposeExportImage(backdrop, QSize(64, 48), {}, false)).ok);

    const QByteArray bytes = ReadRawFile(path);
    EXPECT_EQ(SamplingFactors(bytes), "1x1,1x1,1x1");
    for (int value : QuantisationEntries(bytes))
        EXPECT_EQ(value, 1);
    const QImage back = QImageReader(path).read();
    ASSERT_EQ(back.size(), QSize(64, 48));
    // Rows at the top, middle and bottom edges of the picture.
    for (int y : {0, 20, 47}) {
        const QColor line = back.pixelColor(31, y);
        EXPECT_GT(line.red(), 235) << y;
        EXPECT_LT(line.green(), 20) << y;
        EXPECT_GT(line.blue(), 235) << y;
        // The line stays one pixel wide: no colour bleeds beside it.
        for (int x : {30, 32}) {
            const QColor beside = back.pixelColor(x, y);
            EXPECT_LT(std::max({beside.red(), beside.green(), beside.blue()}), 20) << x << "," << y;
        }
    }
}
