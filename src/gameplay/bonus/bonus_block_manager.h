#pragma once

#include <string>
#include <vector>

#include "engine/core/event.h"
#include "engine/render/sprite.h"
#include "engine/scene/singleton.h"
#include "kits/remote/records.h"
#include "kits/remote/remote_config.h"

namespace coilrun {

class CanvasGroup;
class Image;
class Label;

enum class BonusBlockRewardType { KILL_ALL_BLOCKS, START_FURY, GAIN_BALLS };

struct BonusBlockReward {
    BonusBlockRewardType type = BonusBlockRewardType::KILL_ALL_BLOCKS;
    Sprite sprite;
    std::string text;
};

/// The roulette that a destroyed bonus block starts: it runs through the rewards' icons, stops on one drawn
/// at random and gives it to the player. Any change of the run's state ends it without a reward.
class BonusBlockManager : public Component, public Singleton<BonusBlockManager> {
public:
    /// Seconds for which each icon shows.
    static constexpr float SHUFFLE_ANIMATION_SPEED = 0.15f;
    static constexpr int gainedBallCount = 10;

    static inline Event<> OnBonusBlockTriggered;
    static inline Event<> OnBonusApplied;

    /// The panel, which has a `CanvasGroup`.
    Ref<SceneObject> UI;
    /// Its parent throbs at the result.
    Ref<Image> iconSwaper;
    Ref<Label> text;
    std::vector<BonusBlockReward> rewards;
    TKRemoteConfig<TKRC_BonusBlock> remoteConfig{true};

    bool IsEnabled() const { return remoteConfig.Value().enabled; }
    float AnimationDuration() const { return remoteConfig.Value().animationDuration; }
    /// True for as long as the panel shows.
    static bool IsShuffling() { return Instance() && Instance()->UI->ActiveSelf(); }

    /// Starts the roulette, in place of one that is running.
    void Trigger();
    void Cancel();
    void ShowUI(bool on);

private:
    void Wake() override;
    void Start() override;

    Routine Shuffle();
    void ShowResult(const BonusBlockReward& reward);
    static void Apply(BonusBlockRewardType reward);

    Ref<CanvasGroup> UICGroup;
};

}  // namespace coilrun
