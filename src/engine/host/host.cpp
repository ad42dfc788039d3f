/*
 * Follows the link that Linux keeps to the running executable; if that fails, the answer is an
 * empty path.
 */
#include "engine/host/host.h"

namespace coilrun {

std::filesystem::path LocateProgramFolder() {
    std::error_code ignored;
    return std::filesystem::read_symlink("/proc/self/exe", ignored).parent_path();
}

}  // namespace coilrun
