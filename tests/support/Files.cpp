/*
 * Finds fixtures and moves whole files in binary mode, so that line breaks and other bytes stay as
 * they are.
 */
#include "support/Files.h"

#include <fstream>
#include <sstream>
#include <stdexcept>

namespace zolvane {

std::filesystem::path FixturePath(std::string_view relative) {
    return std::filesystem::path(TESTS_DIR) / relative;
}

std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file)
        throw std::runtime_error("Cannot read " + path.string());
    // An empty file gives an empty string, not an error.
    std::ostringstream content;
    content << file.rdbuf();
    return content.str();
}

void WriteFile(const std::filesystem::path& path, std::string_view content) {
    // Missing parent folders are made first; an existing file is replaced.
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << content;
}

} // namespace zolvane
