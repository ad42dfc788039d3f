/*
 * Builds the achievement counters and the pop-up for a locked skin's mission. A single
 * SkinUserSimple holds the skin to show, and the name, the snake preview, the mission text and the
 * pop-up are all tied to it, so changing its skin changes the whole card. The manager and the
 * close button both point at the same pop-up component.
 */
#include "scene/shops/achievements.h"

#include "progression/achievements/achievement_manager.h"
#include "progression/achievements/achievement_pop_up.h"
#include "scene/shops/shop_entries.h"
#include "scene/stage.h"
#include "scene/widgets/buttons.h"
#include "scene/widgets/panels.h"
#include "scene/widgets/snake_preview.h"

namespace coilrun {
namespace {

void Mission(Widget card, SkinUserBase& skin) {
    SkinName(card, skin, {.size = theme::titleText, .width = 540}).At(anchor::top, {0, -105});
    const Widget window = Box(card, {740, 540}, theme::ink, 44).At(anchor::top, {0, -465});
    SnakePreview(window, skin, {.ballSize = 84, .swimming = true}).At(anchor::centre, {0, -10});

    const Widget text = Text(card, "", {.width = 760, .lines = 2}).At(anchor::bottom, {0, 118});
    auto& mission = text.Add<SkinItemApplicator_AchievementMissionText>();
    mission.skinUser = skin;
    mission.skinItemName = "AchievementDonePercent";
}

}  // namespace

void BuildAchievements(const Stage& stage) {
    stage.System("Achievements").Add<AchievementManager>();

    SceneObject& system = stage.System("Achievement pop-up");
    auto& skin = system.Add<SkinUserSimple>();
    // The vector is indexed by layer, so it needs snakeLayer + 1 slots for the snake's own index
    // to be valid.
    skin.skins.resize(SkinManager::snakeLayer + 1);
    const PopUp look = MakePopUp(stage.popUps, "AchievementPopUp", {840, 960}, "");
    Mission(look.card, skin);

    auto& popUp = system.Add<AchievementPopUp>();
    popUp.skinUser = skin;
    popUp.activator = ShowHideActivator(system, look.transition);
    system.Add<AchievementPopUpManager>().popUp = popUp;
    CloseButton(look.card, "AchievementPopUp.Close").Add<CloseAchievementPopUpButton>().popUp = popUp;
}

}  // namespace coilrun
