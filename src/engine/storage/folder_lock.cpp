#include "engine/storage/folder_lock.h"

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/file.h>
#include <unistd.h>

#include "engine/storage/preference_file.h"

namespace coilrun {

FolderLock::FolderLock(const std::filesystem::path& path)
    : descriptor(open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0644)) {
    using Cause = StoreError::Cause;
    const auto cannot = [&path](int error) {
        return StoreError(Cause::Unwritable,
                          fmt::format("{} cannot be opened ({})", path.string(), std::strerror(error)));
    };
    if (descriptor < 0) throw cannot(errno);
    // One call that takes the lock or fails at once: of two that try together, exactly one has it.
    if (flock(descriptor, LOCK_EX | LOCK_NB) == 0) return;
    const int error = errno;
    close(descriptor);
    if (error == EWOULDBLOCK) throw StoreError(Cause::InUse, "another copy of the game is running");
    throw cannot(error);
}

FolderLock::~FolderLock() {
    if (descriptor >= 0) close(descriptor);
}

}  // namespace coilrun
