/*
 * Carries colours between picker widgets and the skins in use. A picker only raises events, and
 * the handlers subscribed in Wake find the selector's colour item by the picker's title, so a
 * title without a match changes no colour.
 */
#include "framework/skin/skin_color_tools.h"

#include "framework/game/game.h"
#include "kits/skin/skin_items.h"
#include "kits/skin/skin_selector.h"

namespace coilrun {

void DebugSkinColor::Wake() {
    for (int layer = 0; layer < skinSelector->SkinLayerCount(); ++layer) {
        if (const Skin* skin = skinSelector->GetSkin(layer))
            skinSelector->SetSkin(layer, &skin->Object().Clone(&Object()).Require<Skin>());
    }
    // Selects again once the layers hold their copies, not the shared skins.
    skinSelector->SelectSkin();
    SkinManager::Instance()->debug_updateSkinInRuntime = true;
}

Color ColorPicker::GetColor() {
    // Goes back as constructed when no handler writes to it.
    Color color;
    onGetColor.Raise(color);
    return color;
}

void SkinColorPicker::Wake() {
    colorPicker->onSetColor.Subscribe(this, &SkinColorPicker::OnSetColor);
    colorPicker->onGetColor.Subscribe(this, &SkinColorPicker::OnGetColor);
}

void SkinColorPicker::OnSetColor(Color color) {
    if (auto* item = skinSelector->GetSkinItem<SkinItem_Color>(colorPicker->Title)) item->SetColor(color);
    if (restartOnColorChange) Game::Instance()->Restart();
}

void SkinColorPicker::OnGetColor(Color& color) {
    if (const auto* item = skinSelector->GetSkinItem<SkinItem_ColorBase>(colorPicker->Title))
        color = item->GetColor(0, 1);
}

}  // namespace coilrun
