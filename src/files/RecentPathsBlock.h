#pragma once

#include <QStringList>

#include <cstdint>
#include <optional>

// Where the recent paths of a preferences file end. The paths may hold any
// text, a number or a label among them, and the count above them may be
// wrong, so neither says where they stop. What does is the fixed part that
// follows them in every version of the file: the default-entry line, then
// the "CheckAtStart" label and, from version 4 on, the later labels at
// their fixed distances from it.

// The number of path lines from firstPath on (the line under the count),
// for a file of the given version whose count line says count. The block
// ends where the most of the fixed labels that follow it stand in their
// places. Where as many stand at more than one place: the place whose fixed
// part ends the file, else the one the count gives, else the last. Nothing
// when no fixed label is found at all: the reader then has only the count
// to go by.
std::optional<int> RecentPathLines(const QStringList& lines, int firstPath, std::int64_t count,
                                   int version);
