#include "files/ConditionsFile.h"
#include "files/PictureExport.h"
#include "files/PreferencesFile.h"
#include "files/TextLines.h"
#include "support/FullDisk.h"
#include "support/TestFiles.h"

#include <QImage>
#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace {

// Noise compresses badly, so the picture's size can be chosen.
QImage Noise(int side)
{
    QImage picture(side, side, QImage::Format_RGB32);
    quint32 state = 12345;
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x) {
            state = state * 1664525u + 1013904223u;
            picture.setPixel(x, y, state >> 8);
        }
    }
    return picture;
}

struct WriterCase {
    const char* name;
    std::int64_t freeBytes;
    std::function<TextFileWrite(const QString&)> write;
};

const QByteArray kOld = "the old file, which must stay whole\n";

const WriterCase kWriters[] = {
    // Small enough to sit in Qt's write buffer: only the last flush fails.
    {"SmallFileOnAFullDisk", 0,
     [](const QString& path) { return WriteWholeFile(path, QByteArray(200, 'a')); }},
    {"BufferSizedFileOnAFullDisk", 0,
     [](const QString& path) { return WriteWholeFile(path, QByteArray(16384, 'b')); }},
    // Room for a page of it: the file would be cut.
    {"FileCutAtFourKilobytes", 4096,
     [](const QString& path) { return WriteWholeFile(path, QByteArray(8000, 'c')); }},
    {"LargeFile", 4096,
     [](const QString& path) { return WriteWholeFile(path, QByteArray(40000, 'd')); }},
    {"Preferences", 0,
     [](const QString& path) {
         const PreferencesFileWrite written = WritePreferencesFile(path, PreferencesRecord());
         return TextFileWrite{written.ok, written.errorCode};
     }},
    {"Conditions", 0, [](const QString& path) { return WriteConditionsFile(path, ConditionsRecord()); }},
    {"SmallJpeg", 0, [](const QString& path) { return WriteJpegFile(path, Noise(8)); }},
    {"JpegCutAtFourKilobytes", 4096, [](const QString& path) { return WriteJpegFile(path, Noise(60)); }},
};

class FullDiskWrite
    : public ::testing::TestWithParam<std::tuple<FullDisk::Kind, WriterCase>> { };

// The write fails with a code, the old file is as it was and no temporary
// file is left beside it.
TEST_P(FullDiskWrite, FailsAndKeepsTheOldFileWhole)
{
    const auto& [kind, writer] = GetParam();
    FullDisk disk(kind);
    if (!disk.ready)
        GTEST_SKIP() << "cannot mount a tmpfs here (needs the super-user with the right to mount)";
    const QString path = disk.Path(QStringLiteral("target"));
    WriteRawFile(path, kOld);
    ASSERT_TRUE(disk.Fill(writer.freeBytes));

    const TextFileWrite written = writer.write(path);
    disk.Release();

    EXPECT_FALSE(written.ok);
    EXPECT_NE(written.errorCode, 0);
    EXPECT_EQ(ReadRawFile(path), kOld);
    EXPECT_EQ(disk.Entries(), QStringList{"target"});
}

INSTANTIATE_TEST_SUITE_P(Writers, FullDiskWrite,
    ::testing::Combine(::testing::Values(FullDisk::Kind::SizeLimit, FullDisk::Kind::Tmpfs),
                       ::testing::ValuesIn(kWriters)),
    [](const auto& info) {
        return std::string(FullDiskName(std::get<0>(info.param))) + "_"
            + std::get<1>(info.param).name;
    });

// With the room back, the same writers replace the file.
TEST(FullDiskWrite, WritesOnceThereIsRoom)
{
    FullDisk disk(FullDisk::Kind::SizeLimit);
    ASSERT_TRUE(disk.ready);
    const QString path = disk.Path(QStringLiteral("target"));
    WriteRawFile(path, kOld);
    ASSERT_TRUE(disk.Fill(1 << 20));
    const TextFileWrite written = WriteWholeFile(path, QByteArray(8000, 'e'));
    disk.Release();
    EXPECT_TRUE(written.ok);
    EXPECT_EQ(ReadRawFile(path), QByteArray(8000, 'e'));
}

} // namespace
