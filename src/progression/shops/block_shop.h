#pragma once

#include <string>
#include <string_view>

#include "progression/shops/entry_block.h"
#include "progression/shops/skin_lock.h"

namespace coilrun {

class LockActivator;

/// The numbered block in front of a locked skin. Its number is the balls still to pay, one for each hit.
class LockedBlock : public EntryBlock {
public:
    static constexpr std::string_view ballSpent_keySave = "LockedBlock_BallSpent";

    /// Raised for each ball paid, before the block may break. A tap with an empty purse raises nothing.
    Event<> onPaid;
    Ref<LockActivator> lockActivator;
    std::string moneyName = ballMoneyName;

    int SkinCost() const { return SkinInt(*skinSelector, "SkinCost"); }
    std::string BallSpent_KeySave() const { return SkinKeySave(ballSpent_keySave, *skinSelector); }
    int BallSpent() const;
    void SetBallSpent(int count);
    int RemainingCost() const { return SaturatingAdd(SkinCost(), -BallSpent()); }

    void Initialize() { SetValue(RemainingCost()); }

    /// Pays one ball, which bursts at that world position. False, with only the failure's feedback, when the
    /// player has none.
    bool Hit(Vec3 position);
    /// Unlocks the skin and puts it on, whatever is left to pay.
    void KillBlock();

private:
    void KillBallFx(Vec3 position) const;
    void KillBlockFx() const;
};

/// The lock of an entry of the block shop.
class LockActivator : public SkinLock {
public:
    Ref<LockedBlock> lockedBlock;

private:
    void OnEnable() override;
    bool NothingToPay() const override { return lockedBlock->Value() <= 0; }
};

/// Marks the object of a block shop's entry, and leads to its block.
class LockedBlock_Reference : public Component {
public:
    Ref<LockedBlock> lockedBlock;
};

/// Turns taps into hits on the `LockedBlock` of its object.
class LockedButton : public EntryBlockButton {
    bool OnHit(const PointerEvent& event) override;
};

/// The block shop's badge: the player has enough balls to break a block.
class ActivateSnakeSkinAvailableNotification : public SkinAvailableNotification {
    bool WithinReach(const SkinSelector& entry, int ballsOwned) const override;
};

}  // namespace coilrun
