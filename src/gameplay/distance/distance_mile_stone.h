#pragma once

#include "framework/game/game_behaviour.h"

namespace coilrun {

class Collider;
class WorldText;

/// A marker across the board. Crossing it speeds the player's snake up, and may bring an ad break.
class DistanceMileStone : public GameBehaviour {
public:
    Ref<WorldText> text;
    /// All that is seen of it.
    Ref<SceneObject> UI;
    Ref<Collider> trigger;

    /// Shows the marker, labelled with that distance, and arms it.
    void SetUp(float distance);
    void Show(bool on) { UI->SetActive(on); }

private:
    void OnAwake() override;
    void OnGameStart() override { PutAway(); }
    void OnGameOver() override { Show(false); }
    void OnGameOverCancelled() override;

    void PutAway();
    void OnTriggerEnter(Collider& other);
};

}  // namespace coilrun
