#include "engine/net/Url.h"

#include <fmt/core.h>

#include <algorithm>

namespace zolvane {

namespace {
bool IsUnreserved(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '.' ||
           c == '_' || c == '~';
}
} // namespace

std::string PercentEncode(std::string_view text) {
    std::string encoded;
    for (const char c : text) {
        if (IsUnreserved(c))
            encoded += c;
        else
            encoded += fmt::format("%{:02X}", static_cast<unsigned char>(c));
    }
    return encoded;
}

std::string WithQueryParameter(std::string_view url, std::string_view name, std::string_view value) {
    const std::string_view base = url.substr(0, url.find('#'));
    const char separator = base.find('?') == std::string_view::npos ? '?' : '&';
    return fmt::format("{}{}{}={}{}", base, separator, PercentEncode(name), PercentEncode(value),
                       url.substr(base.size()));
}

} // namespace zolvane
