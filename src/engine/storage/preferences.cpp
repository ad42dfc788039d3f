#include "engine/storage/preferences.h"

#include <cerrno>
#include <cstring>
#include <mutex>
#include <utility>

#include <unistd.h>

#include "engine/core/launch_state.h"
#include "engine/core/log.h"
#include "engine/storage/folder_lock.h"

namespace coilrun {
namespace {

using Cause = StoreError::Cause;

struct Store {
    std::mutex mutex;
    PreferenceMap values;
    PreferenceKeys changed;
    std::optional<FolderLock> running;
    std::optional<PreferenceFile> file;
    std::filesystem::path path;
};

LaunchState<Store> store;

template <class T>
std::optional<T> Get(std::string_view key) {
    const std::scoped_lock lock(store->mutex);
    const auto entry = store->values.find(key);
    const T* value = entry == store->values.end() ? nullptr : std::get_if<T>(&entry->second);
    return value ? std::optional(*value) : std::nullopt;
}

void Set(std::string_view key, PreferenceValue value) {
    const std::scoped_lock lock(store->mutex);
    const auto entry = store->values.find(key);
    if (entry != store->values.end() && entry->second == value) return;
    store->values.insert_or_assign(std::string(key), std::move(value));
    store->changed.emplace(key);
}

void Load(const std::filesystem::path& path) {
    PreferenceFile file(path);
    store->values = file.ReadAll();
    store->file = std::move(file);
}

/// The database's own words for a read-only file or a full disk, "disk I/O error", would send the player
/// astray.
std::string Trouble(const std::filesystem::path& path, const StoreError& error) {
    const char* trouble = error.cause == Cause::Busy   ? "is held by another program"
                          : error.cause == Cause::Full ? "cannot be written, for the disk is full"
                                                       : "cannot be written";
    return fmt::format("{} {} ({})", path.string(), trouble, error.what());
}

/// A folder that cannot be written is at fault, whichever of its files was tried first.
std::optional<std::string> FolderTrouble(const std::filesystem::path& folder) {
    if (access(folder.c_str(), W_OK) == 0) return std::nullopt;
    return fmt::format("the folder {} cannot be written ({})", folder.string(), std::strerror(errno));
}

/// The progress that cannot be saved can still be played. Answers whether its latest frames were left unread.
bool LoadWithoutSaving(const std::filesystem::path& path) {
    try {
        PreferenceFile::ReadOnlyCopy copy = PreferenceFile::ReadWithoutWriting(path);
        store->values = std::move(copy.values);
        return copy.latestUnread;
    } catch (const StoreError& error) {
        Log::Warning("The saved progress cannot be read either: {}", error.what());
        return false;
    }
}

/// Sets a damaged file aside for a fresh one, and answers where it went.
std::optional<std::filesystem::path> LoadOrStartAfresh(const std::filesystem::path& path) {
    try {
        Load(path);
        return std::nullopt;
    } catch (const StoreError& error) {
        if (error.cause != Cause::Damaged) throw StoreError(error.cause, Trouble(path, error));
        const std::filesystem::path aside = PreferenceFile::SetAside(path);
        Log::Warning("The saved progress is damaged ({}). It is kept as {}.", error.what(), aside.string());
        Load(path);
        return aside;
    }
}

}  // namespace

int Preferences::GetInt(std::string_view key, int absent) {
    return Get<int>(key).value_or(absent);
}

float Preferences::GetFloat(std::string_view key, float absent) {
    return Get<float>(key).value_or(absent);
}

std::string Preferences::GetString(std::string_view key, std::string_view absent) {
    return Get<std::string>(key).value_or(std::string(absent));
}

bool Preferences::HasKey(std::string_view key) {
    const std::scoped_lock lock(store->mutex);
    return store->values.contains(key);
}

bool Preferences::HasInt(std::string_view key) {
    return Get<int>(key).has_value();
}

PreferenceMap Preferences::All() {
    const std::scoped_lock lock(store->mutex);
    return store->values;
}

void Preferences::SetInt(std::string_view key, int value) {
    Set(key, value);
}

void Preferences::SetFloat(std::string_view key, float value) {
    Set(key, value);
}

void Preferences::SetString(std::string_view key, std::string_view value) {
    Set(key, std::string(value));
}

void Preferences::DeleteKey(std::string_view key) {
    const std::scoped_lock lock(store->mutex);
    if (store->values.erase(std::string(key)) > 0) store->changed.emplace(key);
}

Preferences::Opening Preferences::Open(const std::filesystem::path& folder) {
    if (folder.empty()) return {.readOnly = "there is no data folder"};
    const std::filesystem::path path = folder / fileName;
    const std::scoped_lock lock(store->mutex);
    store->path = path;
    try {
        // The game's own lock tells a second copy of it from another program that merely has the file open.
        store->running.emplace(folder / lockName);
        return {.setAside = LoadOrStartAfresh(path)};
    } catch (const StoreError& error) {
        if (error.cause == Cause::InUse) throw;
        store->file.reset();
        const bool latestUnread = LoadWithoutSaving(path);
        return {.readOnly = FolderTrouble(folder).value_or(error.what()), .latestUnread = latestUnread};
    }
}

std::optional<std::string> Preferences::Commit(Moment moment) {
    const std::scoped_lock lock(store->mutex);
    if (store->changed.empty()) return std::nullopt;
    try {
        if (store->file) {
            if (moment == Moment::Quit) store->file->WaitForOthers();
            store->file->Write(store->values, store->changed);
        }
        store->changed.clear();
    } catch (const StoreError& error) {
        return Trouble(store->path, error);
    }
    return std::nullopt;
}

}  // namespace coilrun
