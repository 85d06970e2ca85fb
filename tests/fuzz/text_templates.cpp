// Any template, with any argument, is either refused with the formatter's own error or ends with no brace left.
//
// Sources: src/framework/localization/LocalizationFormatter.cpp
// Seeds: assets/text

#include "framework/localization/LocalizationFormatter.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const char* data, std::size_t size) {
    using namespace zolvane;
    // What follows the first tab is the last argument, so that arguments too can hold braces.
    const std::string_view input(data, size);
    const std::string_view text = input.substr(0, input.find('\t'));
    try {
        const std::string result = LocalizationFormatter::Format(text, {1, 2, std::string(input.substr(text.size()))});
        if (result.find_first_of("{}") != std::string::npos)
            std::abort();
    } catch (const FormatError&) {
    }
    return 0;
}
