/*
 * Makes a uniquely named directory on construction and deletes its tree on destruction.
 */
#include "engine/storage/ScratchFolder.h"

#include <cerrno>
#include <cstdlib>
#include <string>
#include <system_error>

namespace zolvane {

namespace fs = std::filesystem;

ScratchFolder::ScratchFolder() {
    std::string name = (fs::temp_directory_path() / "zolvane-XXXXXX").string();
    // Rewrites the X's inside `name`, which then holds the real path.
    if (mkdtemp(name.data()) == nullptr)
        throw fs::filesystem_error("Cannot make a scratch folder", name,
                                   std::error_code(errno, std::generic_category()));
    _path = name;
}

ScratchFolder::~ScratchFolder() {
    // Taking the error code keeps a failed removal from throwing out of the destructor.
    std::error_code ignored;
    fs::remove_all(_path, ignored);
}

} // namespace zolvane
