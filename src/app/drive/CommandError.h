#pragma once

#include <stdexcept>

namespace zolvane {

/// The driver cannot do what it was asked. The message is the answer's "error".
class CommandError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

} // namespace zolvane
