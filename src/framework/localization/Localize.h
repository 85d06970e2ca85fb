#pragma once

#include "framework/bus/Command.h"
#include "framework/bus/Event.h"
#include "framework/localization/FormatArgument.h"
#include "framework/localization/TextCase.h"

#include <string>
#include <string_view>

namespace zolvane {

struct LocalizationCommands {
    static constexpr Command<LocalizationCommands, std::string(std::string_view, TextCase)> Localize{"Localize"};
    static constexpr Command<LocalizationCommands, std::string(std::string_view, TextCase, const FormatArguments&)>
        LocalizeFormatted{"LocalizeFormatted"};
};

struct LocalizationEvents {
    /// Also notified once when the texts first become available.
    static constexpr Event<> LanguageChanged{};
};

// Shorthands for the commands: `Localize("level", {12})`. An unknown key comes back as it is. They throw until the
// localization system is initialized.

std::string Localize(std::string_view key, TextCase textCase = TextCase::AsIs);
std::string Localize(std::string_view key, TextCase textCase, const FormatArguments& arguments);
std::string Localize(std::string_view key, const FormatArguments& arguments);
/// Without this, `{0}` would be taken for a text case.
inline std::string Localize(std::string_view key, std::initializer_list<FormatArgument> arguments) {
    return Localize(key, FormatArguments(arguments));
}

} // namespace zolvane
