#pragma once

#include "engine/storage/ScratchFolder.h"

#include <filesystem>
#include <string>
#include <string_view>

namespace zolvane {

/// A file kept in the repository, by its path below tests/.
std::filesystem::path FixturePath(std::string_view relative);

std::string ReadFile(const std::filesystem::path& path);
void WriteFile(const std::filesystem::path& path, std::string_view content);

/// An empty folder that is deleted with this object.
using TempDir = ScratchFolder;

} // namespace zolvane
