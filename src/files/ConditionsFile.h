#pragma once

#include "files/ConditionsFormat.h"
#include "files/TextLines.h"

#include <QString>

#include <cstdint>

// Conditions-of-calculation files on disk. Nothing here shows a message or
// changes the program's settings: the caller gets the outcome.

// A version-2 file is a few hundred bytes; anything far bigger is not one.
constexpr std::int64_t kConditionsFileMaxBytes = 256 * 1024;

struct ConditionsFileRead {
    // Missing, OpenFailed (errorCode tells why) or TooLarge when the file
    // itself could not be had; Ok when its lines were taken apart.
    TextFileRead::Status file = TextFileRead::Status::Ok;
    int errorCode = 0;
    ConditionsParse parse; // meaningful only when file is Ok

    bool Ok() const
    {
        return file == TextFileRead::Status::Ok && parse.status == ConditionsParse::Status::Ok;
    }
};

ConditionsFileRead ReadConditionsFile(const QString& path);

// Replaces the file whole with the record's version-2 lines; a failed write
// leaves the old file as it was.
TextFileWrite WriteConditionsFile(const QString& path, const ConditionsRecord& record);

// The name shown for a conditions file: its file name without its last
// extension. The suggested names hold the date as the system writes it,
// points and all ("Inits(13.12.26 10h05mn7s).txt"), so only the last point
// can start the extension; a name starting with its only point is kept whole.
QString ConditionsShownName(const QString& path);
