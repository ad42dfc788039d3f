#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/event.h"
#include "engine/scene/singleton.h"

namespace coilrun {

/// The player's stored name, and names for the computer snakes.
class UsernameManager : public Component, public Singleton<UsernameManager> {
public:
    static constexpr std::string_view playerUsername_saveKey = "PlayerUsername";

    static inline Event<> onPlayerUsernameChange;

    /// Names with a tab or a line feed between them.
    std::string botsUsernames;

    /// A player without a name is given one by either of these.
    static std::string PlayerUsername();
    static void SetPlayerUsername(std::string_view value);
    static std::string GenerateDefaultUsername();

    /// Empty when there are no names.
    std::string_view RandomBotUsername() const;

private:
    void Wake() override;

    std::vector<std::string> botsUsernamesList;
};

}  // namespace coilrun
