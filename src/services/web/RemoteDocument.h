#pragma once

#include "framework/remote/RemoteConfigBackend.h"

namespace zolvane {

/// Reads a JSON object of remote keys. A string is its own value; anything else stands for its JSON text. A document
/// that cannot be read is logged and gives nothing.
std::optional<RemoteValues> ParseRemoteDocument(std::string_view text);

} // namespace zolvane
