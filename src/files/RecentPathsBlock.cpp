#include "files/RecentPathsBlock.h"

#include "files/PreferencesTail.h"

#include <QSet>

#include <algorithm>
#include <array>
#include <vector>

namespace {

struct LabelPlace {
    int offset = 0; // from the default-entry line
    const char16_t* text = nullptr;
};

// The version's fixed part for one form of the sky lines.
struct TailLayout {
    std::array<LabelPlace, 16> labels;
    int labelCount = 0;
    int lastLine = 0;  // from the default-entry line
    int skyFlag = -1;  // likewise; -1 when the version has no sky lines
};

TailLayout MakeLayout(int version, bool picturePath)
{
    TailLayout layout;
    int at = 0;
    for (const PreferencesTailBlock& block : PreferencesTailBlocks()) {
        if (version < block.since)
            continue;
        if (block.label)
            layout.labels.at(layout.labelCount++) = {at, block.label};
        if (block.picturePathMayFollow)
            layout.skyFlag = at + (block.label ? 1 : 0);
        at += TailBlockLines(block, picturePath);
    }
    layout.lastLine = at - 1;
    return layout;
}

// Every version from the oldest to the current one has its own layout; one
// below reads as the oldest, one above as the current one.
constexpr int kOldestVersion = 0;
constexpr int kCurrentVersion = 8;

const TailLayout& LayoutOf(int version, bool picturePath)
{
    static const auto layouts = [] {
        std::array<std::array<TailLayout, 2>, kCurrentVersion - kOldestVersion + 1> all;
        for (int v = kOldestVersion; v <= kCurrentVersion; ++v)
            all[v - kOldestVersion] = {MakeLayout(v, false), MakeLayout(v, true)};
        return all;
    }();
    return layouts[std::clamp(version, kOldestVersion, kCurrentVersion) - kOldestVersion]
                  [picturePath ? 1 : 0];
}

struct Place {
    qsizetype start = 0; // the default-entry line
    int labels = 0;      // the labels standing in their places
    bool picturePath = false;
    qsizetype last = 0;  // the fixed part's last line
    bool endsFile = false;
};

Place FitOf(const QStringList& lines, qsizetype start, const TailLayout& layout, bool picturePath)
{
    Place place;
    place.start = start;
    place.picturePath = picturePath;
    place.last = start + layout.lastLine;
    place.endsFile = place.last == lines.size() - 1;
    for (int i = 0; i < layout.labelCount; ++i) {
        const LabelPlace& label = layout.labels[i];
        const qsizetype at = start + label.offset;
        if (at < lines.size() && LineSays(lines.at(at), QStringView(label.text)))
            ++place.labels;
    }
    return place;
}

// The better of the two forms of the sky lines at one place: the one more
// labels stand for, else the one ending the file, else the one the sky flag
// tells (a path line under anything but "true").
Place PlaceAt(const QStringList& lines, qsizetype start, const TailLayout& plain,
              const TailLayout& withPath)
{
    const Place without = FitOf(lines, start, plain, false);
    if (plain.skyFlag < 0)
        return without;
    const Place with = FitOf(lines, start, withPath, true);
    if (with.labels != without.labels)
        return with.labels > without.labels ? with : without;
    if (with.endsFile != without.endsFile)
        return with.endsFile ? with : without;
    const qsizetype flag = start + plain.skyFlag;
    const bool flagWantsPath = flag < lines.size() && !LineSays(lines.at(flag), u"true");
    return flagWantsPath ? with : without;
}

// A fixed part written again straight after the first one, without a
// default-entry line of its own, starts on the first one's last line. It is
// told apart from paths only by two labels or more: one label and the lines
// next to it may as well be paths.
constexpr int kLabelsOfACopy = 2;

// Among places where as many labels stand.
const Place& Choose(const std::vector<Place>& tied, qsizetype counted)
{
    for (const Place& place : tied) {
        if (place.start == counted)
            return place;
    }
    QSet<qsizetype> lasts;
    if (tied.front().labels >= kLabelsOfACopy) {
        for (const Place& place : tied)
            lasts.insert(place.last);
    }
    const Place* chosen = nullptr;
    for (const Place& place : tied) {
        // The earliest place never starts on another's last line, so one
        // is always chosen.
        if (lasts.contains(place.start))
            continue;
        if (!chosen || place.endsFile || !chosen->endsFile)
            chosen = &place;
    }
    return *chosen;
}

} // namespace

std::optional<RecentPathsBlock> FindRecentPathsBlock(const QStringList& lines, int firstPath,
                                                     std::int64_t count, int version)
{
    const TailLayout& plain = LayoutOf(version, false);
    const TailLayout& withPath = LayoutOf(version, true);
    const qsizetype counted = count >= 0 && count < lines.size() - firstPath ? firstPath + count : -1;
    std::vector<Place> tied;
    for (qsizetype start = firstPath; start < lines.size(); ++start) {
        const Place place = PlaceAt(lines, start, plain, withPath);
        if (place.labels == 0 || (!tied.empty() && place.labels < tied.front().labels))
            continue;
        if (!tied.empty() && place.labels > tied.front().labels)
            tied.clear();
        tied.push_back(place);
    }
    if (tied.empty())
        return std::nullopt;
    const Place& chosen = Choose(tied, counted);
    return RecentPathsBlock{static_cast<int>(chosen.start - firstPath), chosen.picturePath};
}
