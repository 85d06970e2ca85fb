#pragma once

#include <string>
#include <string_view>

namespace zolvane {

/// Each malformed sequence becomes U+FFFD.
std::u32string DecodeUtf8(std::string_view text);
std::string EncodeUtf8(std::u32string_view text);

// Changes of case follow the rules of a language, given as a tag such as "tr" or "pt-BR". Without one they follow the
// rules that most languages share, whatever the device's own language is.

std::string ToUpperCase(std::string_view text, const std::string& language = {});
std::string ToLowerCase(std::string_view text, const std::string& language = {});
/// Each word with a capital and the rest of it in lower case.
std::string ToTitleCase(std::string_view text, const std::string& language = {});
/// Changes the first character only.
std::string CapitalizeFirst(std::string_view text, const std::string& language = {});

} // namespace zolvane
