#pragma once

#include <filesystem>

namespace coilrun {

/// A lock on a file that one holder at a time can have, for as long as this lives. The system lets go of it
/// when the process ends, however it ends, so a lock file left behind holds nothing.
class FolderLock {
public:
    /// Throws `StoreError`: `InUse` while another holder has it, `Unwritable`, naming the file, when it
    /// cannot be opened or made.
    explicit FolderLock(const std::filesystem::path& path);
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;
    ~FolderLock();

private:
    int descriptor = -1;
};

}  // namespace coilrun
