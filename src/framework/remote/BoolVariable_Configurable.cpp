/*
 * Reads a remote text as a switch, which is on only if the trimmed, lower-cased text equals a
 * listed spelling.
 */
#include "framework/remote/BoolVariable_Configurable.h"

#include "framework/util/ListExtensions.h"
#include "framework/util/StringExtensions.h"

namespace zolvane {

void BoolVariable_Configurable::Deserialize(const std::string& text) {
    constexpr std::string_view kSpellingsOfOn[] = {"true", "1", "yes", "on"};
    // The whole text must match: " TRUE " becomes "true" and is on, "true1" is off.
    Edit() = ListExtensions::Contains(kSpellingsOfOn, StringExtensions::ToLower(StringExtensions::Trim(text)));
}

} // namespace zolvane
