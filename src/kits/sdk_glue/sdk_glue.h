#pragma once

#include <string>

#include "kits/ui/menu_button.h"

namespace coilrun {

namespace UniTamrisk {
using coilrun::MenuButton;
}  // namespace UniTamrisk

/// Tells the SDK each time a video button comes into view.
class OnRewardedVideoButtonShown : public Component {
public:
    std::string m_rewardedType;

private:
    void OnEnable() override;
};

/// Hides an object until the SDK answers that privacy rules apply.
class DeactivateWhenGDPRNotApplicable : public Component {
public:
    Ref<SceneObject> gameObjectToDeactivate;

private:
    void Wake() override;
    void OnAnswer(bool applicable);
};

/// Opens the SDK's privacy settings.
class ShowGDPRSettingsButton : public UniTamrisk::MenuButton {
private:
    void OnClick() override;
};

/// Only logs its click: the SDK has no cohort menu to show.
class ShowCohortDebugMenu : public UniTamrisk::MenuButton {
private:
    void OnClick() override;
};

/// Hides an object from every player, since none is in a debug cohort.
class ActivateOnlyOnDebugCohort : public Component {
public:
    Ref<SceneObject> controlledObject;

private:
    void Wake() override { controlledObject->SetActive(false); }
};

/// Marks the place of a cross-promotion, of which the SDK has none.
class UniTamriskCrossPromoPanel : public Component {
public:
    bool Started() const { return started; }

private:
    void Start() override { started = true; }

    bool started = false;
};

/// Hands the application's identity to the other ad network's plugin.
class MobvistaManager : public Component {
private:
    void Wake() override;
};

}  // namespace coilrun
