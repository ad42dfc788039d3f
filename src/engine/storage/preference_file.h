#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <variant>

struct sqlite3;

namespace coilrun {

using PreferenceValue = std::variant<int, float, std::string>;
using PreferenceMap = std::map<std::string, PreferenceValue, std::less<>>;
using PreferenceKeys = std::set<std::string, std::less<>>;

struct StoreError : std::runtime_error {
    /// `InUse`: another copy of the game has the data folder. `Busy`: another program held the file for
    /// longer than the store waits. `Full`: the disk has no room.
    enum class Cause { InUse, Busy, Damaged, Unwritable, Full };

    StoreError(Cause cause, const std::string& reason) : std::runtime_error(reason), cause(cause) {}
    Cause cause;
};

/// The SQLite file behind the preference store. Other programs may read it meanwhile; `Preferences` keeps a
/// second copy of the game away. Failures throw `StoreError`.
class PreferenceFile {
public:
    explicit PreferenceFile(const std::filesystem::path& path);

    struct ReadOnlyCopy {
        PreferenceMap values;
        /// The journal that holds the latest frames could not be read with the file.
        bool latestUnread = false;
    };
    /// What a file that cannot be written holds, read without changing it, also in a folder that cannot be
    /// written.
    static ReadOnlyCopy ReadWithoutWriting(const std::filesystem::path& path);

    PreferenceMap ReadAll();
    /// Writes the changed keys in one transaction. A key that `values` lacks is deleted.
    void Write(const PreferenceMap& values, const PreferenceKeys& changed);
    /// From now on a write waits a moment for another program that holds the file, as the last one should.
    void WaitForOthers();

    /// Renames a damaged file and its journal to a name that is still free, and answers that name.
    static std::filesystem::path SetAside(const std::filesystem::path& path);

private:
    /// Opens and checks the file; `flags` are SQLite's.
    PreferenceFile(const std::string& name, int flags);
    void Execute(const char* sql);

    std::unique_ptr<sqlite3, int (*)(sqlite3*)> database;
};

}  // namespace coilrun
