#pragma once

#include "engine/core/event.h"
#include "engine/scene/singleton.h"

namespace coilrun {

class BossLevelPopup;

struct BossLevelEvents {
    static inline Event<> ShowBossLevelPopup;
    /// The offer's video was watched.
    static inline Event<> OnBossLevelAccept;
    /// An accepted boss level is about to start.
    static inline Event<> OnBossLevelLoaded;

    static void SendShowBossLevelPopup() { ShowBossLevelPopup.Raise(); }
    static void SendOnBossLevelAccept() { OnBossLevelAccept.Raise(); }
    static void SendOnBossLevelLoaded() { OnBossLevelLoaded.Raise(); }
};

/// Offers, once at each level of the cohort's schedule, to play that level with the boss skin for a video.
class BossLevelLogic : public Component, public Singleton<BossLevelLogic> {
public:
    Ref<BossLevelPopup> Popup;

    /// Whether the run under way, or the one about to start, is a boss level.
    static bool IsBossLevel() { return Instance() && Instance()->isBossLevel; }
    /// Whether the offer is due at the current level.
    static bool ShouldDisplay();
    static void Show();
    /// Call at each load before the level's skin is picked: it ends a boss level that has been played.
    static void OnLoadGameBeforeLevelSkinSelector();

private:
    void Wake() override { ClaimInstance(); }
    void Start() override;
    void OnAccept();
    void OnGameStateChange();

    bool isBossLevel = false;
    int lastOfferedBossLevel = 0;
    /// The boss run has begun, and ends at the next load.
    bool bossLevelResetFlag = false;
};

}  // namespace coilrun
