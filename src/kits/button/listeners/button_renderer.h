#pragma once

#include "kits/button/button.h"

namespace coilrun {

/// While enabled, switches a look as a button goes down and up.
class ButtonRenderer : public Component {
public:
    Ref<Button> button;
    /// A press shorter than this many seconds is not shown.
    float downDelay = 0;

    /// For a renderer that was given its button after it was enabled.
    void AfterRuntimeCreation() { Initialize(); }

protected:
    virtual void SetUp() = 0;
    virtual void SetDown() = 0;

private:
    void OnEnable() override { Initialize(); }
    void Update() override;
    void OnDisable() override { StopFollowing(); }

    void Initialize();
    void StopFollowing();
    void OnDown();
    void OnUp();

    Ref<Button> followed;
    bool waitForDown = false;
    float waitTimeRemainingBeforeDown = 0;
};

}  // namespace coilrun
