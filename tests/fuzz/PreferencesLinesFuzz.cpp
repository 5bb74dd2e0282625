#include "FuzzCheck.h"

#include "files/PreferencesFormat.h"
#include "files/TextLines.h"

#include <QByteArray>

#include <cmath>
#include <cstddef>
#include <cstdint>

// Any file read as the preferences: reading never throws, and whatever it
// stored, before a failure or after a whole read, is usable.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QStringList lines
        = SplitTextLines(QByteArray(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size)));
    PreferencesRecord rec;
    ParsePreferencesLines(lines, rec, 1);
    FUZZ_CHECK(std::isfinite(rec.Longueur) && rec.Longueur > 0.0);
    FUZZ_CHECK(std::isfinite(rec.RotationP2) && std::isfinite(rec.RotationP3));
    FUZZ_CHECK(rec.Langage >= 0 && rec.Langage <= 2);
    FUZZ_CHECK(rec.SpaceCraft >= 0 && rec.SpaceCraft <= 3);
    FUZZ_CHECK(rec.PenSize1 >= 1 && rec.PenSize2 >= 1 && rec.PenSize3 >= 1);
    FUZZ_CHECK(rec.DelayToStart >= 0);
    FUZZ_CHECK(rec.Color1.isValid() && rec.Color2.isValid() && rec.Color3.isValid());
    return 0;
}
