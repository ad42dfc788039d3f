#pragma once

#include <stdexcept>

#include "kits/skin/skin_items.h"
#include "kits/skin/skin_user.h"

namespace coilrun {

/// A number of the rules worn now: outside a challenge, an item of `NormalRules` in
/// `assets/skins/rules.json`. A test that depends on one reads it here, so that a new tuning moves the test
/// with it.
inline float WornRule(Symbol name) {
    const Skin& rules = *SkinManager::Instance()->GetSkin(SkinManager::rulesLayer);
    if (const auto* item = rules.GetSkinItem<SkinItem_FloatBase>(name)) return item->GetFloat(0, 1);
    if (const auto* item = rules.GetSkinItem<SkinItem_IntBase>(name))
        return static_cast<float>(item->GetInt(0, 1));
    throw std::runtime_error("the rules worn have no number " + name.Text());
}

}  // namespace coilrun
