#include "files/RecentPathsBlock.h"

namespace {

// A label of the fixed part after the recent paths: its distance from the
// "CheckAtStart" label, the first version that writes it, and whether the
// sky picture's path line, when there is one, stands between the two.
struct FixedLabel {
    int offset;
    int since;
    bool afterSkyPath;
    const char16_t* text;
};

constexpr FixedLabel kFixedLabels[] = {
    {0, 0, false, u"CheckAtStart"},
    {3, 4, false, u"SkyBackground"},
    {5, 5, true, u"Spacecraft"},
    {7, 6, true, u"Colors"},
    {17, 6, true, u"Visibility"},
    {21, 6, true, u"PenSize"},
    {25, 7, true, u"Rotations"},
    {28, 8, true, u"DelayToStart"},
};

// The line after "SkyBackground" is "true" for the standard sky; anything
// else is followed by the picture's path.
constexpr int kSkyFlagOffset = 4;

// The version's last line, from the "CheckAtStart" label: the update flag,
// the automatic-language flag, the sky, the spacecraft, the pens, the
// rotations, the start delay.
int LastLineOffset(int version, int skyPath)
{
    if (version < 3)
        return 1;
    if (version == 3)
        return 2;
    const int last = version == 4 ? 4 : version == 5 ? 6 : version == 6 ? 24 : version == 7 ? 27 : 29;
    return last + skyPath;
}

bool Says(const QString& line, QStringView text)
{
    return QStringView(line).trimmed().compare(text, Qt::CaseInsensitive) == 0;
}

struct Fit {
    int labels = 0;        // the fixed labels standing in their places
    bool endsFile = false; // the version's block ends on the file's last line
};

// How the fixed part fits with the "CheckAtStart" label on the given line.
Fit FitAt(const QStringList& lines, qsizetype checkAtStart, int version)
{
    const qsizetype skyFlag = checkAtStart + kSkyFlagOffset;
    const int skyPath =
        version >= 4 && skyFlag < lines.size() && !Says(lines.at(skyFlag), u"true") ? 1 : 0;
    Fit fit;
    fit.endsFile = checkAtStart + LastLineOffset(version, skyPath) == lines.size() - 1;
    for (const FixedLabel& label : kFixedLabels) {
        if (version < label.since)
            continue;
        const qsizetype at = checkAtStart + label.offset + (label.afterSkyPath ? skyPath : 0);
        if (at < lines.size() && Says(lines.at(at), QStringView(label.text)))
            ++fit.labels;
    }
    return fit;
}

// Between two places where as many labels fit: the one whose block ends the
// file (paths that copy the fixed part are followed by the real one), else
// the one the count gives, else the later one.
bool BetterOfEqualFits(const Fit& candidate, const Fit& best, bool bestIsCounted)
{
    if (candidate.endsFile != best.endsFile)
        return candidate.endsFile;
    return !bestIsCounted;
}

} // namespace

std::optional<int> RecentPathLines(const QStringList& lines, int firstPath, std::int64_t count,
                                   int version)
{
    // The default-entry line stands between the last path and "CheckAtStart".
    const qsizetype counted = count >= 0 && count < lines.size() ? firstPath + count + 1 : -1;
    qsizetype bestAt = -1;
    Fit best;
    for (qsizetype at = firstPath + 1; at < lines.size(); ++at) {
        const Fit fit = FitAt(lines, at, version);
        if (fit.labels == 0 || fit.labels < best.labels)
            continue;
        if (fit.labels == best.labels && !BetterOfEqualFits(fit, best, bestAt == counted))
            continue;
        bestAt = at;
        best = fit;
    }
    if (bestAt < 0)
        return std::nullopt;
    return static_cast<int>(bestAt - 1 - firstPath);
}
