/*
 * Translates languages to and from their stored names by searching one table in either direction.
 * Both throw `std::invalid_argument` when nothing matches.
 */
#include "framework/variables/LanguageVariable.h"

namespace zolvane {
namespace {

using enum SystemLanguage;

// Renaming an entry makes values stored under the old name unreadable. Members and names must each
// stay unique, or the two directions no longer mirror each other.
constexpr std::pair<SystemLanguage, std::string_view> kNames[] = {
    {Arabic, "Arabic"}, {English, "English"}, {Icelandic, "Icelandic"},
    {French, "French"}, {German, "German"},   {Spanish, "Spanish"},
};

} // namespace

std::string LanguageSerializer::Serialize(SystemLanguage language) {
    for (const auto& [each, name] : kNames)
        if (each == language)
            return std::string(name);
    throw std::invalid_argument("The language has no name");
}

// The match is exact, letter case included: "english" throws.
SystemLanguage LanguageSerializer::Deserialize(std::string_view name) {
    for (const auto& [language, each] : kNames)
        if (each == name)
            return language;
    throw std::invalid_argument("No language has that name");
}

} // namespace zolvane
