#include "engine/assets/Assets.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <fstream>

namespace zolvane {

namespace fs = std::filesystem;

namespace {
bool StaysInside(std::string_view address) {
    const fs::path path(address);
    return !address.empty() && address.find('\0') == std::string_view::npos && path.is_relative() &&
           std::ranges::none_of(path, [](const fs::path& part) { return part == ".."; });
}
} // namespace

Assets::Assets() : _root(fs::read_symlink("/proc/self/exe").parent_path().parent_path() / "assets") {}

bool Assets::Exists(std::string_view address) const {
    std::error_code ignored;
    return StaysInside(address) && fs::is_regular_file(_root / address, ignored);
}

fs::path Assets::PathOf(std::string_view address) const {
    if (!StaysInside(address))
        throw AssetError(fmt::format("The address \"{}\" is not inside the assets folder", address));
    if (!Exists(address))
        throw AssetError(fmt::format("There is no asset \"{}\" in {}", address, _root.string()));
    return _root / address;
}

std::string Assets::Read(std::string_view address) const {
    std::optional<std::string> bytes = ReadWholeFile(PathOf(address));
    if (!bytes)
        throw AssetError(fmt::format("The asset \"{}\" cannot be read", address));
    return std::move(*bytes);
}

std::vector<std::string> Assets::List(std::string_view folder) const {
    std::vector<std::string> addresses;
    if (!StaysInside(folder))
        return addresses;
    std::error_code ignored;
    for (const fs::directory_entry& entry : fs::directory_iterator(_root / folder, ignored))
        if (entry.is_regular_file(ignored))
            addresses.push_back(folder / entry.path().filename());
    std::ranges::sort(addresses);
    return addresses;
}

std::optional<std::string> ReadWholeFile(const fs::path& path) {
    constexpr std::size_t kChunkBytes = 64 << 10;
    std::ifstream file(path, std::ios::binary);
    std::string bytes;
    std::array<char, kChunkBytes> chunk;
    while (file.read(chunk.data(), chunk.size()) || file.gcount() > 0)
        bytes.append(chunk.data(), file.gcount());
    if (!file.eof() || file.bad())
        return std::nullopt;
    return bytes;
}

} // namespace zolvane
