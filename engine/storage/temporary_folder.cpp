/*
 * Makes a uniquely named folder under the system's temporary directory and deletes it on
 * destruction.
 */
#include "engine/storage/temporary_folder.h"

#include <cstdlib>
#include <stdexcept>

namespace nursery {

TemporaryFolder::TemporaryFolder() {
    std::string pattern = std::filesystem::temp_directory_path() / "nursery-XXXXXX";
    // `mkdtemp` fills in the X's in place, so `pattern` then holds the real path.
    if (!mkdtemp(pattern.data())) throw std::runtime_error("Cannot make the temporary folder " + pattern);
    _path = pattern;
}

TemporaryFolder::~TemporaryFolder() {
    // Taking an error code keeps file system errors from being thrown out of the destructor.
    std::error_code ignored;
    std::filesystem::remove_all(_path, ignored);
}

}  // namespace nursery
