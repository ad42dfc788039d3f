/*
 * Puts the challenge feature together and ties it to the menu. The order matters: the goals get
 * their rule lines before the list is built, the cover repeats the title of the list's pop-up, the
 * manager takes the list's entries, and the HUD's texts follow the manager. The list opens as a
 * shop, under a name that comes from the manager. One object, enabled while the menu is in view,
 * carries the components that react to a finished or running challenge.
 */
#include "scene/challenges/challenges.h"

#include "engine/scene/scene.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_button.h"
#include "framework/menus/activator_controller_game_state.h"
#include "framework/shop/shop_buttons.h"
#include "framework/shop/shop_manager.h"
#include "gameplay/board/spawner.h"
#include "progression/challenges/challenge_activators.h"
#include "progression/challenges/challenge_manager.h"
#include "progression/challenges/challenge_pop_up.h"
#include "progression/challenges/goal_applicators.h"
#include "scene/challenges/challenge_list.h"
#include "scene/challenges/challenge_run.h"
#include "scene/challenges/mission.h"
#include "scene/skins/skin_library.h"
#include "scene/stage.h"

namespace coilrun {
namespace {

ChallengeManager& BuildManager(const Stage& stage, Skin& normalRules, SkinSelectorsSpawner& challenges) {
    // Play without a challenge is also a selector, one that wears the normal rules, so the manager
    // can treat both cases as a choice of skin.
    auto& normalGame = stage.System("No challenge").Add<SkinSelector>();
    WearRules(normalGame, normalRules);

    SceneObject& object = stage.System("Challenges");
    // Made before the manager, and so awake before it, since components wake in the order they are
    // made. Its reference back can be filled only once the manager exists, further down.
    auto& checker = object.Add<SkinItemApplicator_ChallengeCompletionChecker>();
    checker.skinItemName = goalItem;
    auto& manager = object.Add<ChallengeManager>();
    manager.gameState = stage.screens.Object().Require<ActivatorController_GameState>();
    // Found by a search of the scene, so the board has to be built before the challenges.
    manager.spawner = stage.scene.Find<Spawner>(true);
    manager.noChallengeSelector = normalGame;
    manager.challengesSkinSelectorSpawner = challenges;
    checker.challengeManager = manager;
    return manager;
}

}  // namespace

void BuildChallenges(const Stage& stage) {
    SkinLibrary& library = *stage.scene.Find<SkinLibrary>(true);
    const SkinList& skins = library.List("challenges");
    for (Skin* challenge : skins.skins) ExplainRules(*challenge);
    const ChallengeList list = BuildChallengeList(stage, skins);
    const ChallengeCover cover = BuildChallengeCover(stage, *list.popUp.popUpTitle);
    Activator& results = BuildChallengeResults(stage);
    const Widget open = MenuRowButton(stage, "Menu.Challenges", "Challenges");

    // What is on it catches up when it is enabled: as the menu comes back after a run, and as the list
    // closes.
    const Widget menuInView = Node(stage.menuLayer, "Menu in view");
    menuInView.Add<ChallengeSuccessActivator>().activator = results;
    // Group 0 is the menu and group 1 the cover, so one gives way to the other.
    menuInView.Add<CustomChallengeInProgressActivator>().activator =
        OneOf(menuInView.Object(), {{stage.menu}, {cover.root}});
    auto& badge = menuInView.Add<ActivateChallengesNotification>();
    badge.activator = Badge(open);
    badge.openChallengeMenuButton = open;
    badge.challengesSkinSelectorSpawner = list.entries;

    SceneObject& door = stage.System("Challenge list");
    auto& shop = door.Add<ShopOpenController>();
    shop.shopScreenActivator = ShowHideActivator(door, list.page.transition);
    // This disables the object while the list is open. Without it, closing the list would not
    // enable it again, and the components on it would miss their moment to catch up.
    shop.shopScreenActivator->activationGroups[1].gameObjectsToDeactivate = {menuInView};
    door.Add<ChallengePopUpManager>().popUp = list.popUp;

    // The door and both opening buttons take the manager's own shop name, so that they cannot
    // drift apart.
    shop.shopName = BuildManager(stage, library.Get("NormalRules"), list.entries).shopName;
    open.Add<OpenShopButton>().shopName = shop.shopName;
    list.page.back.Add<LeaveChallengesButton>();
    // The cover's back button leaves the challenge and also opens the list again, while the list's
    // own back button just leaves.
    cover.back.Add<LeaveChallengesButton>();
    cover.back.Add<OpenShopButton>().shopName = shop.shopName;

    // After the manager: a goal must have begun before its progress is shown.
    BuildChallengeHud(stage);
}

}  // namespace coilrun
