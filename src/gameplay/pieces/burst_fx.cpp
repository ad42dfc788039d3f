/*
 * Colours a pooled particle burst, returns it once its particles are gone and undoes any pop-up
 * setting on the way. Wake saves the original layers, which OnDestroy_Pool puts back for the next
 * use.
 */
#include "gameplay/pieces/burst_fx.h"

#include "engine/render/particle_system.h"
#include "gameplay/modes/color_mode_manager.h"
#include "gameplay/snake/ball_color_manager.h"

namespace coilrun {

void BurstFx::SetAsPopUpFx() {
    particleSystemComponent->sortingLayer = "PopUpFx";
    particleSystemComponent->Object().SetLayer("UI");
}

void BurstFx::TakeColor(int value, SkinUserBase* skinOverride) {
    // The color mode takes its colour from the value and ignores the skin; otherwise the skin
    // decides and the value plays no part.
    particleSystemComponent->startColor = ColorModeManager::ModeEnabled()
                                              ? ColorModeManager::Instance()->BallColor(value)
                                              : SkinColor(skinColorName, 0, 1, skinOverride);
}

void BurstFx::Wake() {
    // A looping system would stay alive, and LateUpdate would not get to hand it back.
    particleSystemComponent->loop = false;
    sortingLayerName_save = particleSystemComponent->sortingLayer;
    layer_save = particleSystemComponent->Object().Layer();
}

void BurstFx::LateUpdate() {
    if (!particleSystemComponent->IsAlive()) DestroyPoolInstance();
}

void BurstFx::OnDestroy_Pool() {
    // A fresh copy goes into its pool before it has woken.
    if (sortingLayerName_save.Empty()) return;
    particleSystemComponent->sortingLayer = sortingLayerName_save;
    particleSystemComponent->Object().SetLayer(layer_save);
}

}  // namespace coilrun
