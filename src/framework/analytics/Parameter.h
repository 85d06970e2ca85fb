/*
 * Holds a named analytics value as text, a 64-bit integer or a double, with constructors that
 * steer each C++ type to one of the three.
 */
#pragma once

#include <concepts>
#include <cstdint>
#include <string>
#include <variant>
#include <vector>

namespace zolvane {

/// One named value of an analytics event.
struct Parameter {
    enum class ParameterType { String, Long, Double };

    Parameter(std::string name, std::string value) : parameterName(std::move(name)), parameterValue(std::move(value)) {}
    Parameter(std::string name, std::string_view value) : Parameter(std::move(name), std::string(value)) {}
    // Without this overload a literal would become a bool, since the built-in pointer conversion
    // beats one to a string class.
    Parameter(std::string name, const char* value) : Parameter(std::move(name), std::string(value)) {}
    // Sent as text, so true arrives as "true" and not as 1.
    Parameter(std::string name, bool value) : Parameter(std::move(name), value ? "true" : "false") {}
    Parameter(std::string name, double value) : parameterName(std::move(name)), parameterValue(value) {}
    Parameter(std::string name, std::integral auto value)
        : parameterName(std::move(name)), parameterValue(static_cast<std::int64_t>(value)) {}

    // The enumerators must keep the order of the variant's types: a 3 is stored at index 1, which
    // reads as Long.
    ParameterType Type() const { return static_cast<ParameterType>(parameterValue.index()); }
    bool operator==(const Parameter&) const = default;

    std::string parameterName;
    std::variant<std::string, std::int64_t, double> parameterValue;
};

/// In the order they are sent.
using Parameters = std::vector<Parameter>;

} // namespace zolvane
