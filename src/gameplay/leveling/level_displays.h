#pragma once

#include "framework/game/game_behaviour.h"

namespace coilrun {

class Activator;
class Label;

/// Shows group 1 from the end of a level until it is enabled again or the next run starts.
class LevelCompletedActivator : public GameBehaviour {
public:
    Ref<Activator> activator;

private:
    void OnAwake() override;
    void OnEnable() override;
    void OnGameStart() override;
};

/// Names the level as completed, each time it is enabled.
class LevelCompletedText : public Component {
public:
    Ref<Label> textComponent;

private:
    void OnEnable() override;
};

/// Shows the level, and the score that is carried into it.
class LevelIndicator : public Component {
public:
    Ref<Label> textComponent;

private:
    void Wake() override;
    void OnEnable() override { UpdateText(); }
    void UpdateText();
};

/// At each load, shows group 1 in the leveling mode and group 0 in the others.
class LevelingActivator : public GameBehaviour {
public:
    Ref<Activator> activator;

private:
    void OnLoadGame() override;
};

/// At each load, fits a text into its rectangle in the leveling mode, and lets it overflow in the others.
class Leveling_EnableTextBestFit : public GameBehaviour {
public:
    Ref<Label> textComponent;

private:
    void OnLoadGame() override;
};

}  // namespace coilrun
