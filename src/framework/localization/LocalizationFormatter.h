#pragma once

#include "framework/localization/FormatArgument.h"

#include <stdexcept>
#include <string>
#include <string_view>

namespace zolvane {

class FormatError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The template language of localized texts.
///
///     {0}                          the first argument
///     {IsPlural(0):"{0} tiles"}    the quoted text if that argument is above 1, else nothing
///
/// The other functions are `IsNotPlural` (below 2) and `IsPair` (exactly 2).
namespace LocalizationFormatter {

/// Throws `FormatError`.
std::string Format(std::string_view text, const FormatArguments& arguments);

} // namespace LocalizationFormatter

} // namespace zolvane
