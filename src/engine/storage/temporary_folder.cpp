/*
 * Makes a folder with a unique name under the system's temporary one, and removes it on
 * destruction.
 */
#include "engine/storage/temporary_folder.h"

#include <cerrno>
#include <cstdlib>
#include <string>

namespace coilrun {

TemporaryFolder::TemporaryFolder() {
    std::string name = std::filesystem::temp_directory_path() / "coilrun-XXXXXX";
    if (!mkdtemp(name.data())) throw std::system_error(errno, std::generic_category(), name);
    path = name;
}

TemporaryFolder::~TemporaryFolder() {
    std::error_code ignored;
    // With an error code, a failed removal does not throw from the destructor.
    std::filesystem::remove_all(path, ignored);
}

}  // namespace coilrun
