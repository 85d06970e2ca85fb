/*
 * Takes a command line apart by moving one view forward over it: a word is cut off the front, and
 * `_rest` keeps what follows, beginning with the blank that ended the word. Numbers are words put
 * through a full parse and a range check, and a point is two of them. The views handed out point
 * into the caller's text, which has to outlive them.
 */
#include "app/drive/Arguments.h"

#include <fmt/core.h>

#include <charconv>
#include <utility>

namespace zolvane {

namespace {
constexpr std::string_view kBlanks = " \t";
/// A finger may be dragged far off the window.
constexpr double kFarthestPixel = 1e6;
} // namespace

std::string_view Arguments::Word() {
    const std::size_t start = _rest.find_first_not_of(kBlanks);
    if (start == std::string_view::npos)
        throw CommandError("something is missing");
    // For the last word the search gives npos, and `substr` cuts the huge length down to what is
    // there.
    const std::string_view word = _rest.substr(start, _rest.find_first_of(kBlanks, start) - start);
    // The blank after the word stays, as `Rest` drops exactly one character: "set k  v" with two
    // blanks before the v gives " v".
    _rest.remove_prefix(start + word.size());
    return word;
}

template <typename T>
T Arguments::Parse(T min, T max) {
    const std::string_view word = Word();
    T value{};
    const auto [end, error] = std::from_chars(word.begin(), word.end(), value);
    // "5x" fails because the parse stops before the end. The negated range test also turns away a
    // NaN, for which both comparisons are false.
    if (error != std::errc() || end != word.end() || !(value >= min && value <= max))
        throw CommandError(fmt::format("\"{}\" is not a number from {} to {}", word, min, max));
    return value;
}

double Arguments::Number(double min, double max) {
    return Parse(min, max);
}

int Arguments::Integer(int min, int max) {
    return Parse(min, max);
}

Vec2 Arguments::Point() {
    const double x = Number(-kFarthestPixel, kFarthestPixel);
    const double y = Number(-kFarthestPixel, kFarthestPixel);
    return {x, y};
}

std::string_view Arguments::Rest() {
    const std::string_view rest = std::exchange(_rest, {});
    return rest.empty() ? rest : rest.substr(1);
}

void Arguments::End() const {
    if (const std::size_t start = _rest.find_first_not_of(kBlanks); start != std::string_view::npos)
        throw CommandError(fmt::format("\"{}\" is not expected", _rest.substr(start)));
}

} // namespace zolvane
