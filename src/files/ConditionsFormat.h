#pragma once

#include "files/ConditionsRecord.h"

#include <QString>
#include <QStringList>

// The lines of a conditions-of-calculation file. Version 2 is written
// (68 lines); versions 0, 1 and 2 are read.

// The version-2 lines of the record. Values a record lacks (from an older
// file) are written as they would have been read: largest step 0, radii and
// masses 0, trajectories visible.
QStringList ConditionsFileLines(const ConditionsRecord& record);

struct ConditionsParse {
    enum class Status {
        Ok,              // every line of the version's block read, values sound
        NotConditions,   // the first line is neither the header nor a title
        Unreadable,      // a line missing or without the number it needs
        Invalid,         // read to its end, but a value cannot be used
    };
    Status status = Status::Ok;
    int version = 2;
    ConditionsRecord record;
    QString reason; // what went wrong, for Unreadable and Invalid
};

// Takes the lines apart by position; labels are passed over unread. A
// "Version" header above 2 reads like 2, one of 0 or below like 0 from its
// fourth line on; a first line that mentions "conditions" is the title of a
// version-0 file.
ConditionsParse ParseConditionsLines(const QStringList& lines);

// A real as the file writes it: sign, one digit, the point, at least
// minDecimals decimals and the exponent ("+9.700043600e-01"), with more
// decimals where needed so that reading it back gives the very same number.
QString FormatFileReal(double value, int minDecimals);

// Decimals of the state, steps and sky width, and of the radii and masses.
inline constexpr int kPointRealDecimals = 9;
inline constexpr int kLocaleRealDecimals = 8;
