/*
 * Finds shop screens by name and switches them. Controllers register at Start, after the manager
 * has claimed its instance in Wake.
 */
#include "framework/shop/shop_manager.h"

#include "framework/game/game.h"

namespace coilrun {

void ShopOpenController::Start() {
    ShopManager::Instance()->RegisterShopOpenController(shopName, *this);
}

void ShopOpenController::OpenShop(bool open) {
    // Closing skips this test, so the close on waking needs no Game.
    if (open && Game::Instance()->IsGameStarted()) return;
    shopScreenActivator->SetSelectedIndex(open ? 1 : 0);
    isOpen = open;
}

void ShopManager::OpenShop(std::string_view shopName, bool open) {
    Log::Info("OpenShop : {} : {}", shopName, FlagText(open));
    isOpen = open;
    // Listeners run before the screen itself switches.
    onShopStateChange.Raise();
    const auto shop = shopOpenControllers.find(shopName);
    if (shop != shopOpenControllers.end() && shop->second) shop->second->OpenShop(open);
}

void ShopManager::RegisterShopOpenController(const std::string& shopName, ShopOpenController& controller) {
    Ref<ShopOpenController>& registered = shopOpenControllers[shopName];
    // The first controller keeps the name while its reference holds; an empty entry can be filled.
    if (registered) return Log::Error("ShopManager : two shops are named \"{}\"", shopName);
    registered = controller;
}

}  // namespace coilrun
