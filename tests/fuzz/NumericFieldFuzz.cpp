#include "FuzzCheck.h"

#include "controls/NumericEntryCheck.h"
#include "files/FileNumbers.h"

#include <QString>

#include <cmath>
#include <cstddef>
#include <cstdint>

// Any text typed or pasted into a numeric field. The first byte chooses the
// mode (lowest bit) and the caret (the rest); the others are the text.
// The check keeps only what its lexer accepts, so checking again changes
// nothing; the number read is never NaN, whole in the whole mode, and the
// same as the files' reader finds at the start of that text.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return 0;
    const NumericMode mode = (data[0] & 1) ? NumericMode::Real : NumericMode::Whole;
    const int cursor = data[0] >> 1;
    const QString text
        = QString::fromUtf8(reinterpret_cast<const char*>(data + 1), static_cast<qsizetype>(size - 1));

    const EntryCheck checked = CheckNumericEntry(text, mode, cursor);
    FUZZ_CHECK(checked.cursor >= 0 && checked.cursor <= checked.text.size());
    FUZZ_CHECK(checked.removed == text.size() - checked.text.size());
    const EntryCheck again = CheckNumericEntry(checked.text, mode, checked.cursor);
    FUZZ_CHECK(again.removed == 0 && again.text == checked.text && again.cursor == checked.cursor);

    const double value = ReadNumber(checked.text, mode);
    FUZZ_CHECK(!std::isnan(value));
    if (mode == NumericMode::Whole)
        FUZZ_CHECK(std::isinf(value) || value == std::trunc(value));
    const std::optional<double> fileValue = LeadingNumber(checked.text);
    FUZZ_CHECK(fileValue ? *fileValue == value : value == 0.0);
    return 0;
}
