/*
 * Cuts level lines and ids into their parts and puts new seeds into a line. Functions that return
 * `string_view` pieces point into the caller's text, which must outlive them; `GetId`, `WithSeeds`
 * and `LinesOf` return copies.
 */
#include "board/levels/LevelLine.h"

#include "framework/util/StringExtensions.h"

#include <algorithm>
#include <charconv>

namespace zolvane::LevelLine {

using StringExtensions::Trim;

namespace {

constexpr size_t kSeedsField = 1;
constexpr size_t kNumberDigits = 4;

} // namespace

std::string GetId(std::string_view line) {
    return std::string(Trim(line.substr(0, line.find('|'))));
}

std::string_view BucketText(std::string_view id) {
    // "120034" gives "12". The `min` keeps a shorter id from wrapping below zero, so "222" gives
    // an empty text.
    return id.substr(0, id.size() - std::min(id.size(), kNumberDigits));
}

std::vector<std::string_view> SeedsOf(std::string_view line) {
    const std::vector<std::string_view> fields = Split(line, '|');
    if (fields.size() <= kSeedsField)
        return {};
    std::vector<std::string_view> seeds = Split(fields[kSeedsField], ',');
    for (std::string_view& seed : seeds)
        seed = StringExtensions::Trim(seed);
    return seeds;
}

std::string WithSeeds(std::string_view line, const std::vector<int>& seeds) {
    std::string field;
    for (const int seed : seeds)
        field += (field.empty() ? "" : ",") + std::to_string(seed);
    // The old field is a view into the line, so its address gives the place to replace. `at`
    // throws when there is no such field.
    const std::string_view old = Split(line, '|').at(kSeedsField);
    return std::string(line).replace(old.data() - line.data(), old.size(), field);
}

std::optional<int> ParseInt(std::string_view text) {
    text = Trim(text);
    // `from_chars` takes a minus but no plus. "+-5" keeps its plus, and so fails.
    if (text.starts_with('+') && !text.starts_with("+-"))
        text.remove_prefix(1);
    int number = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, number);
    // Refuses trailing text such as "12x" and numbers too large for an int.
    if (error != std::errc() || stop != end)
        return std::nullopt;
    return number;
}

std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> pieces;
    for (size_t end = text.find(separator); end != std::string_view::npos; end = text.find(separator)) {
        pieces.push_back(text.substr(0, end));
        text.remove_prefix(end + 1);
    }
    // What follows the last separator is a piece too: "a|" gives "a" and an empty one, and an
    // empty text gives one empty piece.
    pieces.push_back(text);
    return pieces;
}

std::vector<std::string> LinesOf(std::string_view text) {
    std::vector<std::string> lines;
    for (const std::string_view line : Split(text, '\n'))
        if (!Trim(line).empty())
            lines.emplace_back(Trim(line));
    return lines;
}

} // namespace zolvane::LevelLine
