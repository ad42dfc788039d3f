#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/storage/preference_writes.h"

namespace coilrun {

/// The player's saved progress, from any thread. Whatever changed in a frame is written at its end, whole or
/// not at all. A value of another type than the one asked for reads as absent.
class Preferences {
public:
    static constexpr std::string_view fileName = "progress.db";
    /// Held by the running game, so that a second copy on the same folder knows it is one.
    static constexpr std::string_view lockName = "running.lock";

    static int GetInt(std::string_view key, int absent = 0);
    static float GetFloat(std::string_view key, float absent = 0);
    static std::string GetString(std::string_view key, std::string_view absent = {});
    static bool HasKey(std::string_view key);
    /// Whether the key holds a value of that type.
    static bool HasInt(std::string_view key);
    static PreferenceMap All();

    static void SetInt(std::string_view key, int value);
    static void SetFloat(std::string_view key, float value);
    static void SetString(std::string_view key, std::string_view value);
    static void DeleteKey(std::string_view key);

    /// Runs `rehearse` with the writes that this thread makes kept from the store, which it reads as though
    /// they were made, and answers them: what a decision would write, learnt before it is taken. One at a
    /// time.
    static PreferenceWrites Rehearse(const std::function<void()>& rehearse);
    /// Keeps writes under a name, saved with the frame, for the next launch to make unless they are withdrawn
    /// first: what an open decision would write, so that a game killed before it is taken loses nothing. The
    /// next `Open` makes them and drops them, which its first commit saves in one transaction.
    static void Defer(std::string_view name, const PreferenceWrites& writes);
    static void Withdraw(std::string_view name);

    /// What opening the store found, for the player to hear of.
    struct Opening {
        /// A damaged file was set aside for a fresh one, under this name.
        std::optional<std::filesystem::path> setAside;
        /// What is at fault when the folder, its lock or its file cannot be written, or another program
        /// holds the file too long: then what the file holds is read, and the store works in memory.
        std::optional<std::string> readOnly;
        /// The latest progress, in the journal of a file that cannot be written, could not be read.
        bool latestUnread = false;
    };
    /// Loads the store from a data folder. Throws `StoreError` with `InUse` when another copy of the game has
    /// the folder.
    static Opening Open(const std::filesystem::path& folder);
    /// Writes what has changed; what could not be written is tried again later, and the answer says why. At
    /// quit it waits a moment for another program that holds the file.
    enum class Moment { Frame, Quit };
    static std::optional<std::string> Commit(Moment moment = Moment::Frame);
};

}  // namespace coilrun
