/*
 * Turns the run's notifications into hooks and lets a participant that arrives late, or switched
 * off, catch up. Waking registers it with Game and then replays a load already made; enabling
 * replays one that was put off. The flags keep the order: OnAwake finishes before OnLoadGame, and
 * OnGameStart waits until the load has been played.
 */
#include "framework/game/game_behaviour.h"

#include "engine/core/check.h"
#include "engine/scene/scene.h"

namespace coilrun {

Game& GameBehaviour::GetGame() {
    Check(Game::Instance() != nullptr, "a run participant needs a Game in its scene");
    return *Game::Instance();
}

void GameBehaviour::Wake() {
    if (!Object().GetScene().Editing()) GetGame().Register(*this);
    OnAwake();
    awaken = true;
    CatchUpWithLoad();
}

void GameBehaviour::OnEnable() {
    if (levelLoadedWhenInactive) CatchUpWithLoad();
}

void GameBehaviour::Start() {
    OnStart();
    started = true;
    // The qualified call goes straight to this class's version. It does nothing when the start has
    // already been noted, so OnGameStart does not run twice.
    if (Game::Instance() && GetGame().IsGameStarted()) GameBehaviour::NotifyGameStart();
}

void GameBehaviour::OnDestroy() {
    if (started) OnStartEnd();
    started = false;
    if (Game::Instance()) GetGame().Unregister(*this);
    OnAwakeEnd();
    awaken = false;
}

void GameBehaviour::NotifyLoadGame() {
    gameStarted = false;
    Load();
}

void GameBehaviour::NotifyLoadGameEnd() {
    // A start that was missed belongs to the run that ends here, loaded or not.
    gameStartedBeforeLoad = false;
    if (!awaken || !gameLoaded) return;
    gameLoaded = false;
    OnLoadGameEnd();
}

void GameBehaviour::NotifyGameStart() {
    if (!awaken || gameStarted) return;
    gameStarted = true;
    if (gameLoaded) {
        OnGameStart();
    } else {
        // Remembers the start so that Load can play it right after OnLoadGame.
        gameStartedBeforeLoad = true;
    }
}

void GameBehaviour::NotifyGameOver() {
    gameStarted = false;
    OnGameOver();
}

void GameBehaviour::NotifyCancelGameOver() {
    gameStarted = true;
    OnGameOverCancelled();
}

void GameBehaviour::CatchUpWithLoad() {
    if (Game::Instance() && GetGame().IsGameLoadedAtLeastOnce()) Load();
}

void GameBehaviour::Load() {
    if (!awaken || gameLoaded) return;
    const bool on = Enabled() && Object().ActiveInHierarchy();
    // Being off puts off only the first load. A participant that has loaded once loads again even
    // while off.
    levelLoadedWhenInactive = !on && !haveBehaviourKnownAGameLoadAtLeastOnce;
    if (levelLoadedWhenInactive) return;

    gameLoaded = true;
    OnLoadGame();
    haveBehaviourKnownAGameLoadAtLeastOnce = true;
    if (gameStartedBeforeLoad) {
        gameStarted = true;
        OnGameStart();
    }
}

}  // namespace coilrun
