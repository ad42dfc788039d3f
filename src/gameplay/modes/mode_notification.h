#pragma once

#include <string_view>

#include "engine/core/symbol.h"
#include "engine/scene/component.h"

namespace coilrun {

class Activator;
class Animator;

/// The badge that points out a mode the player has not tried after a few games. Put it in the menu: it is
/// refreshed when it is enabled and when the mode changes.
class ModeNotification : public Component {
public:
    /// Its group 1 shows the badge.
    Ref<Activator> activator;
    /// May be empty. It is sent the trigger "stop" while there is nothing to point out.
    Ref<Animator> animator;
    int gamePlayedCountBeforeNotification = 2;

    int GamePlayedCount() const;
    void SetGamePlayedCount(int value);
    bool ModeHasBeenPlayed() const;
    void SetModeHasBeenPlayed(bool value);
    bool MustNotify() const;
    void UpdateState();

protected:
    /// The keys must be literals.
    ModeNotification(Symbol mode, std::string_view gamePlayedCountKey, std::string_view modePlayedKey)
        : mode(mode), gamePlayedCountKey(gamePlayedCountKey), modePlayedKey(modePlayedKey) {}

private:
    int OrderBand() const override { return 1; }
    void OnEnable() override { firstUpdateAfterEnable = true; }
    void Start() override;
    void LateUpdate() override;
    void OnGamePlayed();

    Symbol mode;
    std::string_view gamePlayedCountKey;
    std::string_view modePlayedKey;
    bool firstUpdateAfterEnable = false;
};

// Saved games hold these keys, which is why all of them say "VersusMode".

class ActivateEndlessModeNotification : public ModeNotification {
public:
    ActivateEndlessModeNotification();
};

class ActivateLevelingModeNotification : public ModeNotification {
public:
    ActivateLevelingModeNotification();
};

class ActivateVersusModeNotification : public ModeNotification {
public:
    ActivateVersusModeNotification();
};

}  // namespace coilrun
