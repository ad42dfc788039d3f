#pragma once

#include "framework/game/game_behaviour.h"

namespace coilrun {

class BallSnake;
class WorldText;

/// The name over a snake, as plain text. The player's shows only in play; a computer snake gets a new one
/// each time it is lent.
class Username : public GameBehaviour {
public:
    Ref<BallSnake> snake;
    Ref<WorldText> textComponent;

private:
    void OnAwake() override;
    void OnEnable() override;
    void OnLoadGame() override { HideIfPlayer(); }
    void OnGameStart() override { Object().SetActive(true); }
    void OnGameOver() override { HideIfPlayer(); }

    void HideIfPlayer();
    void OnContinue() { Object().SetActive(true); }
    void OnPlayerUsernameChange();
};

}  // namespace coilrun
