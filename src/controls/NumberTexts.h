#pragma once

#include <QString>

// The texts a numeric field writes: a real by a pattern in the user's number
// format (decimal point or comma, both of which the field reads back), a
// whole number as plain digits.
QString FieldRealText(double value, const QString& pattern);
QString FieldWholeText(double value);
