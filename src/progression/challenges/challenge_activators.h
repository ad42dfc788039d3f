#pragma once

#include <string_view>

#include "engine/scene/component.h"

namespace coilrun {

class Activator;
class SkinSelectorsSpawner;
class UIButton;

/// The badge that invites to the challenges after a few games. It is brought up to date when enabled.
class ActivateChallengesNotification : public Component {
public:
    static constexpr std::string_view gamePlayedCount_keySave =
        "ActivateChallengesNotification_GamePlayedCount";

    /// Group 1 shows the badge.
    Ref<Activator> activator;
    Ref<UIButton> openChallengeMenuButton;
    Ref<SkinSelectorsSpawner> challengesSkinSelectorSpawner;
    int gamePlayedCountBeforeNotification = 2;

    static int GamePlayedCount();
    static void SetGamePlayedCount(int value);
    bool MustNotify() const;
    bool AllChallengesCompleted() const;

private:
    int OrderBand() const override { return 1; }
    void Wake() override;
    void OnEnable() override { firstUpdateAfterEnable = true; }
    void LateUpdate() override;

    bool firstUpdateAfterEnable = false;
    /// In this launch.
    bool shopHasNeverBeenOpened = true;
};

/// Selects group 1 when a challenge is won, 2 when it is failed, and 0 whenever it is enabled.
class ChallengeSuccessActivator : public Component {
public:
    Ref<Activator> activator;

private:
    void Wake() override;
    void OnEnable() override;
};

/// At its start and whenever it is enabled after that, selects group 1 in a custom challenge and 0 outside.
class CustomChallengeInProgressActivator : public Component {
public:
    Ref<Activator> activator;

private:
    void OnEnable() override;
    void Start() override;

    bool started = false;
};

}  // namespace coilrun
