#pragma once

#include <QString>

#include <cstdint>

namespace UpdateGlobals {

// "a.b.c" as one number, 100 a + 10 b + c, saturated at the Int32 range. A
// text that is not three fields gets a message and 0. The weights let fields
// of two digits run into each other (1.10.0 gives what 2.0.0 gives), so the
// number only serves the version self-checks; it decides nothing.
std::int32_t GetUpdateVersion(const QString& version);

// The self-check of a class of the updater: a message when the class's own
// version is below the current one. `label` ends with "(".
void CheckClassVersion(const QString& label, const QString& classVersion,
                       const QString& currentVersion);

// The number a version field reads as: its leading digits (after an optional
// sign and blanks), 0 when there are none.
double FieldNumber(const QString& field);

} // namespace UpdateGlobals
