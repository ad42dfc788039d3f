#pragma once

#include "engine/core/color.h"
#include "framework/game/game_behaviour.h"

namespace coilrun {

class Animator;
class Image;
class Label;

/// A bar from this level's number to the next, coloured like a block whose value grows with the progress.
class LevelProgressionBar : public Component {
public:
    int levelIndex = 1;
    /// From 0 to 1.
    float progressionPercent = 0.5f;
    Ref<Label> blockBeginValueText;
    Ref<Label> blockEndValueText;
    Ref<Image> blockBeginImage;
    Ref<Image> blockEndImage;
    Ref<Image> barFillImage;
    Ref<Image> barImage;
    Ref<SceneObject> barFillTransform;
    Color emptyColor;

private:
    void LateUpdate() override;
};

/// Fills the bar as the player climbs, and makes its far end flinch at the finish line.
class LevelProgressionBarController : public GameBehaviour {
public:
    Ref<LevelProgressionBar> levelProgressionBar;
    /// Has the state "Hit".
    Ref<Animator> blockEndAnimator;

    /// The head's height as a share of the finish line's, from 0 to 1.
    static float ProgressionTowardFinishLineInPercent();

private:
    void OnLoadGame() override;
    void Update() override;

    bool progressionInProgress = true;
};

}  // namespace coilrun
