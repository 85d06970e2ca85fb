/*
 * Turns asset addresses into files under one root folder and reads or lists them. Addresses are
 * checked as text before the disk is touched, and failures to find or read an asset surface as
 * `AssetError`.
 */
#include "engine/assets/Assets.h"

#include "engine/assets/RegularFile.h"

#include <fmt/core.h>

#include <algorithm>

namespace zolvane {

namespace fs = std::filesystem;

namespace {
// An absolute path would replace the root when joined to it, and a zero byte would cut the path
// short in a system call. Parts are compared whole: "a/../b" is refused although it leads back
// inside, while "..a" passes.
bool StaysInside(std::string_view address) {
    const fs::path path(address);
    return !address.empty() && address.find('\0') == std::string_view::npos && path.is_relative() &&
           std::ranges::none_of(path, [](const fs::path& part) { return part == ".."; });
}
} // namespace

// An executable at /games/x/bin/x gives /games/x/assets, whatever the working directory is.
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
    try {
        return ReadRegularFile(PathOf(address));
    } catch (const FileError& error) {
        throw AssetError(fmt::format("The asset \"{}\" cannot be read: {}", address, error.what()));
    }
}

std::vector<std::string> Assets::List(std::string_view folder) const {
    std::vector<std::string> addresses;
    if (!StaysInside(folder))
        return addresses;
    std::error_code ignored;
    // A missing folder yields no entries instead of an exception. Subfolders are not entered.
    for (const fs::directory_entry& entry : fs::directory_iterator(_root / folder, ignored))
        if (entry.is_regular_file(ignored))
            addresses.push_back(folder / entry.path().filename());
    // Directory iteration has no specified order, so sorting makes the result repeatable.
    std::ranges::sort(addresses);
    return addresses;
}

} // namespace zolvane
