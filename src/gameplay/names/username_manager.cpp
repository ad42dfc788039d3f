/*
 * Stores the player's name in the preferences and picks random names for bots from one parsed
 * text. Every change of the name goes through SetPlayerUsername, which stores first and raises the
 * event after, so a listener that reads the name back gets the new one.
 */
#include "gameplay/names/username_manager.h"

#include "engine/core/random.h"
#include "engine/storage/preferences.h"

namespace coilrun {

std::string UsernameManager::PlayerUsername() {
    if (Preferences::GetString(playerUsername_saveKey).empty()) SetPlayerUsername({});
    return Preferences::GetString(playerUsername_saveKey);
}

void UsernameManager::SetPlayerUsername(std::string_view value) {
    // The generated name is a temporary that lives until this call returns, so the view of it
    // stays valid for the store.
    Preferences::SetString(playerUsername_saveKey, value.empty() ? GenerateDefaultUsername() : value);
    onPlayerUsernameChange.Raise();
}

std::string UsernameManager::GenerateDefaultUsername() {
    return fmt::format("Player {}", Random::Looks().Range(1000, 10000));
}

std::string_view UsernameManager::RandomBotUsername() const {
    if (botsUsernamesList.empty()) return {};
    return botsUsernamesList[Random::Looks().Range(0, static_cast<int>(botsUsernamesList.size()))];
}

void UsernameManager::Wake() {
    if (!ClaimInstance()) return;
    // One empty name to begin with gives back() something to append to: "A\tB\nC" ends as three
    // names.
    botsUsernamesList.assign(1, {});
    for (const char character : botsUsernames) {
        if (character == '\t' || character == '\n') {
            botsUsernamesList.emplace_back();
        } else {
            botsUsernamesList.back() += character;
        }
    }
}

}  // namespace coilrun
