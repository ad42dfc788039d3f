#include "engine/storage/preferences.h"

#include <mutex>
#include <utility>

#include "engine/core/launch_state.h"
#include "engine/core/log.h"
#include "engine/storage/folder_lock.h"

namespace coilrun {
namespace {

struct Store {
    std::mutex mutex;
    PreferenceMap values;
    PreferenceKeys changed;
    std::optional<FolderLock> running;
    std::optional<PreferenceFile> file;
    bool failing = false;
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

void Preferences::Open(const std::filesystem::path& folder) {
    using Cause = StoreError::Cause;
    if (folder.empty()) throw StoreError(Cause::Unwritable, "there is no data folder");
    const std::filesystem::path path = folder / fileName;
    const std::scoped_lock lock(store->mutex);
    try {
        // The game's own lock tells a second copy of it from another program that merely has the file open.
        store->running.emplace(folder / lockName);
        Load(path);
    } catch (const StoreError& error) {
        if (error.cause == Cause::InUse) throw;
        // The database's own words for a read-only file, "disk I/O error", would send the player astray.
        if (error.cause != Cause::Damaged) {
            const char* trouble =
                error.cause == Cause::Busy ? "is held by another program" : "cannot be written";
            throw StoreError(error.cause, fmt::format("{} {} ({})", path.string(), trouble, error.what()));
        }
        const std::filesystem::path aside = PreferenceFile::SetAside(path);
        Log::Error("The saved progress is damaged ({}). It is kept as {}, and the game starts afresh.",
                   error.what(), aside.string());
        Load(path);
    }
}

void Preferences::Commit() {
    const std::scoped_lock lock(store->mutex);
    if (store->changed.empty()) return;
    try {
        if (store->file) store->file->Write(store->values, store->changed);
        store->changed.clear();
        store->failing = false;
    } catch (const StoreError& error) {
        if (!std::exchange(store->failing, true)) Log::Error("Progress could not be saved: {}", error.what());
    }
}

}  // namespace coilrun
