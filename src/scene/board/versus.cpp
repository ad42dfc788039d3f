#include "scene/board/versus.h"

#include "engine/storage/resources.h"
#include "framework/modes/mode_components.h"
#include "gameplay/ai/ai.h"
#include "gameplay/ai/ai_brain.h"
#include "gameplay/ai/ai_manager.h"
#include "gameplay/ai/ai_spawn_point.h"
#include "gameplay/names/username_manager.h"
#include "gameplay/snake/ball_snake.h"
#include "gameplay/versus/placement_manager.h"
#include "gameplay/versus/versus_mode_manager.h"
#include "scene/board/board.h"
#include "scene/board/parts.h"
#include "scene/board/tag.h"
#include "scene/board/tuning.h"
#include "scene/skins/skins.h"
#include "scene/stage.h"
#include "scene/widgets/theme.h"

namespace coilrun {
namespace {

constexpr int maxRivals = 6;

// Found with the careful bot, which meets a rival about every four seconds.
void TuneRivals(AIManager& rivals) {
    rivals.maxAICount = maxRivals;
    // The next spawn point waits for the last to leave the view, so each is placed early and lives briefly.
    rivals.spawnSnakeAIProbabilities = 1;
    rivals.otherAISnakeMinDistanceFromPlayerBeforeNextSpawn = infinity;
    rivals.spawnTopOffset = 3;
    rivals.aiSpawnPointTriggerOffsetFromTopY = 0.7f;
    // A rival from behind stays in the race only if the player is held up as it enters.
    rivals.aikillY_OffsetFromBottomScreen = 1.85f;

    // Those ahead can be caught within the view; those behind are a little faster than the player.
    rivals.aiSpeedScale = 0.7f;
    rivals.aiBetterScoreOffsetMin = 250;
    rivals.aiBetterScoreOffsetMax = 400;
    // Quick enough to make a gap one line ahead, with a slight overshoot.
    rivals.simulatedFinger_SpringStiffness = 25;
    rivals.simulatedFinger_SpringFriction = 7;

    // Bites keep snakes short here, so fury has to be cheap.
    rivals.versusStartFuryValue = 5;
    rivals.furyDurationWhenKillOtherSnake = 4;
}

std::string BotNames() {
    std::string names = Resources::Read("names/bots.txt").value_or("");
    // The file's last line feed would make a rival without a name.
    if (names.ends_with('\n')) names.pop_back();
    return names;
}

void TagPlayer(const Stage& stage, const SnakeParts& player) {
    SceneObject& versusOnly = player.overhead.AddChild("Versus");
    AddTag(versusOnly, player.snake, theme::gold);
    auto& shown = stage.System("Player's tag").Add<ActiveOnGameMode>();
    shown.controlledObject = versusOnly;
    shown.gameModes = {VersusModeManager::versusModeName};
}

AI& RivalModel(SceneObject& pools, const SceneSkins& skins) {
    SceneObject& object = NewModel(pools, "Rival");
    auto& ai = object.Add<AI>();
    auto& wardrobe = object.Add<SkinUserSimple>();
    wardrobe.parentSkinUser = skins.manager;
    wardrobe.skins.resize(SkinManager::snakeLayer + 1);

    const SnakeParts parts = BuildSnake(object);
    ai.snake = parts.snake;
    ai.input = object.Add<AI_Input>();
    // Made after the snake, so that the brain takes hold in the very frame in which the snake is launched.
    ai.brain = object.Add<AI_Brain>();
    ai.brain->ai = ai;
    parts.snake.ai = ai;
    parts.snake.input = ai.input;
    parts.snake.skinOverride = wardrobe;
    ShapeBySkin(parts.snake);

    auto& dresser = object.Add<AI_SelectSkin>();
    dresser.ai = ai;
    dresser.snakeSkins = skins.library.List("snakes");
    AddTag(parts.overhead, parts.snake, theme::text);
    return ai;
}

}  // namespace

void BuildVersus(const Stage& stage, const SceneSkins& skins, const Board& board) {
    stage.System("Versus mode").Add<VersusModeManager>().skin = skins.library.Get("NormalRules");
    SceneObject& rivals = stage.System("Rivals");
    TuneRivals(rivals.Add<AIManager>());
    rivals.Add<AI_PrepareSkins>().snakeSkins = skins.library.List("snakes");
    stage.System("Placements").Add<PlacementManager>();
    stage.System("Names").Add<UsernameManager>().botsUsernames = BotNames();

    AddWarmPool<AIFactory>(RivalModel(board.pools, skins), maxRivals);
    AddWarmPool<AISpawnPointFactory>(NewModel(board.pools, "Spawn point").Add<AISpawnPoint>(), 1);
    TagPlayer(stage, board.player);
}

}  // namespace coilrun
