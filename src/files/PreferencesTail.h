#pragma once

#include "files/PreferencesRecord.h"
#include "files/TextLineStreams.h"

#include <QStringView>

#include <optional>
#include <span>

// The fixed part of the preferences file that follows the recent paths,
// from the default-entry line to the start delay. It is described once,
// here: the writer writes it, the reader reads it, and the recent-paths
// block is told from it by where its labels stand.

struct PreferencesTailReading {
    int automaticLangage = -1; // the system's language, for the automatic flag
    // Whether the sky picture's path line stands after the sky flag; when
    // nothing tells, a flag other than "true" is taken to be followed by it.
    std::optional<bool> picturePath;
};

// One block of the fixed part: its label (none for the values that follow
// another block's directly), the first version that writes it, and the
// value lines under the label, the sky picture's path not counted.
struct PreferencesTailBlock {
    const char16_t* label; // nullptr: no label line
    int since; // the lowest int for a block that every version has
    int valueLines;
    bool picturePathMayFollow; // the sky picture's path line may follow the values
    void (*write)(TextLineWriter& out, const PreferencesRecord& rec);
    void (*read)(TextLineReader& in, PreferencesRecord& rec, const PreferencesTailReading& how);
};

std::span<const PreferencesTailBlock> PreferencesTailBlocks();

// The lines a block takes in the file, its label included.
int TailBlockLines(const PreferencesTailBlock& block, bool picturePath);

// Whether a line says a label or "true": letter case and blanks at the ends
// do not count.
bool LineSays(QStringView line, QStringView text);

// Every block, as the current version writes it.
void WritePreferencesTail(TextLineWriter& out, const PreferencesRecord& rec);

// The blocks the version has, by position: labels are passed over unread.
void ReadPreferencesTail(TextLineReader& in, PreferencesRecord& rec, int version,
                         const PreferencesTailReading& how);
