#pragma once

#include <fmt/format.h>

#include "engine/storage/preferences.h"
#include "playtest/player.h"
#include "support/seeds.h"

namespace coilrun {

/// A returning player, without ads, at the menu of a game that has just been launched.
class ChallengePlayer : public Player {
public:
    explicit ChallengePlayer(std::uint64_t seed = Seed(1), std::string remoteRecords = "{}",
                             const PreferenceMap& saved = {}) {
        records = std::move(remoteRecords);
        Relaunch(seed, false, saved);
        Wait(0.3);
    }

    /// Taps, and lets the screens move.
    void Go(std::string_view control) {
        Tap(control);
        Wait(0.4);
    }

    /// From the menu to the challenge's cover.
    void Enter(int challenge) {
        Go("Menu.Challenges");
        Go(fmt::format("Challenge.{}", challenge));
        Go("ChallengePopUp.Start");
    }
};

}  // namespace coilrun
