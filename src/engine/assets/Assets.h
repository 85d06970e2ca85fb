#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace zolvane {

class AssetError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The shipped files, by address: their path below the assets folder, such as "sound/undo.wav".
///
/// An address may come from a remote record, so one that would leave the folder is refused. This is a small value
/// that needs no window and never logs: copy it into a background job.
class Assets {
public:
    /// The folder `assets` beside the one that holds the executable.
    Assets();
    explicit Assets(std::filesystem::path root) : _root(std::move(root)) {}

    /// False for a refused address too.
    bool Exists(std::string_view address) const;
    /// Throws `AssetError` if the address is refused or names no file.
    std::filesystem::path PathOf(std::string_view address) const;
    /// The file's bytes. Throws `AssetError`.
    std::string Read(std::string_view address) const;
    /// The sorted addresses of the files directly in a folder; none if there is no such folder.
    std::vector<std::string> List(std::string_view folder) const;

private:
    std::filesystem::path _root;
};

} // namespace zolvane
