#pragma once

#include <QLocale>
#include <QString>

// Formats a number by a pattern such as "000.00", "+###.00", "0.######",
// "#.00E" or "+##.000000000e", with the decimal mark and digit grouping of
// the given locale:
//   0  a digit, shown even when it is a leading or trailing zero;
//   #  a digit, shown only when significant (so "###.00" gives ".50" for 0.5);
//   .  the decimal mark; it is left out when no decimal digit follows it;
//   ,  in the integer part: group the integer digits;
//   +  the sign, "+" or "-"; -  a "-" for negative numbers only (a negative
//      number always shows its "-", also without a sign in the pattern);
//   e, E  scientific notation: one integer digit, the pattern's decimals,
//      then the letter, the exponent's sign and at least two digits;
//   %  the number is shown multiplied by 100;
//   \c  the character c as it is; "  ignored (a pattern may be quoted).
// Any other character is shown as it is. Rounding is to nearest on the
// number's exact binary value. Digits are always ASCII.
QString FormatNumber(double value, const QString& pattern, const QLocale& locale);
