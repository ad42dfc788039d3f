#pragma once

#include <string>
#include <string_view>

#include "engine/animation/animator.h"
#include "engine/ui/label.h"
#include "engine/ui/pointer_target.h"
#include "progression/shops/skin_lock.h"

namespace coilrun {

class LockActivator;

/// The numbered block in front of a locked skin. Its number is the balls still to pay, one for each hit.
class LockedBlock : public Component {
public:
    static constexpr std::string_view ballSpent_keySave = "LockedBlock_BallSpent";

    Ref<Label> valueTextComponent;
    Ref<Image> colorImage;
    Ref<LockActivator> lockActivator;
    Ref<SkinSelector> skinSelector;
    std::string moneyName = ballMoneyName;

    int SkinCost() const { return SkinInt(*skinSelector, "SkinCost"); }
    std::string BallSpent_KeySave() const { return SkinKeySave(ballSpent_keySave, *skinSelector); }
    int BallSpent() const;
    void SetBallSpent(int count);
    int RemainingCost() const { return SaturatingAdd(SkinCost(), -BallSpent()); }

    /// The number that is shown.
    int Value() const { return value; }
    void SetValue(int newValue);
    void Initialize() { SetValue(RemainingCost()); }

    /// Pays one ball, which bursts at that world position.
    void Hit(Vec3 position);
    /// Unlocks the skin and puts it on, whatever is left to pay.
    void KillBlock();

private:
    void OnEnable() override { OnValueChange(); }
    void OnValueChange();
    void KillBallFx(Vec3 position) const;
    void KillBlockFx() const;

    int value = 0;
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

/// Turns taps into hits on the block of its object, whose animator has the states "Pressed" and "Hit".
class LockedButton : public Component {
private:
    void Wake() override;
    void OnPointerDown();
    void OnPointerClick(const PointerEvent& event);

    Ref<Animator> animator;
    Ref<LockedBlock> lockedBlock;
};

/// The block shop's badge: the player has enough balls to break a block.
class ActivateSnakeSkinAvailableNotification : public SkinAvailableNotification {
    bool WithinReach(const SkinSelector& entry, int ballsOwned) const override;
};

}  // namespace coilrun
