#pragma once

#include <vector>

#include "engine/tween/tween.h"
#include "engine/ui/graphic.h"
#include "engine/ui/ui_rect.h"

namespace coilrun {

/// Shows the state of the control on its object. A slab's face sinks onto its lip while it is pressed, and
/// any other control shrinks a little. One that cannot be used is dimmed.
class PressLook : public Component {
private:
    void Wake() override;
    void Show();

    Ref<UIRect> face;
    float restingY = 0;
    Tween motion;
    bool pressed = false;
    bool dimmed = false;
};

/// Blends colours, and slides a knob, between the off and the on of the toggle on its object.
class ToggleLook : public Component {
public:
    struct Tinted {
        Ref<Graphic> graphic;
        Color off;
        Color on;
    };

    std::vector<Tinted> tints;
    Ref<SceneObject> knob;
    /// From the middle to either end.
    float knobTravel = 0;

private:
    void Wake() override;
    void OnEnable() override;
    float Wanted() const;
    void Blend(float value);

    float blend = 0;
    Tween motion;
};

}  // namespace coilrun
