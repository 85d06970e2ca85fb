#pragma once

#include <string>
#include <typeinfo>

namespace zolvane {

/// The type's name as it is written in the source, without our namespace.
std::string TypeName(const std::type_info& type);

/// The innermost calls leading here, one a line, as addresses that addr2line resolves.
std::string StackTrace();

} // namespace zolvane
