#pragma once

#include <vector>

#include "engine/core/event.h"
#include "engine/scene/singleton.h"

namespace coilrun {

enum class EGameState { Cover, Play, GameOver };

enum class EGameRestartMode {
    /// Builds the whole scene again.
    HardSceneReload,
    /// Loads the run again inside the same scene.
    ManagedRestart,
};

/// A participant in the run. It must unregister from `Game` by the time it is destroyed.
class IGameBehaviour {
public:
    virtual void NotifyLoadGame() = 0;
    virtual void NotifyLoadGameEnd() = 0;
    virtual void NotifyGameStart() = 0;
    virtual void NotifyGameOver() = 0;
    virtual void NotifyCancelGameOver() = 0;

protected:
    ~IGameBehaviour() = default;
};

/// The run's state machine. Each step is told to the participants in registration order and then raised as
/// an event. A step asked for in the wrong state does nothing.
class Game : public Component, public Singleton<Game> {
public:
    static inline Event<> onLoadGame;
    static inline Event<> onLoadGameEnd;
    static inline Event<> onGameStart;
    static inline Event<> onGameOver;
    static inline Event<> onGameOverCancelled;
    static inline Event<> onRestartAfterGameWasStarted;
    static inline Event<> onGameStateChange;

    /// Starts the run at the end of every load.
    bool immediateStart = false;
    float delayBeforeCanRestart = 0.5f;
    EGameRestartMode restartMode = EGameRestartMode::HardSceneReload;

    /// True until the second load begins.
    bool IsFirstGameLoad() const { return firstGameLoad; }
    bool IsGameLoadedAtLeastOnce() const { return gameLoadedAtLeastOnce; }
    bool IsGameStarted() const { return gameStarted; }
    bool IsGameOver() const { return gameOver; }
    bool IsPlaying() const { return gameStarted && !gameOver; }
    bool CanRestart() const { return gameOver && timeSinceGameOver >= delayBeforeCanRestart; }
    EGameState State() const;
    /// Scaled seconds played in this run.
    float PlayTime() const { return playTime; }

    /// Ends the load in force, if any, and loads a fresh run.
    void LoadGame();
    /// Loads unless this scene has loaded before.
    void CallFirstLoadGame();
    /// Ends the load in force without beginning another.
    void CallManualLoadGameEnd();
    void GameStart();
    void GameOver();
    void CancelGameOver();
    void Restart();

    /// While participants are being notified, both take effect only after the outermost notification.
    void Register(IGameBehaviour& participant);
    void Unregister(IGameBehaviour& participant);

private:
    /// Participants register as they wake, so this wakes before them.
    int OrderBand() const override { return -1000; }
    void Wake() override { ClaimInstance(OnDuplicate::StaySilent); }
    void Update() override;

    void LoadGameEnd();
    void Announce(void (IGameBehaviour::*notify)(), Event<>& event);
    void ApplyQueuedRegistrations();

    std::vector<IGameBehaviour*> gameBehaviours;
    int loopingThroughGameBehaviours = 0;
    std::vector<IGameBehaviour*> gamebehavioursToUnregister;
    std::vector<IGameBehaviour*> gamebehavioursToRegister;
    bool firstGameLoadEnd = false;
    bool firstGameLoad = true;
    bool gameLoaded = false;
    bool gameLoadedAtLeastOnce = false;
    bool gameStarted = false;
    bool gameOver = false;
    float playTime = 0;
    float timeSinceGameOver = 0;
};

/// Makes the scene's first load, once everything has woken.
class CallFirstLoadGame_OnStart : public Component {
    void Start() override { Game::Instance()->CallFirstLoadGame(); }
};

}  // namespace coilrun
