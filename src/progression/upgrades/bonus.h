#pragma once

#include <array>
#include <string>

#include "engine/render/sprite.h"
#include "framework/game/game_behaviour.h"
#include "kits/remote/records.h"
#include "kits/remote/remote_config.h"

namespace coilrun {

/// One permanent upgrade, and its stored level.
class Bonus : public Component {
public:
    /// The level has changed.
    Event<> OnUpdate;

    std::string bonusName = "default";
    std::string description = "description";
    int maxAmount = 10;
    Sprite bonusSprite;

    std::string SaveKey() const { return "Bonus_" + bonusName; }
    /// The level, from 0 to `maxAmount` whatever is stored.
    int Amount() const;
    int MaxAmount() const { return maxAmount; }
    bool IsFull() const { return Amount() >= maxAmount; }
    const std::string& Description() const { return description; }
    Sprite Visual() const { return bonusSprite; }

    /// Adds a level, unless it is full.
    void Trigger();
};

/// Gives the player's snake and the fury the levels of the upgrades, after every load and every purchase.
class BonusManager : public GameBehaviour, public Singleton<BonusManager> {
public:
    using BonusList = std::array<Ref<Bonus>, 3>;

    /// The snake's length without the upgrade.
    static constexpr int baseBallCount = 5;

    Event<> OnBonusApplied;

    Ref<Bonus> extraBallsBonus;
    Ref<Bonus> furyDurationBonus;
    Ref<Bonus> furyBlockReduction;

    static const TKRemoteConfig<TKRC_PermanentBonus>& BeforeGameRemoteConfig();
    static const TKRemoteConfig<TKRC_PermanentBonusPopUp>& PopUpRemoteConfig();
    static bool IsNewUser();
    /// Whether a press on the cover opens the upgrade screen rather than start the run.
    static bool ShouldDisplay() { return BeforeGameRemoteConfig().Value().enabled && !IsNewUser(); }

    BonusList Bonuses() const { return {extraBallsBonus, furyDurationBonus, furyBlockReduction}; }
    /// A custom challenge and the color mode keep their own balls.
    void ApplyBonuses() { Apply(0); }

private:
    void OnAwake() override;
    void OnLoadGame() override;
    void OnLevelBought();
    void Apply(int ballsToKeep);
};

}  // namespace coilrun
