#include "engine/storage/preferences.h"

#include <cerrno>
#include <cstring>
#include <mutex>
#include <thread>
#include <utility>

#include <unistd.h>

#include "engine/core/launch_state.h"
#include "engine/core/log.h"
#include "engine/storage/folder_lock.h"

namespace coilrun {
namespace {

using Cause = StoreError::Cause;

/// Under this prefix and a name, writes kept for the next launch.
constexpr std::string_view deferredPrefix = "Deferred_";

/// The writes kept from the store while one thread rehearses.
struct Rehearsal {
    std::thread::id thread;
    PreferenceWrites writes;
};

struct Store {
    std::mutex mutex;
    PreferenceMap values;
    PreferenceKeys changed;
    std::optional<FolderLock> running;
    std::optional<PreferenceFile> file;
    std::filesystem::path path;
    std::optional<Rehearsal> rehearsal;
};

LaunchState<Store> store;

/// The writes that this thread's rehearsal keeps, if it has one. Under the store's lock.
PreferenceWrites* Rehearsed() {
    Rehearsal* rehearsal = store->rehearsal ? &*store->rehearsal : nullptr;
    return rehearsal && rehearsal->thread == std::this_thread::get_id() ? &rehearsal->writes : nullptr;
}

/// The value as this thread sees it, or null. Under the store's lock.
const PreferenceValue* Find(std::string_view key) {
    if (const PreferenceWrites* rehearsed = Rehearsed()) {
        const auto write = rehearsed->find(key);
        if (write != rehearsed->end()) return write->second ? &*write->second : nullptr;
    }
    const auto entry = store->values.find(key);
    return entry == store->values.end() ? nullptr : &entry->second;
}

template <class T>
std::optional<T> Get(std::string_view key) {
    const std::scoped_lock lock(store->mutex);
    const PreferenceValue* found = Find(key);
    const T* value = found ? std::get_if<T>(found) : nullptr;
    return value ? std::optional(*value) : std::nullopt;
}

void Write(std::string_view key, std::optional<PreferenceValue> value) {
    const std::scoped_lock lock(store->mutex);
    if (PreferenceWrites* rehearsed = Rehearsed()) {
        rehearsed->insert_or_assign(std::string(key), std::move(value));
        return;
    }
    const auto entry = store->values.find(key);
    if (!value) {
        if (entry == store->values.end()) return;
        store->values.erase(entry);
        store->changed.emplace(key);
        return;
    }
    if (entry != store->values.end() && entry->second == *value) return;
    store->values.insert_or_assign(std::string(key), std::move(*value));
    store->changed.emplace(key);
}

void Apply(const PreferenceWrites& writes, PreferenceMap& values) {
    for (const auto& [key, value] : writes) {
        if (value) {
            values.insert_or_assign(key, *value);
        } else {
            values.erase(key);
        }
    }
}

/// Makes the writes that the last launch kept for this one, and drops them. Under the store's lock.
void MakeDeferredWrites() {
    for (auto entry = store->values.lower_bound(deferredPrefix);
         entry != store->values.end() && entry->first.starts_with(deferredPrefix);) {
        const std::string* text = std::get_if<std::string>(&entry->second);
        const std::optional<PreferenceWrites> writes = text ? DecodeWrites(*text) : std::nullopt;
        if (!writes) Log::Warning("The writes kept as {} cannot be read, and are dropped.", entry->first);
        store->changed.insert(entry->first);
        entry = store->values.erase(entry);
        if (!writes) continue;
        Apply(*writes, store->values);
        for (const auto& write : *writes) store->changed.insert(write.first);
    }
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
    return Find(key) != nullptr;
}

bool Preferences::HasInt(std::string_view key) {
    return Get<int>(key).has_value();
}

PreferenceMap Preferences::All() {
    const std::scoped_lock lock(store->mutex);
    PreferenceMap all = store->values;
    if (const PreferenceWrites* rehearsed = Rehearsed()) Apply(*rehearsed, all);
    return all;
}

void Preferences::SetInt(std::string_view key, int value) {
    Write(key, value);
}

void Preferences::SetFloat(std::string_view key, float value) {
    Write(key, value);
}

void Preferences::SetString(std::string_view key, std::string_view value) {
    Write(key, std::string(value));
}

void Preferences::DeleteKey(std::string_view key) {
    Write(key, std::nullopt);
}

PreferenceWrites Preferences::Rehearse(const std::function<void()>& rehearse) {
    {
        const std::scoped_lock lock(store->mutex);
        store->rehearsal.emplace(Rehearsal{std::this_thread::get_id(), {}});
    }
    // Also when `rehearse` throws.
    struct End {
        ~End() {
            const std::scoped_lock lock(store->mutex);
            store->rehearsal.reset();
        }
    } const end;
    rehearse();
    const std::scoped_lock lock(store->mutex);
    return std::move(store->rehearsal->writes);
}

void Preferences::Defer(std::string_view name, const PreferenceWrites& writes) {
    SetString(std::string(deferredPrefix) + std::string(name), EncodeWrites(writes));
}

void Preferences::Withdraw(std::string_view name) {
    DeleteKey(std::string(deferredPrefix) + std::string(name));
}

Preferences::Opening Preferences::Open(const std::filesystem::path& folder) {
    if (folder.empty()) return {.readOnly = "there is no data folder"};
    const std::filesystem::path path = folder / fileName;
    const std::scoped_lock lock(store->mutex);
    store->path = path;
    try {
        // The game's own lock tells a second copy of it from another program that merely has the file open.
        store->running.emplace(folder / lockName);
        const std::optional<std::filesystem::path> setAside = LoadOrStartAfresh(path);
        MakeDeferredWrites();
        return {.setAside = setAside};
    } catch (const StoreError& error) {
        if (error.cause == Cause::InUse) throw;
        store->file.reset();
        const bool latestUnread = LoadWithoutSaving(path);
        MakeDeferredWrites();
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
