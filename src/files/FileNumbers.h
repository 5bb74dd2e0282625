#pragma once

#include <QString>
#include <QStringView>

#include <cstdint>
#include <optional>

// Numbers as the program's text files hold them. Written with a decimal
// point whatever the user's locale; read accepting a point or a comma, so a
// file written on a German system opens on an English one and back.

// The number at the start of the text (blanks before it skipped), as in
// "12", "-3", "135.00000", "4,100000e+00". Anything may follow it. Empty when
// the text does not start with a number. A number too large for a double is
// infinite, one too small is 0.
std::optional<double> LeadingNumber(QStringView text);

// LeadingNumber taken toward zero and saturated at the Int32 range; empty
// when there is no number or it is not finite.
std::optional<std::int32_t> LeadingInt32(QStringView text);

// A number taken toward zero and saturated at the Int32 range (infinities
// included); NaN gives 0.
std::int32_t TruncatedInt32(double value);

// Fixed notation with the given number of decimals, e.g. "135.00000".
QString FormatFixedDecimals(double value, int decimals);

// Scientific notation with the given number of mantissa decimals,
// e.g. "4.100000e+00".
QString FormatScientific(double value, int decimals);
