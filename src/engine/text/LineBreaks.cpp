/*
 * Asks ICU's line breaker, with the root locale's rules, about each position in a paragraph.
 */
#include "engine/text/LineBreaks.h"

#include <unicode/brkiter.h>

#include <memory>

namespace zolvane {

std::vector<bool> FindLineBreaks(std::u32string_view paragraph) {
    std::vector<bool> breaks(paragraph.size());
    UErrorCode status = U_ZERO_ERROR;
    const std::unique_ptr<icu::BreakIterator> iterator(
        icu::BreakIterator::createLineInstance(icu::Locale::getRoot(), status));
    // Without an iterator no character may start a line.
    if (U_FAILURE(status))
        return breaks;

    const auto units = icu::UnicodeString::fromUTF32(reinterpret_cast<const UChar32*>(paragraph.data()),
                                                     static_cast<int32_t>(paragraph.size()));
    iterator->setText(units);
    // ICU counts UTF-16 units, and a character above U+FFFF takes two: in "a😀b" the characters
    // start at units 0, 1 and 3.
    int32_t unit = 0;
    for (std::size_t i = 0; i < paragraph.size(); ++i, unit = units.moveIndex32(unit, 1))
        breaks[i] = iterator->isBoundary(unit);
    return breaks;
}

} // namespace zolvane
