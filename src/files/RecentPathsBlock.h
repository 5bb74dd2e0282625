#pragma once

#include <QStringList>

#include <cstdint>
#include <optional>

// Where the recent paths of a preferences file end. The paths may hold any
// text, a number or a label among them, and the count above them may be
// wrong, so neither says where they stop. What does is the fixed part that
// follows them in every version of the file (files/PreferencesTail.h): its
// labels stand at fixed distances from its first line, the default entry,
// one line further down from the sky flag on when the sky picture's path
// stands there.
struct RecentPathsBlock {
    int pathLines = 0;        // the path lines from the first one on
    bool picturePath = false; // the sky picture's path line stands after the sky flag
};

// The block of a file of the given version whose count line says count,
// with firstPath the line under the count. The fixed part stands where the
// most of its labels do, with either form of the sky lines. Where as many
// stand at more than one place: the place the count gives; else, leaving
// out a place that starts on another's last line (the fixed part written
// again straight after it, told by two labels or more), the place whose
// fixed part ends the file, else the last. Nothing when no label is found at all: the reader then has only
// the count to go by.
std::optional<RecentPathsBlock> FindRecentPathsBlock(const QStringList& lines, int firstPath,
                                                     std::int64_t count, int version);
