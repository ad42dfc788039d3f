/*
 * Sets up the components that the whole application needs and those that drive a run, most of them
 * on system objects of the stage. The screens are tied to the run at the end: the game's state
 * picks the one that shows, and a press on the stage's screen acts through the same activator.
 */
#include "scene/run.h"

#include "engine/core/time.h"
#include "framework/continue/continue_manager.h"
#include "framework/game/game_screen_button.h"
#include "framework/menus/activator_controller_game_state.h"
#include "framework/modes/game_mode_manager.h"
#include "framework/shop/shop_manager.h"
#include "gameplay/versus/score_manager_coilrun.h"
#include "kits/haptics/haptic_feedback_manager.h"
#include "kits/localisation/language.h"
#include "kits/ui/application_setup.h"
#include "scene/stage.h"

namespace coilrun {

// The frame rate is the inverse of the fixed step, rounded to a whole number: a step of 0.02 s
// would give 50.
void BuildApplication(const Stage& stage) {
    SceneObject& application = stage.System("Application");
    application.Add<SetScreenResolution>().percent = 1;
    // The snake moves in fixed steps, so on a faster display some frames would show it standing still.
    application.Add<SetApplicationTargetFramerate>().highEndTargetFramerate =
        RoundToInt(1 / Time::fixedDelta);
    application.Add<DebugLogManager>();
    application.Add<ApplicationQuitOnBackButton>();
    stage.System("Haptics").Add<HapticFeedbackManager>().debug_logEnabled = false;
    stage.System("Language").Add<Language>();
}

void BuildRun(const Stage& stage) {
    stage.System("Game").Add<Game>().restartMode = EGameRestartMode::ManagedRestart;
    stage.System("Game mode").Add<GameModeManager>();
    stage.System("Score").Add<ScoreManager_Coilrun>();
    stage.System("Shops").Add<ShopManager>();

    SceneObject& continuing = stage.System("Continue");
    continuing.Add<ContinueManager_Ads>();
    continuing.Add<ContinueOpportunity_OnGameOver>();

    // Both this controller and the press below take `stage.screens`, so they must go on naming the
    // same activator.
    stage.screens.Object().Add<ActivatorController_GameState>().activator = stage.screens;
    auto& press = stage.screen.Add<GameScreenButton>();
    press.handleRestart = true;
    press.screenActivator = stage.screens;
}

}  // namespace coilrun
