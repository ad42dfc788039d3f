#include "engine/host/screen.h"

#include "engine/core/launch_state.h"
#include "engine/host/host.h"

namespace coilrun {
namespace {

struct Resolution {
    Vec2 scale{1};
};

LaunchState<Resolution> resolution;

/// Apart from `Screen::Size`, whose usual answer then needs no room kept for rounding.
[[gnu::noinline]] Vec2 Rescaled(Vec2 display) {
    return glm::round(display * resolution->scale);
}

}  // namespace

Vec2 Screen::Size() {
    const Vec2 display = Host::Current().GetDisplay().size;
    // The display's pixels are whole already; asked about a hundred times a frame, rounding them shows.
    return resolution->scale == Vec2(1) ? display : Rescaled(display);
}

Rect Screen::SafeArea() {
    const Rect area = Host::Current().GetDisplay().safeArea;
    return Rect::Between(area.Min() * resolution->scale, area.Max() * resolution->scale);
}

float Screen::DotsPerInch() {
    return Host::Current().GetDisplay().dotsPerInch * resolution->scale.x;
}

void Screen::SetResolution(int width, int height) {
    const Vec2 display = Host::Current().GetDisplay().size;
    if (width > 0 && height > 0 && display.x > 0 && display.y > 0)
        resolution->scale = Vec2(width, height) / display;
}

Vec2 Screen::ResolutionScale() {
    return resolution->scale;
}

}  // namespace coilrun
