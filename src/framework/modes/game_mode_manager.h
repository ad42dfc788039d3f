#pragma once

#include "engine/core/event.h"
#include "engine/core/symbol.h"
#include "engine/scene/singleton.h"

namespace coilrun {

/// Holds the name of the mode being played. The modes' rules belong to whoever listens.
class GameModeManager : public Component, public Singleton<GameModeManager> {
public:
    static inline Event<> onGameModeChange;

    Symbol defaultGameMode = "Classic";

    /// Whether there is a manager and that is its mode.
    static bool IsCurrent(Symbol mode) { return Instance() && Instance()->gameMode == mode; }

    Symbol GameMode() const { return gameMode; }
    void SetGameMode(Symbol value);
    bool IsDefaultGameMode() const { return gameMode == defaultGameMode; }
    /// Raises the change although the mode is the same.
    void RefreshGameMode() { onGameModeChange.Raise(); }

private:
    void Wake() override;

    Symbol gameMode;
};

}  // namespace coilrun
