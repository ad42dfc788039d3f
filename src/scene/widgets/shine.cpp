#include "scene/widgets/shine.h"

#include "scene/widgets/basics.h"

namespace coilrun {

ShineSweep& Shine(Widget parent, float height, float opacity) {
    // The mask is square, so it stops short of the round corners.
    const Widget window = Layer(parent, "Window").Stretched({.left = 14, .right = 14});
    window.Add<Mask>();
    const Widget shine = Art(window, Sprite("shine"), Vec2(height));
    shine.Get<Image>().color.a = opacity;
    return shine.Add<ShineSweep>();
}

}  // namespace coilrun
