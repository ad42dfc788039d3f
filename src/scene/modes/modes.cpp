#include "scene/modes/modes.h"

#include "framework/skin/game_mode_skins.h"
#include "gameplay/board/easier_logic.h"
#include "gameplay/board/spawner_logic_selector.h"
#include "gameplay/bonus/bonus_block_spawner_logic.h"
#include "gameplay/distance/distance_mile_stone.h"
#include "gameplay/distance/distance_spawner_logic.h"
#include "gameplay/modes/color_mode_manager.h"
#include "gameplay/modes/endless_mode_manager.h"
#include "scene/board/board.h"
#include "scene/modes/distance.h"
#include "scene/skins/skins.h"
#include "scene/stage.h"

namespace coilrun {
namespace {

/// While the normal rules are worn, keeps their "GameMode" at the current mode, however that was set. Every
/// change of any skin applies the item again, and the end of a challenge comes back to it.
class NormalRulesFollowMode : public Component {
public:
    Ref<Skin> normalRules;

private:
    void Wake() override {
        GameModeManager::onGameModeChange.Subscribe(this, &NormalRulesFollowMode::Follow);
    }
    void Follow() {
        if (SkinManager::Instance()->GetSkin(SkinManager::rulesLayer) == normalRules)
            NameGameModeIn(normalRules, GameModeManager::Instance()->GameMode());
    }
};

void TuneColorMode(ColorModeManager& mode) {
    // They differ in lightness as well as in hue, so that they stay apart for the colour-blind.
    mode.colors = {Color::Hex(0xFFE14D), Color::Hex(0x5CD0FF), Color::Hex(0xF2542D), Color::Hex(0x7A55F5)};
    // A wrong block costs a ball at each hit: this leaves a hand the time to slide off it.
    mode.delayBetweenHit = 0.16f;
    mode.startSequenceCount = 3;
    mode.verticalSpeedAccelerationStepValue = 8;
}

/// With the rhythm of the legacy logic, for which the game is tuned.
template <class Logic>
Logic& AddLogic(SceneObject& generator) {
    auto& logic = generator.Add<Logic>();
    logic.settings.warmUp.lineAfterBarrage = 3;
    logic.settings.maxLinesBetweenBlockLine = 3;
    logic.settings.barSpawnProbability = 0.2f;
    return logic;
}

void BuildLogics(const Stage& stage, SpawnerLogicSelector& selector) {
    SceneObject& generator = selector.Object();
    selector.EasierLogic = AddLogic<EasierLogic>(generator);
    selector.BonusBlockLogic = AddLogic<BonusBlockSpawnerLogic>(generator);
    auto& distance = AddLogic<DistanceSpawnerLogic>(generator);
    distance.mileStone = BuildMileStone(stage);
    selector.DistanceLogic = distance;
}

}  // namespace

void BuildModes(const Stage& stage, const SceneSkins& skins, const Board& board) {
    Skin& normalRules = skins.library.Get("NormalRules");
    SceneObject& rules = stage.System("Rules and mode");
    rules.Add<NormalRulesFollowMode>().normalRules = normalRules;
    auto& applicator = rules.Add<SkinItemApplicator_SetGameMode>();
    applicator.skinItemName = "GameMode";
    applicator.gameModeManager = stage.systems.GetInChildren<GameModeManager>(true);

    stage.System("Endless").Add<EndlessModeManager>().skin = normalRules;
    TuneColorMode(stage.System("Color").Add<ColorModeManager>());
    BuildLogics(stage, board.logics);
}

}  // namespace coilrun
