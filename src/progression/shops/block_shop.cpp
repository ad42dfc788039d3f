/*
 * Breaks a shop block one paid ball at a time. A tap is turned into a world position, one ball
 * leaves the purse, the count of balls spent is stored under the skin's key, and the number shown
 * drops by one; at zero the skin is unlocked and selected. Only the spent count is stored. The
 * number itself is worked out again from cost minus spent whenever the lock is enabled.
 */
#include "progression/shops/block_shop.h"

#include <algorithm>

#include "engine/render/camera.h"
#include "engine/storage/preferences.h"
#include "gameplay/pieces/burst_fx.h"
#include "kits/haptics/haptic_feedback_manager.h"
#include "kits/money/money_manager.h"
#include "sdk/tamrisk.h"

namespace coilrun {

int LockedBlock::BallSpent() const {
    return std::max(Preferences::GetInt(BallSpent_KeySave()), 0);
}

void LockedBlock::SetBallSpent(int count) {
    Preferences::SetInt(BallSpent_KeySave(), count);
}

bool LockedBlock::Hit(Vec3 position) {
    if (!MoneyManager::Instance()->TryUseMoney(moneyName, 1)) {
        HapticFeedbackManager::TriggerHapticFeedback(EHapticFeedbackType::Failure);
        return false;
    }
    // With a cost of 20 and 7 balls spent the block shows 13; this hit stores 8 and shows 12, the
    // same number that Initialize would compute from the stored count.
    SetBallSpent(SaturatingAdd(BallSpent(), 1));
    SetValue(Value() - 1);
    onPaid.Raise();
    KillBallFx(position);
    if (Value() <= 0) {
        KillBlock();
    } else {
        HapticFeedbackManager::TriggerHapticFeedback(EHapticFeedbackType::Light);
    }
    return true;
}

void LockedBlock::KillBlock() {
    KillBlockFx();
    Tamrisk::TrackCustomEvent("Skin Unlocked : " + skinSelector->Object().Name());
    lockActivator->Unlock();
    skinSelector->SelectSkin();
    HapticFeedbackManager::TriggerHapticFeedback(EHapticFeedbackType::Heavy);
}

void LockedBlock::KillBallFx(Vec3 position) const {
    BallFx& burst = BallFxFactory::Instance()->CreateBallFx();
    burst.Object().SetPosition(position);
    burst.InitializeColor(1, nullptr);
    burst.SetAsPopUpFx();
}

void LockedBlock::KillBlockFx() const {
    BlockFx& burst = BlockFxFactory::Instance()->CreateBlockFx();
    burst.Object().SetPosition(Object().Position());
    burst.InitializeColor(Value());
    burst.SetAsPopUpFx();
}

void LockActivator::OnEnable() {
    // The value has to be set before the base class runs, because that asks NothingToPay, which
    // reads it. A new block holds 0, so in the other order a priced skin would unlock on its first
    // enable.
    lockedBlock->Initialize();
    SkinLock::OnEnable();
}

bool LockedButton::OnHit(const PointerEvent& event) {
    const Camera& camera = *Camera::Main();
    // A tap has only two coordinates. The button's own depth supplies the third, so the burst
    // appears at the button's distance from the camera.
    const float depth = camera.WorldToScreenPoint(Object().Position()).z;
    return Object().Require<LockedBlock>().Hit(camera.ScreenToWorldPoint({event.position, depth}));
}

bool ActivateSnakeSkinAvailableNotification::WithinReach(const SkinSelector& entry, int ballsOwned) const {
    const LockedBlock& block = *entry.Object().Require<LockedBlock_Reference>().lockedBlock;
    // Balls already paid count: a cost of 20 with 15 spent is within reach at 5 balls. A skin with
    // no cost item reads as 0 and does not light the badge.
    return block.SkinCost() > 0 && ballsOwned >= block.RemainingCost();
}

}  // namespace coilrun
