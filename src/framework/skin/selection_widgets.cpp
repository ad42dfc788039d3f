/*
 * Ties skin selection to the shop, the activator, restarts and scrolling.
 */
#include "framework/skin/selection_widgets.h"

#include <utility>

#include "framework/game/game.h"
#include "framework/shop/shop_manager.h"

namespace coilrun {

void SelectShopSkinButton::OnClick() {
    // The first click on an entry selects it, and a second click closes the shop.
    if (skinSelector->SkinSelected()) {
        ShopManager::Instance()->CloseShop(shopName);
    } else {
        SelectSkinButton::OnClick();
    }
}

void ActiveOnSelectedSkin::Wake() {
    SkinManager::onSkinManagerSkinChange.Subscribe(this, &ActiveOnSelectedSkin::Refresh);
    activator->SetSelectedIndex(0);
    Refresh();
}

void RestartOnSkinChange::OnLayerChange() {
    Game::Instance()->Restart();
}

void InitializeScrollViewToSeeSelectedSkinButton::LateUpdate() {
    // The flag clears even when no entry is selected, so the search runs once for each enabling.
    // Centring stops at the first selected entry.
    if (!std::exchange(firstUpdate, false)) return;
    for (const SkinSelector* selector : skinSelectorsSpanwer->SkinSelectors()) {
        if (selector && selector->SkinSelected()) return scrollRect->CentreOn(selector->Object());
    }
}

}  // namespace coilrun
