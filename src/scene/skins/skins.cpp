/*
 * Gathers the readers for the game's kinds of item, loads the skin files with them, then sets up
 * the `SkinManager` from the loaded library. Loading has to come first, since `Get` and `List`
 * look up by name and would otherwise make empty skins and lists.
 */
#include "scene/skins/skins.h"

#include "kits/skin/skin_restorer.h"
#include "progression/challenges/challenge_goal.h"
#include "scene/skins/achievement_item_kinds.h"
#include "scene/skins/goal_item_kind.h"
#include "scene/skins/skin_loader.h"
#include "scene/skins/tuning_item_kinds.h"

namespace coilrun {
namespace {

/// Every kind of item that the shipped files may use.
SkinItemKinds GameSkinItemKinds() {
    SkinItemKinds kinds = BasicSkinItemKinds();
    // `merge` leaves a kind that is already present as it is, so on a clash the earlier reader
    // wins; the assignment for the goal below replaces instead.
    kinds.merge(TuningSkinItemKinds());
    kinds.merge(AchievementSkinItemKinds());
    kinds[SkinItem_ChallengeGoalBase::kindName] = ReadGoal;
    return kinds;
}

void KeepChosenSnake(SceneObject& object, SkinList& snakes) {
    auto& restorer = object.Add<SkinRestorer>();
    restorer.skinList = snakes;
    restorer.skinIndex = SkinManager::snakeLayer;
    auto& caller = object.Add<SkinRestorer_Caller_Start>();
    caller.skinRestorer = restorer;
    caller.ignoreIndices = {SkinManager::boardLayer, SkinManager::rulesLayer};
}

}  // namespace

SceneSkins BuildSkins(Scene& scene) {
    auto& library = scene.Create("SkinLibrary").Add<SkinLibrary>();
    LoadSkins(library, GameSkinItemKinds());

    auto& manager = scene.Create("SkinManager").Add<SkinManager>();
    manager.skins = {library.Get("Midnight"), library.Get("Ember"), library.Get("NormalRules")};
    KeepChosenSnake(manager.Object().AddChild("Snake"), library.List("snakes"));
    return {library, manager};
}

}  // namespace coilrun
