#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "engine/core/event.h"
#include "engine/scene/singleton.h"
#include "kits/activation/activator.h"

namespace coilrun {

/// One shop screen, which is group 1 of its activator. It closes whenever it is enabled.
class ShopOpenController : public Component {
public:
    std::string shopName;
    Ref<Activator> shopScreenActivator;

    bool Open() const { return isOpen; }
    /// Refuses to open once the run has started.
    void OpenShop(bool open);

private:
    void Wake() override { OpenShop(false); }
    void OnEnable() override { OpenShop(false); }
    void Start() override;

    bool isOpen = false;
};

/// Opens and closes shop screens by name.
class ShopManager : public Component, public Singleton<ShopManager> {
public:
    static inline Event<> onShopStateChange;

    /// What was last asked for, whether or not a shop obeyed.
    bool ShopOpened() const { return isOpen; }
    void OpenShop(std::string_view shopName, bool open = true);
    void CloseShop(std::string_view shopName) { OpenShop(shopName, false); }

    void RegisterShopOpenController(const std::string& shopName, ShopOpenController& controller);
    void UnregisterShopOpenController(const std::string& shopName) { shopOpenControllers.erase(shopName); }

private:
    void Wake() override { ClaimInstance(); }

    std::map<std::string, Ref<ShopOpenController>, std::less<>> shopOpenControllers;
    bool isOpen = false;
};

}  // namespace coilrun
