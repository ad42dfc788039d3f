#pragma once

#include <string>

#include "engine/ui/scroll_view.h"
#include "kits/activation/activator.h"
#include "kits/skin/skin_restorer.h"
#include "kits/skin/skin_selector.h"
#include "kits/ui/menu_button.h"

namespace coilrun {

class SelectSkinButton : public MenuButton {
public:
    Ref<SkinSelector> skinSelector;

protected:
    void OnClick() override { skinSelector->SelectSkin(); }
};

/// A click on the entry that is worn already closes the shop.
class SelectShopSkinButton : public SelectSkinButton {
public:
    std::string shopName;

private:
    void OnClick() override;
};

/// Selects group 1 while the game wears the selector's skins, and group 0 otherwise.
class ActiveOnSelectedSkin : public Component {
public:
    Ref<SkinSelector> skinSelector;
    Ref<Activator> activator;

private:
    void Wake() override;

    void Refresh() { activator->SetSelectedIndex(skinSelector->SkinSelected() ? 1 : 0); }
};

class RestartOnSkinChange : public SkinLayerListener {
    void OnLayerChange() override;
};

/// Scrolls to the selected entry each time it is enabled, once the list has been laid out.
class InitializeScrollViewToSeeSelectedSkinButton : public Component {
public:
    Ref<ScrollView> scrollRect;
    Ref<SkinSelectorsSpawner> skinSelectorsSpanwer;

private:
    void OnEnable() override { firstUpdate = true; }
    void LateUpdate() override;

    bool firstUpdate = true;
};

}  // namespace coilrun
