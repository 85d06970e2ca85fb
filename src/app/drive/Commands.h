#pragma once

#include "app/drive/Driver.h"

#include <string>
#include <string_view>

namespace zolvane {

/// Carries out one line of the driver's language and answers with one line of JSON, which always has "ok", and "error"
/// when that is false. A line with a bad argument does nothing.
std::string RunCommand(Driver& driver, std::string_view line);

} // namespace zolvane
