#include "progression/shops/block_shop.h"

#include <utility>

#include "engine/render/camera.h"
#include "engine/storage/preferences.h"
#include "gameplay/pieces/block_color_manager.h"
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

void LockedBlock::SetValue(int newValue) {
    if (std::exchange(value, newValue) != newValue) OnValueChange();
}

void LockedBlock::Hit(Vec3 position) {
    if (!MoneyManager::Instance()->TryUseMoney(moneyName, 1)) {
        return HapticFeedbackManager::TriggerHapticFeedback(EHapticFeedbackType::Failure);
    }
    SetBallSpent(SaturatingAdd(BallSpent(), 1));
    --value;
    KillBallFx(position);
    if (value <= 0) return KillBlock();
    OnValueChange();
    HapticFeedbackManager::TriggerHapticFeedback(EHapticFeedbackType::Light);
}

void LockedBlock::KillBlock() {
    KillBlockFx();
    Tamrisk::TrackCustomEvent("Skin Unlocked : " + skinSelector->Object().Name());
    lockActivator->Unlock();
    skinSelector->SelectSkin();
    HapticFeedbackManager::TriggerHapticFeedback(EHapticFeedbackType::Heavy);
}

void LockedBlock::OnValueChange() {
    valueTextComponent->Format("{}", value);
    // At launch an entry may be enabled before the board's colours have woken.
    if (const BlockColorManager* scale = BlockColorManager::Instance()) {
        colorImage->color = scale->GetBlockColor(value, false);
    }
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
    burst.InitializeColor(value);
    burst.SetAsPopUpFx();
}

void LockActivator::OnEnable() {
    lockedBlock->Initialize();
    SkinLock::OnEnable();
}

void LockedButton::Wake() {
    animator = Object().Require<Animator>();
    lockedBlock = Object().Require<LockedBlock>();
    PointerTarget& target = PointerTarget::On(Object());
    target.onDown.Subscribe(this, &LockedButton::OnPointerDown);
    target.onClick.Subscribe(this, &LockedButton::OnPointerClick);
}

void LockedButton::OnPointerDown() {
    animator->SetEnabled(true);
    for (const char* trigger : {"Normal", "Highlighted", "Disabled", "Pressed"})
        animator->ResetTrigger(trigger);
    animator->Play("Pressed");
}

void LockedButton::OnPointerClick(const PointerEvent& event) {
    animator->Play("Hit");
    const Camera& camera = *Camera::Main();
    const float depth = camera.WorldToScreenPoint(Object().Position()).z;
    lockedBlock->Hit(camera.ScreenToWorldPoint({event.position, depth}));
}

bool ActivateSnakeSkinAvailableNotification::WithinReach(const SkinSelector& entry, int ballsOwned) const {
    const LockedBlock& block = *entry.Object().Require<LockedBlock_Reference>().lockedBlock;
    return block.SkinCost() > 0 && ballsOwned >= block.RemainingCost();
}

}  // namespace coilrun
