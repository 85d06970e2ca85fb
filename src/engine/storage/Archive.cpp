/*
 * Converts the keys of maps between their values and JSON text.
 */
#include "engine/storage/Archive.h"

#include "engine/storage/Record.h"

#include <charconv>

namespace zolvane {

std::int64_t Archive::ParseIntegerKey(const std::string& text, std::int64_t min, std::int64_t max) {
    std::int64_t key = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, key);
    // `stop` must reach the end, or "12a" would pass as 12.
    if (error != std::errc() || stop != end || key < min || key > max)
        throw RecordError("the key \"" + text + "\" is not a whole number in range");
    return key;
}

std::string Archive::KeyText(const std::string& key) {
    const std::string quoted = ToJson(key);
    // Drops the quotes that `ToJson` adds but keeps its escapes, since `Field` writes keys as they
    // are.
    return quoted.substr(1, quoted.size() - 2);
}

} // namespace zolvane
