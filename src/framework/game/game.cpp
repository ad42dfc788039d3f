/*
 * Takes a play through its load, start, game over and load end, and tells the registered
 * participants of each step before raising the matching event. State follows from the started and
 * over flags, which are set before the announcement so that participants already see the new
 * phase. Participants may register or leave while an announcement runs; those changes are queued,
 * since changing the list would break the loop that walks it.
 */
#include "framework/game/game.h"

#include <algorithm>
#include <string>

#include "engine/core/time.h"
#include "engine/core/type_name.h"
#include "engine/scene/scene.h"

namespace coilrun {
namespace {

std::string TextOf(const IGameBehaviour& participant) {
    const auto* component = dynamic_cast<const Component*>(&participant);
    return component ? component->Describe() : TypeName(typeid(participant));
}

}  // namespace

// The started flag is tested first: after a load has ended gameOver may still be set, yet this is
// the cover.
EGameState Game::State() const {
    if (!gameStarted) return EGameState::Cover;
    return gameOver ? EGameState::GameOver : EGameState::Play;
}

void Game::LoadGame() {
    // The previous load ends before the reset below, so its listeners can still see the finished
    // play's time and game over.
    CallManualLoadGameEnd();
    playTime = 0;
    gameLoaded = true;
    if (firstGameLoadEnd) firstGameLoad = false;
    gameLoadedAtLeastOnce = true;
    gameOver = false;
    Announce(&IGameBehaviour::NotifyLoadGame, onLoadGame);
    firstGameLoadEnd = true;
    if (immediateStart) GameStart();
    onGameStateChange.Raise();
}

void Game::CallFirstLoadGame() {
    if (!gameLoadedAtLeastOnce) LoadGame();
}

void Game::CallManualLoadGameEnd() {
    if (gameLoaded) LoadGameEnd();
}

void Game::LoadGameEnd() {
    gameLoaded = false;
    gameStarted = false;
    Announce(&IGameBehaviour::NotifyLoadGameEnd, onLoadGameEnd);
}

void Game::GameStart() {
    if (gameStarted) return;
    gameStarted = true;
    Announce(&IGameBehaviour::NotifyGameStart, onGameStart);
    onGameStateChange.Raise();
}

void Game::GameOver() {
    if (gameOver) return;
    gameOver = true;
    // Every death gets its own pause, or a press at that moment would throw the continue away.
    timeSinceGameOver = 0;
    Announce(&IGameBehaviour::NotifyGameOver, onGameOver);
    onGameStateChange.Raise();
}

void Game::CancelGameOver() {
    if (!gameOver) return;
    gameOver = false;
    Announce(&IGameBehaviour::NotifyCancelGameOver, onGameOverCancelled);
    onGameStateChange.Raise();
}

void Game::Restart() {
    // Read before LoadGame, which clears the flag through LoadGameEnd.
    const bool wasStarted = gameStarted;
    if (restartMode == EGameRestartMode::ManagedRestart) {
        LoadGame();
    } else {
        Object().GetScene().RequestReload();
    }
    if (wasStarted) onRestartAfterGameWasStarted.Raise();
}

void Game::Register(IGameBehaviour& participant) {
    (loopingThroughGameBehaviours > 0 ? gamebehavioursToRegister : gameBehaviours).push_back(&participant);
}

void Game::Unregister(IGameBehaviour& participant) {
    if (loopingThroughGameBehaviours > 0) return gamebehavioursToUnregister.push_back(&participant);
    const auto place = std::ranges::find(gameBehaviours, &participant);
    if (place != gameBehaviours.end()) gameBehaviours.erase(place);
}

void Game::Update() {
    if (IsPlaying()) playTime += Time::Delta();
    if (gameOver) timeSinceGameOver += Time::Delta();
}

void Game::Announce(void (IGameBehaviour::*notify)(), Event<>& event) {
    ++loopingThroughGameBehaviours;
    for (IGameBehaviour* participant : gameBehaviours) (participant->*notify)();
    // Announcements can nest, as when a participant starts the game during a load, so the loops
    // are counted and only the outermost one applies the queues.
    if (--loopingThroughGameBehaviours == 0) ApplyQueuedRegistrations();
    event.Raise();
}

void Game::ApplyQueuedRegistrations() {
    // The count is 0 by now, so Register and Unregister change the list itself. Additions go
    // first, so a participant that joined and then left during one loop ends up removed.
    for (IGameBehaviour* participant : gamebehavioursToRegister) {
        Log::Warning("Add = {}", TextOf(*participant));
        Register(*participant);
    }
    gamebehavioursToRegister.clear();
    for (IGameBehaviour* participant : gamebehavioursToUnregister) {
        Log::Warning("Remove = {}", TextOf(*participant));
        Unregister(*participant);
    }
    gamebehavioursToUnregister.clear();
}

}  // namespace coilrun
