#pragma once

#include "engine/scene/singleton.h"

namespace coilrun {

/// The device's quality tier.
struct Quality {
    static bool LowEnd();
    static void SetLowEnd(bool value);
    static bool HighEnd() { return !LowEnd(); }
    static void SetHighEnd(bool value) { SetLowEnd(!value); }
};

/// Draws at a share of the screen's resolution.
class SetScreenResolution : public Component, public Singleton<SetScreenResolution> {
public:
    float percent = 0.75f;

    float Percent() const { return percent; }
    /// The screen's height now, as a share of its height before the change.
    float EffectiveScreenScaleDown() const;

private:
    void Wake() override;

    /// 0 until the resolution has been changed.
    float oldScreenHeight = 0;
};

class SetApplicationTargetFramerate : public Component {
public:
    int highEndTargetFramerate = 60;
    int lowEndTargetFramerate = 60;

private:
    void Wake() override;
};

class DestroyOnLowEnd : public Component {
    void Wake() override;
};

class DebugLogManager : public Component {
public:
    bool logEnabled = true;

private:
    void Wake() override { Log::SetEnabled(logEnabled); }
};

/// The back key sends the app to the background; it never closes it.
class ApplicationQuitOnBackButton : public Component {
    void Update() override;
};

}  // namespace coilrun
