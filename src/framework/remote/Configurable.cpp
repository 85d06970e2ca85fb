/*
 * Reads a shipped default from the assets: key "abc" gives config/abc.json.
 */
#include "framework/remote/Configurable.h"

#include <fmt/core.h>

namespace zolvane {

std::string ReadDefaultConfig(const Assets& assets, std::string_view remoteKey) {
    return assets.Read(fmt::format("config/{}.json", remoteKey));
}

} // namespace zolvane
