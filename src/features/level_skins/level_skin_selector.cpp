/*
 * Chooses the board's skin and hands it to the SkinManager whenever something that affects the
 * choice changes. Shop, mode and boss events, enabling and each load all lead to
 * UpdateLevelingUse, which works the skin out afresh through WantedSkin, so no choice is stored
 * here. A boss level's skin comes before the level's own, and the first of levelSkins serves when
 * neither applies.
 */
#include "features/level_skins/level_skin_selector.h"

#include "features/boss_level/boss_level_logic.h"
#include "framework/shop/shop_manager.h"
#include "gameplay/leveling/level_manager.h"
#include "kits/skin/skin_user.h"

namespace coilrun {
namespace {

/// The list begins again when it runs out.
Skin* SkinOfLevel(const SkinList& list, int level) {
    // Levels count from 1: with three skins, levels 1, 2 and 3 take indices 0, 1 and 2, and level
    // 4 takes (4 - 1) % 3 = 0 again. An empty list gives null and avoids a division by zero.
    return list.skins.empty() ? nullptr
                              : list.skins[static_cast<std::size_t>(level - 1) % list.skins.size()].Get();
}

}  // namespace

bool LevelSkinSelector::UseLevelingSkin() {
    const ShopManager* shops = ShopManager::Instance();
    return LevelManager::LevelingActive() && !(shops && shops->ShopOpened());
}

void LevelSkinSelector::UpdateLevelingUse() {
    // The subscriptions date from OnAwake, so an event may arrive while this is disabled. It is
    // then ignored, and OnEnable catches up.
    if (SkinManager::Instance() && IsActiveAndEnabled())
        SkinManager::Instance()->SetSkin(SkinManager::boardLayer, WantedSkin());
}

void LevelSkinSelector::OnAwake() {
    ShopManager::onShopStateChange.Subscribe(this, &LevelSkinSelector::UpdateLevelingUse);
    GameModeManager::onGameModeChange.Subscribe(this, &LevelSkinSelector::UpdateLevelingUse);
    BossLevelEvents::OnBossLevelLoaded.Subscribe(this, &LevelSkinSelector::UpdateLevelingUse);
}

void LevelSkinSelector::OnEnable() {
    GameBehaviour::OnEnable();
    UpdateLevelingUse();
}

void LevelSkinSelector::OnLoadGame() {
    // Must come before the update, or a boss level that has been played would dress the next run
    // too.
    BossLevelLogic::OnLoadGameBeforeLevelSkinSelector();
    UpdateLevelingUse();
}

Skin* LevelSkinSelector::WantedSkin() const {
    if (UseLevelingSkin()) {
        if (BossLevelLogic::IsBossLevel()) return levelSkins->bossLevelSkin;
        if (LevelManager::Instance()->UseColors()) return SkinOfLevel(ChosenList(), LevelManager::Level());
    }
    return SkinOfLevel(*levelSkins, 1);
}

const SkinList& LevelSkinSelector::ChosenList() const {
    using enum TKRC_LevelingColors::LevelingSkinType;
    switch (remote.Value().type) {
        case COLORS: return *newColorsSkins;
        case MOTIFS: return *newMotifsSkins;
        case COLORS_AND_MOTIFS: return *colorsAndMotifsSkins;
        case COLORS_EXTENDED: return *colorsExtendedSkins;
        // A type without a list of its own falls back to the ordinary skins.
        default: return *levelSkins;
    }
}

}  // namespace coilrun
