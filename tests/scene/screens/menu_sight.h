#pragma once

#include <algorithm>

#include "engine/render/camera.h"
#include "engine/scene/scene.h"
#include "engine/ui/ui_rect.h"
#include "playtest/player.h"
#include "support/seeds.h"

// What the tests of the menu's snake see of the menu.

namespace coilrun {

/// Starts the game afresh and waits until the remote records have brought the race to the menu.
inline void LaunchToTheMenu(Player& player, bool ads) {
    player.Relaunch(Seed(2), ads);
    player.Wait(3.2);
}

/// The top of the menu's hint, in pixels from the bottom.
inline float TopOfTheHint() {
    float top = 0;
    for (const UIRect* rect : Scene::Main().FindAll<UIRect>()) {
        if (rect->Object().Name() != "Hint") continue;
        for (const UIRect* part : rect->Object().GetAllInChildren<UIRect>())
            top = std::max(top, part->ScreenBounds().Max().y);
    }
    return top;
}

/// Where a height on the board shows, in pixels from the bottom.
inline float ScreenRow(float worldY) {
    return Camera::Main()->WorldToScreenPoint({0, worldY, 0}).y;
}

}  // namespace coilrun
