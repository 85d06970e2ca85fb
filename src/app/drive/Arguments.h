#pragma once

#include "app/drive/CommandError.h"
#include "engine/core/Math.h"

#include <string_view>

namespace zolvane {

/// A command line, taken piece by piece from the left. A missing or malformed piece throws `CommandError`.
class Arguments {
public:
    explicit Arguments(std::string_view line) : _rest(line) {}

    std::string_view Word();
    double Number(double min, double max);
    int Integer(int min, int max);
    Vec2 Point();
    /// All that follows the next blank, as it stands. It may be empty.
    std::string_view Rest();
    /// Throws if anything is left.
    void End() const;

private:
    template <typename T>
    T Parse(T min, T max);

    std::string_view _rest;
};

} // namespace zolvane
