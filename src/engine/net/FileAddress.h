#pragma once

#include "engine/net/WebClient.h"

#include <string>
#include <string_view>

namespace zolvane {

/// Whether the address names a file on this machine: it begins with "file:", in any case.
bool IsFileAddress(std::string_view url);

/// The answer to a request for a file address. Only a regular file is read, and only as much of it as a response may
/// hold, so that a pipe or a device named in a setting can neither hold a frame up nor fill the memory.
WebResponse ReadFileAddress(const std::string& url);

} // namespace zolvane
