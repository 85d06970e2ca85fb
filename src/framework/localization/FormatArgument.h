#pragma once

#include <concepts>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace zolvane {

/// A value for a localized text. Integers stay integers, since plural forms ask about them.
class FormatArgument {
public:
    template <std::integral T>
    FormatArgument(T number) : _text(std::to_string(number)), _integer(static_cast<std::int64_t>(number)) {}
    FormatArgument(std::string text) : _text(std::move(text)) {}
    FormatArgument(const char* text) : _text(text) {}

    const std::string& Text() const { return _text; }
    std::optional<std::int64_t> Integer() const { return _integer; }

private:
    std::string _text;
    std::optional<std::int64_t> _integer;
};

using FormatArguments = std::vector<FormatArgument>;

} // namespace zolvane
