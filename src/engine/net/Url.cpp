/*
 * Escapes text byte by byte for use in a URL, so "a b" becomes "a%20b".
 */
#include "engine/net/Url.h"

#include <fmt/core.h>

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
        // Without the cast, bytes above 127 could format as negative numbers; "é" in UTF-8 gives
        // %C3%A9.
        if (IsUnreserved(c))
            encoded += c;
        else
            encoded += fmt::format("%{:02X}", static_cast<unsigned char>(c));
    }
    return encoded;
}

} // namespace zolvane
