#pragma once

#include <filesystem>
#include <memory>

struct sqlite3;

namespace coilrun {

/// Another program that writes to the progress file, as a backup or a sync may: while it holds the file,
/// the game's saves fail.
class ProgressHolder {
public:
    /// Throws when the file cannot be held.
    explicit ProgressHolder(const std::filesystem::path& file);

private:
    std::unique_ptr<sqlite3, int (*)(sqlite3*)> database;
};

}  // namespace coilrun
