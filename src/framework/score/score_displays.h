#pragma once

#include "engine/scene/scene_object.h"
#include "engine/ui/label.h"

namespace coilrun {

class ScoreCounter : public Component {
public:
    Ref<Label> textComponent;
    bool hideZeroScore = false;
    /// Keeps showing the score as it was when the counter was enabled.
    bool updateOnlyOnEnable = false;

    void Refresh();

private:
    void Wake() override;
    void OnEnable() override { Refresh(); }
};

/// Refreshes at start, when the score manager is sure to be awake, and whenever it is enabled after that.
class BestScoreDisplayBase : public Component {
protected:
    virtual void Refresh() = 0;

    void Start() override;

private:
    void OnEnable() override;

    bool started = false;
};

class BestScoreCounter : public BestScoreDisplayBase {
public:
    Ref<Label> textComponent;

private:
    void Start() override;
    void Refresh() override;
};

class ActivateOnlyWhenHaveABestScore : public BestScoreDisplayBase {
public:
    Ref<SceneObject> activationRoot;
    /// Shown in its stead. May be empty.
    Ref<SceneObject> placeholder;

private:
    void Refresh() override;
};

}  // namespace coilrun
