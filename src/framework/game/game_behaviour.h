#pragma once

#include "framework/game/game.h"

namespace coilrun {

/// The base of a run's participants. It turns the run's steps into hooks, and plays a participant that comes
/// late the load and the start it missed.
class GameBehaviour : public Component, public IGameBehaviour {
public:
    GameBehaviour() = default;
    /// A copy has seen nothing of the run.
    GameBehaviour(const GameBehaviour& original) : Component(original), IGameBehaviour(original) {}

    /// True until the first `OnLoadGame` has returned.
    bool FirstLevelStart() const { return !haveBehaviourKnownAGameLoadAtLeastOnce; }
    bool HaveLevelStartAtLeastOnce() const { return haveBehaviourKnownAGameLoadAtLeastOnce; }
    bool Awaken() const { return awaken; }
    bool Started() const { return started; }

    void NotifyLoadGame() override;
    void NotifyLoadGameEnd() override;
    void NotifyGameStart() override;
    void NotifyGameOver() override;
    void NotifyCancelGameOver() override;

protected:
    static Game& GetGame();

    virtual void OnLoadGame() {}
    virtual void OnLoadGameEnd() {}
    virtual void OnGameStart() {}
    virtual void OnGameOver() {}
    virtual void OnGameOverCancelled() {}
    virtual void OnAwake() {}
    virtual void OnStart() {}
    /// The partners of `OnAwake` and `OnStart`, run when the participant is destroyed.
    virtual void OnAwakeEnd() {}
    virtual void OnStartEnd() {}

    /// An override must call this: it plays a load that came while the participant was off.
    void OnEnable() override;

private:
    void Wake() final;
    void Start() final;
    void OnDestroy() final;

    void Load();
    void CatchUpWithLoad();

    bool awaken = false;
    bool started = false;
    bool levelLoadedWhenInactive = false;
    bool gameStartedBeforeLoad = false;
    bool haveBehaviourKnownAGameLoadAtLeastOnce = false;
    bool gameLoaded = false;
    bool gameStarted = false;
};

}  // namespace coilrun
