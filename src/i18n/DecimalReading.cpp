#include "i18n/DecimalReading.h"

#include <charconv>
#include <cstdint>
#include <limits>

namespace {

bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

// Whether the number's magnitude is at least 1, judged from its text alone:
// the power of ten of its first significant digit plus its exponent. Used only
// for numbers outside the range of a double, where that sign decides between
// infinite and zero. The sums saturate, so no length of text can wrap them.
bool AtLeastOne(std::string_view body)
{
    constexpr std::int64_t kFar = std::int64_t{1} << 40;
    std::int64_t digitsBeforePoint = 0;
    std::int64_t leadingZeros = 0;
    bool pointSeen = false;
    bool significant = false;
    std::size_t i = 0;
    for (; i < body.size() && (IsDigit(body[i]) || body[i] == '.'); ++i) {
        if (body[i] == '.') {
            pointSeen = true;
            continue;
        }
        if (!pointSeen && digitsBeforePoint < kFar)
            ++digitsBeforePoint;
        if (!significant && body[i] != '0')
            significant = true;
        else if (!significant && leadingZeros < kFar)
            ++leadingZeros;
    }
    if (!significant)
        return false;
    std::int64_t exponent = 0;
    if (i < body.size() && (body[i] == 'e' || body[i] == 'E')) {
        ++i;
        bool negative = false;
        if (i < body.size() && (body[i] == '+' || body[i] == '-'))
            negative = body[i++] == '-';
        for (; i < body.size() && IsDigit(body[i]); ++i) {
            if (exponent < kFar)
                exponent = exponent * 10 + (body[i] - '0');
        }
        if (negative)
            exponent = -exponent;
    }
    // The first significant digit stands for 10^(digitsBeforePoint - leadingZeros - 1).
    return digitsBeforePoint - leadingZeros - 1 + exponent >= 0;
}

} // namespace

double DecimalValue(std::string_view text)
{
    bool negative = false;
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    double magnitude = 0.0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), magnitude);
    (void)end;
    if (error != std::errc())
        magnitude = AtLeastOne(text) ? std::numeric_limits<double>::infinity() : 0.0;
    return negative ? -magnitude : magnitude;
}
