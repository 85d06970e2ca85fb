/*
 * Sends lookups over the bus, so callers need no reference to the localization system. Calls with
 * arguments use a command of their own, and a missing text case means the text as it is.
 */
#include "framework/localization/Localize.h"

#include "framework/bus/Facade.h"

namespace zolvane {

std::string Localize(std::string_view key, TextCase textCase) {
    return Facade::Instance().Execute(LocalizationCommands::Localize, key, textCase);
}

std::string Localize(std::string_view key, TextCase textCase, const FormatArguments& arguments) {
    return Facade::Instance().Execute(LocalizationCommands::LocalizeFormatted, key, textCase, arguments);
}

std::string Localize(std::string_view key, const FormatArguments& arguments) {
    return Localize(key, TextCase::AsIs, arguments);
}

} // namespace zolvane
