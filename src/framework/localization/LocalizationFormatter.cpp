/*
 * Expands templates from the inside out: a pass replaces the brace pairs that hold no other
 * braces, and passes repeat until no brace is left. A condition's quoted text therefore has its
 * placeholders filled in before the condition is judged. Braces that come in with an argument's
 * text are expanded by later passes.
 */
#include "framework/localization/LocalizationFormatter.h"

#include <charconv>

namespace zolvane {

namespace {

constexpr int kMaxPasses = 10;
/// An argument that holds its own placeholder several times multiplies the text with every pass.
constexpr std::size_t kMaxLength = 1 << 16;

constexpr std::string_view kBraces = "{}";
constexpr const char* kTooDeep = "Max iteration number reached. Recursive call in the format string is too deep.";
constexpr const char* kUnclosed = "Unclosed bracket";
constexpr const char* kUnknownFormat = "Unknown format";

// The digits must be a whole decimal number with nothing around it: an empty string, "-1" and "1 "
// all throw.
const FormatArgument& ArgumentAt(std::string_view digits, const FormatArguments& arguments) {
    std::size_t index = 0;
    const char* const end = digits.data() + digits.size();
    const auto [stop, error] = std::from_chars(digits.data(), end, index);
    if (error != std::errc() || stop != end)
        throw FormatError(kUnknownFormat);
    if (index >= arguments.size())
        throw FormatError("There is no argument " + std::to_string(index));
    return arguments[index];
}

std::int64_t IntegerOf(const FormatArgument& argument) {
    if (!argument.Integer())
        throw FormatError("Argument is not an integer.");
    return *argument.Integer();
}

// Zero, one and negative numbers are not plural, and 2 is both plural and a pair. An argument
// given as text throws, even if it reads as a number.
bool Holds(std::string_view function, const FormatArgument& argument) {
    if (function == "IsPlural")
        return IntegerOf(argument) > 1;
    if (function == "IsNotPlural")
        return IntegerOf(argument) < 2;
    if (function == "IsPair")
        return IntegerOf(argument) == 2;
    throw FormatError("Unknown function " + std::string(function));
}

/// What stands for the inside of one brace pair.
std::string_view Evaluate(std::string_view expression, const FormatArguments& arguments) {
    const std::size_t open = expression.find('(');
    if (open == std::string_view::npos)
        return ArgumentAt(expression, arguments).Text();

    // In IsPlural(0):"5 tiles" the parenthesis opens at 8 and closes at 10, so the text starts at
    // 13 and loses its final quote.
    constexpr std::string_view kBeforeText = "):\"";
    const std::size_t close = expression.find(kBeforeText, open);
    if (close == std::string_view::npos)
        throw FormatError(kUnknownFormat);
    std::string_view text = expression.substr(close + kBeforeText.size());
    if (!text.ends_with('"'))
        throw FormatError(kUnknownFormat);
    text.remove_suffix(1);

    const FormatArgument& argument = ArgumentAt(expression.substr(open + 1, close - open - 1), arguments);
    return Holds(expression.substr(0, open), argument) ? text : std::string_view();
}

/// Replaces the pairs that hold no further braces.
std::string ExpandInnermost(std::string_view text, const FormatArguments& arguments) {
    std::string result;
    // Where the latest open brace stands in the result. It is cleared after a replacement, so the
    // closing brace of an enclosing pair is copied and waits for the next pass.
    std::optional<std::size_t> innermost;
    int depth = 0;
    for (const char character : text) {
        if (character == '{') {
            ++depth;
            innermost = result.size();
        } else if (character == '}' && --depth < 0) {
            throw FormatError(kUnclosed);
        }

        if (character == '}' && innermost) {
            // A copy that must outlive the append: the resize cuts these characters off, and
            // Evaluate may return a view into them.
            const std::string expression = result.substr(*innermost + 1);
            result.resize(*innermost);
            result += Evaluate(expression, arguments);
            innermost.reset();
        } else {
            result += character;
        }
        if (result.size() > kMaxLength)
            throw FormatError(kTooDeep);
    }
    if (depth != 0)
        throw FormatError(kUnclosed);
    return result;
}

} // namespace

std::string LocalizationFormatter::Format(std::string_view text, const FormatArguments& arguments) {
    std::string result(text);
    // With the argument 5, {IsPlural(0):"{0} tiles"} becomes {IsPlural(0):"5 tiles"} and then 5
    // tiles. An argument whose own text is {0} would go round for ever without the limit on
    // passes.
    for (int pass = 0; result.find_first_of(kBraces) != std::string::npos; ++pass) {
        if (pass == kMaxPasses)
            throw FormatError(kTooDeep);
        result = ExpandInnermost(result, arguments);
    }
    return result;
}

} // namespace zolvane
