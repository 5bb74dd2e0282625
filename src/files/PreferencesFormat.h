#pragma once

#include "files/PreferencesRecord.h"

#include <QString>
#include <QStringList>

#include <cstdint>

// The layout of the preferences file, version 8: one label or value per
// line in a fixed order, later blocks read only when the file's version has
// them. No file is touched here.

// The lines of a version-8 file for the record. A stored path that would
// not stay on one line (a line break would shift every later line) is not
// written: such a recent path is left out and such a sky picture path is
// written as the standard sky. Any other path is written as it is.
QStringList PreferencesLines(const PreferencesRecord& record);

struct PreferencesParse {
    bool ok = true;
    std::int32_t version = 0; // the file's, as far as it was read
    int failedLine = 0; // 1-based, when not ok
    QString reason;     // when not ok
};

// Reads the lines by position over the record, which holds the defaults.
// Every value is stored as soon as it is read, and the recent paths once
// their block is whole, so after a failure the values before the failing
// line are the file's and the rest (a recent list cut short among them) keep
// their defaults. The recent paths are the lines between the count and the
// default entry that precedes the fixed labels, whatever they hold: a count
// that disagrees with them, or is no number, moves no later value, and
// neither does a sky picture's path line that is missing under a flag other
// than "true" (the sky is then the standard one) or that stands under "true".
// A value line without a number reads as 0, and reading goes on; values
// that make no sense (a length or pen width of 0 among them) keep their
// defaults. A file that ends too early fails; so does one in which no value
// line holds a number, which then leaves every default as it was.
// automaticLangage is the system's language, taken when the file says the
// language is automatic.
PreferencesParse ParsePreferencesLines(const QStringList& lines, PreferencesRecord& record,
                                       int automaticLangage);
