#pragma once

#include <string_view>

// The double nearest to a decimal number in the C notation: an optional
// sign, digits with at most one decimal point (at least one digit in all),
// then optionally "e" or "E", an optional sign and at least one digit.
// Nothing is refused for its size: a number too large for a double reads as
// infinite and one too small as zero, each with its sign. The files and the
// numeric fields read their numbers through this one rule.
double DecimalValue(std::string_view text);
