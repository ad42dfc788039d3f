/*
 * Passes shop names from buttons to ShopManager, and times the idle state until it fires its
 * trigger.
 */
#include "framework/shop/shop_buttons.h"

#include "engine/core/time.h"
#include "framework/shop/shop_manager.h"
#include "sdk/tamrisk.h"

namespace coilrun {

void OpenShopButton::OnClick() {
    ShopManager::Instance()->OpenShop(shopName);
    Tamrisk::TrackCustomEvent("Shop Opened : " + shopName);
}

void CloseShopButton::OnClick() {
    ShopManager::Instance()->CloseShop(shopName);
}

void ShopButton_IdleState::OnStateEnter(Animator&) {
    // Must precede clearing firstIdle, which IdleDuration reads: by default the first wait is 1
    // second and later ones 3.
    remainingTime = IdleDuration();
    firstIdle = false;
}

void ShopButton_IdleState::OnStateUpdate(Animator& animator) {
    remainingTime -= Time::Delta();
    if (remainingTime <= 0) animator.SetTrigger(idleEndTrigger);
}

}  // namespace coilrun
