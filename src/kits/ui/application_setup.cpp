/*
 * Components here apply device settings as they wake. The frame rate and the removal of objects
 * depend on the quality tier at that moment, so `SetLowEnd` has to run before them; a later call
 * does not redo their work.
 */
#include "kits/ui/application_setup.h"

#include "engine/core/launch_state.h"
#include "engine/host/host.h"
#include "engine/host/screen.h"
#include "engine/input/input.h"

namespace coilrun {
namespace {

LaunchState<bool> lowEndOverride;

}  // namespace

bool Quality::LowEnd() {
    return *lowEndOverride;
}

void Quality::SetLowEnd(bool value) {
    *lowEndOverride = value;
}

void SetScreenResolution::Wake() {
    if (!ClaimInstance()) return;
    // Read before the resolution changes, as it is the base of the later ratio: if 2000 becomes
    // 1500, `EffectiveScreenScaleDown` gives 0.75.
    oldScreenHeight = Screen::Size().y;
    const Vec2 size = Screen::Size() * percent;
    Screen::SetResolution(TruncateToInt(size.x), TruncateToInt(size.y));
}

float SetScreenResolution::EffectiveScreenScaleDown() const {
    return oldScreenHeight > 0 ? Screen::Size().y / oldScreenHeight : 1;
}

void SetApplicationTargetFramerate::Wake() {
    Host::Current().SetTargetFrameRate(Quality::LowEnd() ? lowEndTargetFramerate : highEndTargetFramerate);
}

void DestroyOnLowEnd::Wake() {
    if (Quality::LowEnd()) Object().Destroy();
}

void ApplicationQuitOnBackButton::Update() {
    if (!Input::Keyboard(Key::Escape).wentDown || Input::Typing()) return;
    Log::Info("ApplicationQuitOnBackButton : Quit");
    Host::Current().MoveToBackground();
}

}  // namespace coilrun
