#pragma once

namespace zolvane {

/// One yes-or-no question about the game's state.
class Condition {
public:
    virtual ~Condition() = default;

    virtual bool IsValid() const = 0;
};

} // namespace zolvane
