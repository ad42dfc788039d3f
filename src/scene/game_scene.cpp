#include "scene/game_scene.h"

#include "framework/game/game.h"
#include "scene/ab_variants.h"
#include "scene/analytics.h"
#include "scene/back_to_menu.h"
#include "scene/board/board.h"
#include "scene/board/versus.h"
#include "scene/challenges/challenges.h"
#include "scene/modes/distance.h"
#include "scene/modes/levels.h"
#include "scene/modes/mode_menu.h"
#include "scene/modes/modes.h"
#include "scene/modes/roulette.h"
#include "scene/races/races.h"
#include "scene/run.h"
#include "scene/screens/ad_break.h"
#include "scene/screens/boss_offer.h"
#include "scene/screens/connection_lost.h"
#include "scene/screens/game_over.h"
#include "scene/screens/hud.h"
#include "scene/screens/loot_box.h"
#include "scene/screens/menu.h"
#include "scene/screens/name_field.h"
#include "scene/screens/near_miss.h"
#include "scene/screens/no_video_notice.h"
#include "scene/screens/notices.h"
#include "scene/screens/options.h"
#include "scene/screens/rating.h"
#include "scene/screens/upgrades.h"
#include "scene/screens/wallet.h"
#include "scene/screens/win_streak.h"
#include "scene/sdk_screens/sdk_screens.h"
#include "scene/services.h"
#include "scene/shops/achievements.h"
#include "scene/shops/skin_offer.h"
#include "scene/shops/skin_shops.h"
#include "scene/skins/skins.h"
#include "scene/sounds.h"
#include "scene/stage.h"
#include "scene/unread_rules.h"

namespace coilrun {
namespace {

// Components wake, and so subscribe and register, in the order they are made here.
void BuildGameScene(Scene& scene) {
    const Stage stage(scene);
    BuildApplication(stage);
    BuildAudio(stage.systems);
    BuildRun(stage);
    const SceneSkins skins = BuildSkins(scene);
    BuildServices(stage);
    const Board board = BuildBoard(stage);
    BuildRoulette(stage);
    BuildModes(stage, skins, board);
    BuildVersus(stage, skins, board);

    BuildMenu(stage, board.player.snake);
    BuildModeMenu(stage);
    BuildNameField(stage);
    BuildOptions(stage);
    BuildWallet(stage);
    BuildAchievements(stage);
    const SkinShops shops = BuildSkinShops(stage, skins.library.List("snakes"));
    BuildSkinOffer(stage, shops.blocks);
    BuildHud(stage);
    BuildDistanceMeter(stage);
    BuildGameOver(stage);
    BuildOlderRace(stage);
    BuildNewerRace(stage, skins.library.Get("Race"));
    BuildNearMiss(stage);
    BuildWinStreak(stage);
    BuildLootBox(stage, shops.grid);
    BuildBossOffer(stage);
    BuildAdBreak(stage);
    BuildUpgrades(stage);
    BuildConnectionLost(stage);
    BuildNoVideoNotice(stage);
    BuildNotices(stage);

    BuildABVariants(stage, shops.blocks);
    BuildLocalTests(stage);
    BuildAnalytics(stage);
    BuildRating(stage);

    // After the upgrades: both give the snake its balls a frame after a load, and the carried ones must win.
    BuildLevels(stage, skins, board);
    // After all else that takes part in a run or hears of its end.
    BuildChallenges(stage);
    // It can take buttons out of the finished menu.
    BuildOpeningMode(stage);
    BuildBackToMenu(stage);
    // Last of all, so that everything has started before the first load.
    stage.System("First load").Add<CallFirstLoadGame_OnStart>();
    // Once every part that reads the rules is in the scene.
    ReportUnreadRules(scene, skins.library, skins.library.Get("NormalRules"));
}

}  // namespace

void LaunchGame(TamriskOptions sdkOptions) {
    TamriskSdk::Launch(BuildSdkScreens(Scene::Overlay()), std::move(sdkOptions));
    Scene::Main().Load(BuildGameScene);
}

}  // namespace coilrun
