#pragma once

#include <string_view>

#include "framework/game/game_behaviour.h"

namespace coilrun {

class Block;

/// A lifetime figure in the preference store.
struct StoredCounter {
    std::string_view key;
    int absent = 0;

    int operator()() const;
    void Set(int value) const;
    /// Stops at the largest `int`.
    void Add(int amount) const { Set(SaturatingAdd((*this)(), amount)); }
};

/// Counts what the player has done over all launches, for the achievements to read.
class AchievementManager : public GameBehaviour, public Singleton<AchievementManager> {
public:
    /// Runs played to their end, levels finished and challenges won. A new player has 0.
    static constexpr StoredCounter PlayCount{"Achievement_PlayCount"};
    static constexpr StoredCounter BlockDestroyedCount{"Achievement_BlockDestroyedCount"};
    static constexpr StoredCounter BallEatenCount{"Achievement_BallEatenCount"};
    static constexpr StoredCounter VSPlayerEatenCount{"Achievement_VsPlayerEatenCount"};
    /// The highest start value of a star block that was destroyed.
    static constexpr StoredCounter FuryBlockMaxValue{"Achievement_FuryBlockMaxValue"};
    static constexpr StoredCounter LoginDayCount{"Achievement_LoginDayCount", 1};
    /// In days since 1 January of year 1.
    static constexpr StoredCounter LastLoginDay{"Achievement_LastLoginDay", -1};

    static bool LoginTwoConsecutiveDays();
    static void SetLoginTwoConsecutiveDays(bool value);

    // Figures that others keep.
    static int EndlessScore();
    static int MaxReachedLevel();
    static int MaxReachedVSPlace();
    static bool HasPlacedInVS();
    static int ChallengeCompletedCount();

private:
    void OnAwake() override;

    void OnLogin();
    void OnRunCredited() { PlayCount.Add(1); }
    void OnLevelCompleted() { PlayCount.Add(1); }
    void OnBlockDestroyed(Block& block);
    void OnBallEaten(int value) { BallEatenCount.Add(value); }
    void OnVSPlayerEaten() { VSPlayerEatenCount.Add(1); }
};

}  // namespace coilrun
