#pragma once

#include <string>

#include "framework/game/game_behaviour.h"

namespace coilrun {

class AI;
class BallSnake;
class WorldText;

/// Ranks the few snakes on the board as if they were part of a much larger field: the lowest holds the worst
/// placement still in play, and each snake above it the next better one.
class PlacementManager : public GameBehaviour, public Singleton<PlacementManager> {
public:
    static constexpr int defaultPlacesCount = 100;

    int placesCount = defaultPlacesCount;

    /// Whether the field has a snake left to enter from above, or from below.
    bool CanSpawnBetter() const { return bestPlacement > 1; }
    bool CanSpawnWorst() const { return worstPlacement < placesCount; }

    /// In these two, `better` means at the top of the view.
    void NotifySpawnAI(bool better);
    void NotifyAICollect(bool better);
    void NotifyAIDeath(const AI& /*ai*/) { NotifyAICollect(false); }

    void UpdatePlacements();
    /// Whether `a` is behind `b`.
    static bool CompareSnakeByY(const BallSnake* a, const BallSnake* b);
    /// "1st", "12th", "22nd".
    static std::string GetPlacementDisplay(int placement);

private:
    void OnAwake() override { ClaimInstance(); }
    void OnLoadGame() override { worstPlacement = bestPlacement = placesCount; }
    /// The run's first frame is drawn before its first step.
    void OnGameStart() override { FixedStep(); }
    void FixedStep() override;

    int worstPlacement = 0;
    int bestPlacement = 0;
};

/// One snake's rank and its label. The player's rank also goes to the score manager.
class Placement : public Component {
public:
    Ref<BallSnake> snake;
    Ref<WorldText> textComponent;

    int Value() const { return value; }
    void SetValue(int newValue);

private:
    void OnValueChange();

    int value = 0;
};

}  // namespace coilrun
