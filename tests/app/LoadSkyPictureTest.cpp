/*
 * Tests App::LoadSkyPicture. When the standard sky is chosen, it reads nothing. When a readable
 * picture lies at SkyPictAbsolutePath, it emits skyPictureLoaded with the image. When the path
 * cannot be used, it turns SkyBackgroundIsStandard back on and emits nothing.
 */
#include "app/App.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <sys/stat.h>

namespace {

class LoadSkyPictureTest : public ::testing::Test {
protected:
    App& app = App::instance();
    QTemporaryDir dir;
    // The spy is made per test, so its count starts at zero.
    QSignalSpy loaded{&app, &App::skyPictureLoaded};

    // Sets the two fields the loader reads, as choosing one's own picture would.
    void Choose(const QString& path)
    {
        app.SkyBackgroundIsStandard = false;
        app.SkyPictAbsolutePath = path;
    }
};

TEST_F(LoadSkyPictureTest, StandardSkyTouchesNothing)
{
    app.SkyBackgroundIsStandard = true;
    app.SkyPictAbsolutePath = dir.filePath("absent.png");
    app.LoadSkyPicture();
    EXPECT_TRUE(app.SkyBackgroundIsStandard);
    EXPECT_EQ(app.SkyPictAbsolutePath, dir.filePath("absent.png"));
    EXPECT_EQ(loaded.count(), 0);
}

TEST_F(LoadSkyPictureTest, ReadablePictureGoesToTheMainWindow)
{
    QImage sky(40, 30, QImage::Format_RGB32);
    sky.fill(QColor(10, 20, 90));
    // A space and an accented letter check that such names are read.
    const QString path = dir.filePath("mon ciel é.png");
    ASSERT_TRUE(sky.save(path));
    Choose(path);
    app.LoadSkyPicture();
    EXPECT_FALSE(app.SkyBackgroundIsStandard);
    ASSERT_EQ(loaded.count(), 1);
    const QImage shown = loaded.at(0).at(0).value<QImage>();
    EXPECT_EQ(shown.size(), QSize(40, 30));
    EXPECT_EQ(shown.pixelColor(5, 5), QColor(10, 20, 90));
}

TEST_F(LoadSkyPictureTest, UnusableChoicesFallBackToTheStandardSky)
{
    QFile text(dir.filePath("notes.png"));
    ASSERT_TRUE(text.open(QIODevice::WriteOnly));
    text.write("not a picture");
    text.close();
    // mkfifo makes a named pipe: a path that exists but is not a regular file, like the folder
    // below.
    ASSERT_EQ(::mkfifo(QFile::encodeName(dir.filePath("pipe.png")).constData(), 0600), 0);
    ASSERT_TRUE(QDir(dir.path()).mkdir("folder.png"));

    const QString choices[] = {
        dir.filePath("deleted.png"), text.fileName(), dir.filePath("pipe.png"),
        dir.filePath("folder.png"), QStringLiteral("relative/sky.png"), QString()};
    for (const QString& path : choices) {
        Choose(path);
        app.LoadSkyPicture();
        EXPECT_TRUE(app.SkyBackgroundIsStandard) << path.toStdString();
    }
    EXPECT_EQ(loaded.count(), 0);
}

} // namespace
