/*
 * Objects are fitted to the screen through anchors, given as shares of its size, or through a
 * scale.
 */
#include "kits/ui/ui_helpers.h"

#include <algorithm>

#include "engine/host/screen.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/ui_rect.h"

namespace coilrun {

Rect SafeAreaUIRectangle::SafeArea() {
    return Screen::SafeArea();
}

void SafeAreaUIRectangle::Start() {
    Object().Require<UIRect>().SetAnchors(SafeArea().Min() / Screen::Size(),
                                          SafeArea().Max() / Screen::Size());
}

void ScaleToMatchInferiorRatio::Fit() {
    const float reference = static_cast<float>(referenceWidth) / static_cast<float>(referenceHeight);
    // With 9:16 as reference, 1080 by 2400 gives 0.45 / 0.5625 = 0.8; wider screens stop at 1.
    const float scale = std::min(Screen::Size().x / Screen::Size().y / reference, 1.0f);
    Object().SetLocalScale({scale, scale, 1});
}

void CanvasRendererSlave::Wake() {
    slave = Object().Require<Graphic>();
}

}  // namespace coilrun
