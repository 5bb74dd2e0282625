// Draws every picture the program ships with into one folder:
//   make_pictures <folder>
#include "Pictures.h"

#include <QDir>
#include <QGuiApplication>
#include <QImageWriter>

#include <cstdio>

namespace {

// Each picture uses kSeed plus its own offset, so the pictures differ from each other but repeat
// exactly from run to run.
constexpr std::uint32_t kSeed = 20240611;

// A quality of -1 leaves the writer's default. On failure the writer's error goes to stderr; on
// success the name and size go to stdout.
bool Save(const QDir& folder, const QString& name, const QImage& image, int quality = -1)
{
    QImageWriter writer(folder.filePath(name));
    if (quality >= 0)
        writer.setQuality(quality);
    if (!writer.write(image)) {
        std::fprintf(stderr, "make_pictures: cannot write %s: %s\n", qPrintable(writer.fileName()),
                     qPrintable(writer.errorString()));
        return false;
    }
    std::printf("%s %dx%d\n", qPrintable(name), image.width(), image.height());
    return true;
}

} // namespace

int main(int argc, char** argv)
{
    // The offscreen platform is used unless one is already set, so the tool can run without a
    // display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    // The argument count is checked after QGuiApplication has taken out the Qt options it
    // recognises from argc and argv.
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_pictures <output folder>\n");
        return 2;
    }
    QDir folder(QString::fromLocal8Bit(argv[1]));
    if (!folder.mkpath(".")) {
        std::fprintf(stderr, "make_pictures: cannot create %s\n", argv[1]);
        return 1;
    }

    // These three pictures are kept, because the icon is composed from them.
    const QImage giant = DrawGasGiant(kSeed + 1);
    const QImage planet = DrawBlueGreenPlanet(kSeed + 2);
    const QImage moon = DrawCrateredMoon(kSeed + 3);
    bool ok = Save(folder, "Jupiter_256x256.png", giant);
    // Save comes before && ok, so every picture is still written after an earlier failure. With ok
    // first the call would be skipped.
    ok = Save(folder, "Earth_256x256.png", planet) && ok;
    ok = Save(folder, "Moon_256x256.png", moon) && ok;
    ok = Save(folder, "OrbitalStation_256x256.png", DrawOrbitalStation()) && ok;
    ok = Save(folder, "Cruiser_256x256.png", DrawCruiser()) && ok;
    ok = Save(folder, "Navette_Hor_256x256.png", DrawShuttle()) && ok;
    ok = Save(folder, "SpaceShipI_256x256.png", DrawSmallShip()) && ok;
    ok = Save(folder, "Icon128.jpg", DrawIcon(kSeed + 4, giant, planet, moon), 92) && ok;
    ok = Save(folder, "ExplodingSuperNova.jpg", DrawStarField(kSeed + 5, 2880, 1800), 86) && ok;

    struct Arrow {
        const char* name;
        ArrowDirection direction;
    };
    const Arrow arrows[] = {{"Up", ArrowDirection::Up}, {"Down", ArrowDirection::Down},
                            {"Left", ArrowDirection::Left}, {"Right", ArrowDirection::Right}};
    for (const Arrow& a : arrows) {
        // This only builds the file name tag. Up and down arrows are tagged 12x15, left and right
        // 15x12.
        const QString size = (a.direction == ArrowDirection::Up || a.direction == ArrowDirection::Down)
                                 ? "12x15" : "15x12";
        // N files are drawn with the pointer over and G files at rest.
        ok = Save(folder, QString("Arrow%1N%2.png").arg(a.name, size), DrawArrow(a.direction, true)) && ok;
        ok = Save(folder, QString("Arrow%1G%2.png").arg(a.name, size), DrawArrow(a.direction, false)) && ok;
    }
    // The exit code is 1 if any file failed to write, 2 for bad usage and 0 otherwise.
    return ok ? 0 : 1;
}
