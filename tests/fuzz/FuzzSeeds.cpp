// Writes the fuzz targets' first inputs, made by the program's own writers:
// preferences files, conditions files of every preset, and the texts the
// numeric fields show. Usage: fuzz_seeds <folder>; one sub-folder per target.

#include "controls/NumberTexts.h"
#include "engine/DataPlanets.h"
#include "engine/RunState.h"
#include "files/ConditionsFormat.h"
#include "files/PreferencesFormat.h"

#include <QDir>
#include <QFile>
#include <QLocale>

#include <cstdio>

namespace {

// Fails on an open error or a short write, so main reports the folder instead of leaving a
// truncated seed behind.
bool WriteSeed(const QString& folder, const QString& name, const QByteArray& bytes)
{
    QFile file(folder + u'/' + name);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// Joins with newlines and adds one at the end, e.g. {"a","b"} gives "a\nb\n", then encodes it as
// UTF-8.
QByteArray FileBytes(const QStringList& lines)
{
    return (lines.join(u'\n') + u'\n').toUtf8();
}

// Two seeds: the default record and one with many fields changed, including recent and picture
// paths with spaces and non-ASCII letters, so the fuzzer starts from default values and from
// changed ones.
bool PreferencesSeeds(const QString& folder)
{
    PreferencesRecord first;
    PreferencesRecord changed;
    changed.Longueur = 142.25;
    changed.RecentPaths = {"/home/ann/Inits/first run.txt", "/home/ann/Données/Übung 2.txt"};
    changed.IndexDefaultRecent = 1;
    changed.CheckAtStart = true;
    changed.Automatic = false;
    changed.Langage = 2;
    changed.SkyBackgroundIsStandard = false;
    changed.SkyPictAbsolutePath = "/home/ann/Bilder/Himmel.png";
    changed.SpaceCraft = 3;
    changed.PenSize2 = 5;
    changed.RotationP3 = -12.5;
    changed.DelayToStart = 7;
    return WriteSeed(folder, "first-launch", FileBytes(PreferencesLines(first)))
        && WriteSeed(folder, "changed", FileBytes(PreferencesLines(changed)));
}

// Copies a preset's values into the record the writer takes; the three trajectory styles are fixed
// here, one colour, pen size and visibility each.
ConditionsRecord RecordOf(const DataPlanets& data)
{
    ConditionsRecord r;
    r.ConditionsStr = QString::fromStdString(data.ConditionsStr);
    // Copies only as many starting values as the record holds; data.xInit must have at least that
    // many.
    std::copy_n(data.xInit.begin(), r.xInit.size(), r.xInit.begin());
    r.ParametersID = data.ParametersID;
    r.PasInitial = data.PasInitial;
    r.PasMax = data.PasMax;
    r.SkyWidth = data.SkyWidth;
    r.ConditionsID = data.ConditionsID;
    r.MethodeDeCalcul = data.MethodeDeCalcul;
    r.Traj = {ConditionsTrajectory{QColor(255, 0, 0), 1, true},
              ConditionsTrajectory{QColor(0, 255, 0), 2, false},
              ConditionsTrajectory{QColor(0, 0, 255), 3, true}};
    r.Radius = std::array<double, 3>{data.Radius[0], data.Radius[1], data.Radius[2]};
    r.Masse = std::array<double, 3>{data.Masse[0], data.Masse[1], data.Masse[2]};
    return r;
}

// One seed per preset in array order, named preset-0 to preset-4; each preset fills a fresh
// DataPlanets and RunState, so no values carry over from the one before.
bool ConditionsSeeds(const QString& folder)
{
    using Preset = void (DataPlanets::*)(RunState&);
    const Preset presets[] = {&DataPlanets::InitLagrange, &DataPlanets::InitChenciner,
                              &DataPlanets::InitCriss, &DataPlanets::InitPythagore,
                              &DataPlanets::InitSolaire};
    int n = 0;
    for (Preset preset : presets) {
        DataPlanets data;
        RunState run;
        (data.*preset)(run);
        // Gives each seed its own readable description, "Preset 0" to "Preset 4".
        data.ConditionsStr = "Preset " + std::to_string(n);
        if (!WriteSeed(folder, QStringLiteral("preset-%1").arg(n++), FileBytes(ConditionsFileLines(RecordOf(data)))))
            return false;
    }
    return true;
}

// Formats every value with every pattern under three default locales, so the seeds hold decimal
// commas as well as points: 3 locales × 9 values × (5 real + 1 whole) give 162 files.
bool NumericFieldSeeds(const QString& folder)
{
    const double values[] = {0.0, 0.001, -1.0 / 3.0, 135.0, 4.1, -8.3e-4, 1e-7, 365.25, 2.5e300};
    const char* const patterns[] = {"###.00000", "+##.000000000e", "#.00E", "0.######", "-0.0"};
    const QLocale locales[] = {QLocale::c(), QLocale(QLocale::French), QLocale(QLocale::German)};
    int n = 0;
    for (const QLocale& locale : locales) {
        // setDefault changes the default QLocale for the whole process, and the last locale stays
        // set after the loops.
        QLocale::setDefault(locale);
        for (double value : values) {
            for (const char* pattern : patterns) {
                // The first byte is what NumericFieldFuzz reads as mode and caret: 1 + 2·(n % 40)
                // is odd, so the real mode, with the caret at n % 40; e.g. n = 7 gives byte 15,
                // caret 7.
                const QByteArray real = char(1 + 2 * (n % 40)) + FieldRealText(value, pattern).toUtf8();
                if (!WriteSeed(folder, QStringLiteral("real-%1").arg(n++), real))
                    return false;
            }
            // An even first byte selects the whole mode; the value times 1000 is truncated first,
            // e.g. 365.25 gives 365250 and -8.3e-4 gives -0.
            const QByteArray whole = char(2 * (n % 40)) + FieldWholeText(std::trunc(value * 1000)).toUtf8();
            if (!WriteSeed(folder, QStringLiteral("whole-%1").arg(n++), whole))
                return false;
        }
    }
    return true;
}

} // namespace

// Exits with 2 on wrong usage and 1 on a folder or write failure; all sub-folders are made before
// any seed, and || stops at the first writer that fails.
int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: fuzz_seeds <folder>\n");
        return 2;
    }
    const QString root = QString::fromLocal8Bit(argv[1]);
    // One sub-folder per fuzz target, named after it.
    const QString targets[] = {"PreferencesLines", "ConditionsLines", "NumericField"};
    for (const QString& target : targets) {
        if (!QDir().mkpath(root + u'/' + target)) {
            std::fprintf(stderr, "fuzz_seeds: cannot make %s\n", qPrintable(root + u'/' + target));
            return 1;
        }
    }
    if (!PreferencesSeeds(root + "/PreferencesLines") || !ConditionsSeeds(root + "/ConditionsLines")
        || !NumericFieldSeeds(root + "/NumericField")) {
        std::fprintf(stderr, "fuzz_seeds: cannot write the seeds under %s\n", qPrintable(root));
        return 1;
    }
    return 0;
}
