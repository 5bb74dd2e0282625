#pragma once

#include <charconv>
#include <cmath>
#include <string>
#include <string_view>

// Names of parameterised cases made from their values: letters and digits as
// they stand, every other character as a word, so a name reads like the case,
// stays the same from build to build and suits the test runner.
inline std::string CaseName(std::string_view text)
{
    if (text.empty())
        return "Empty";
    std::string name;
    for (const char c : text) {
        if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9')) {
            name += c;
            continue;
        }
        switch (c) {
        case '-': name += "Minus"; break;
        case '+': name += "Plus"; break;
        case '.': name += "Point"; break;
        case ',': name += "Comma"; break;
        case ' ': name += "Blank"; break;
        default: name += "Char" + std::to_string(static_cast<unsigned char>(c)); break;
        }
    }
    return name;
}

// The shortest text that reads back as the value, named as above.
inline std::string CaseName(double value)
{
    if (std::isnan(value))
        return "NaN";
    if (std::isinf(value))
        return value > 0 ? "Infinity" : "MinusInfinity";
    char text[64];
    const auto end = std::to_chars(text, text + sizeof text, value).ptr;
    return CaseName(std::string_view(text, static_cast<std::size_t>(end - text)));
}
