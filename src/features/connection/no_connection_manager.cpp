/*
 * Starts a countdown when a level starts or its middle is reached, then blocks the player if the
 * connection counts as missing. Wake listens only for the test's initialization, the end of a
 * level and each load; Initialize adds the listeners that can bring up the panel and reads whether
 * the test is active. The routines share hasInternetConnection, which CheckConnection writes and
 * its callers read once they have awaited it. The return button runs the same check again, and
 * either lifts the panel or pulses.
 */
#include "features/connection/no_connection_manager.h"

#include "engine/tween/transform_tweens.h"
#include "framework/game/game.h"
#include "gameplay/leveling/game_actions.h"
#include "kits/remote/cohorts.h"
#include "kits/ui/utility_extensions.h"

namespace coilrun {

void NoConnectionManager::SetConnectionUI(bool on) {
    isBlocking = on;
    UtilityExtensions::SetVisibility(*NoConnectionUIObjectCanvasGroup, on);
    // Hiding the panel hands movement back, so call this with false only when the panel had taken
    // it away.
    GameActions::ControlPlayerMovement.Raise(!on);
}

void NoConnectionManager::Wake() {
    ABTestActions::OnABTestInitialize.Subscribe(this, &NoConnectionManager::Initialize);
    // Stopping the routines here keeps a countdown from putting the panel over a completed level.
    GameActions::OnLevelCompletedBegin.Subscribe(this, &NoConnectionManager::StopAllRoutines);
    Game::onLoadGame.Subscribe(this, &NoConnectionManager::OnLoadGame);
}

void NoConnectionManager::OnDisable() {
    ABTestActions::OnPlayerReachesLevelMiddle.Unsubscribe(this);
    ABTestActions::OnABTestAction.Unsubscribe(this);
    GameActions::OnGameStarted.Unsubscribe(this);
}

void NoConnectionManager::Initialize(ABTests tests) {
    // Other tests are announced through the same event and are passed over. The first match ends
    // the subscription, so the listeners below are added once.
    if (tests != ActiveAbTest) return;
    ABTestActions::OnABTestInitialize.Unsubscribe(this);
    ABTestActions::OnPlayerReachesLevelMiddle.Subscribe(this, &NoConnectionManager::PlayerReachedMiddle);
    ABTestActions::OnABTestAction.Subscribe(this, &NoConnectionManager::OnReturnPressed);
    GameActions::OnGameStarted.Subscribe(this, &NoConnectionManager::OnGameStarted);
    // Taken before any pulse has run, so that it is the button's resting size.
    if (NoConnectionConfirmButton) originalScale = NoConnectionConfirmButton->Object().LocalScale();
    isActive = QXNoConnectionUICohort::GetConfig().TestActive;
}

void NoConnectionManager::PlayerReachedMiddle() {
    Log::Info("Player reached middle");
    if (isActive) StartRoutine(BlockUnlessConnected());
}

void NoConnectionManager::OnReturnPressed(ABTestActionTypes action) {
    if (isActive && action == ABTestActionTypes::PlayerConnectionLostReturn)
        StartRoutine(ReturnIfConnected());
}

void NoConnectionManager::OnLoadGame() {
    // The countdown goes first, so that it cannot bring the panel back in the new run. The panel
    // is then lifted only if it is up.
    StopAllRoutines();
    if (isBlocking) SetConnectionUI(false);
}

Routine NoConnectionManager::CheckConnection() {
    co_await NextFixedStep();
    hasInternetConnection = !QXNoConnectionUICohort::GetConfig().UsedDefault;
}

Routine NoConnectionManager::BlockUnlessConnected() {
    co_await Seconds(10);
    co_await CheckConnection();
    Log::Info("Player reached middle 2");
    if (hasInternetConnection) co_return;
    // A run that is over is left in peace, unless it is continued.
    while (!Game::Instance()->IsPlaying()) co_await NextFrame();
    ABTestActions::OnABTestAction.Raise(ABTestActionTypes::PlayerConnectionLostShow);
    SetConnectionUI(true);
    Log::Info("Player reached middle 3");
}

Routine NoConnectionManager::ReturnIfConnected() {
    co_await CheckConnection();
    if (hasInternetConnection) {
        SetConnectionUI(false);
    } else if (NoConnectionConfirmButton) {
        PulseButton();
    }
}

void NoConnectionManager::PulseButton() {
    // An even number of loops ends where it began.
    tween.Kill();
    // Each leg lasts 0.25 s, so the button grows to 1.2 times its size and returns twice within a
    // second. Starting from originalScale keeps repeated presses from adding up when they
    // interrupt a pulse.
    tween = TweenScale(NoConnectionConfirmButton->Object(), originalScale * 1.2f, 0.25f)
                .From(originalScale)
                .SetLoops(4, LoopKind::Yoyo);
}

}  // namespace coilrun
