#pragma once

#include <string>
#include <utility>

#include "engine/render/camera.h"
#include "kits/button/button.h"
#include "kits/button/touch_button_controller.h"
#include "support/engine_test.h"

namespace coilrun {

/// A scene with a main camera and one button whose events are written down.
class ButtonFixture : public EngineTest {
protected:
    ButtonFixture() {
        camera.Object().SetPosition({0, 0, -10});
        button.onDown.Subscribe(this, [this] { Note("down"); });
        button.onUp.Subscribe(this, [this] { Note("up"); });
        button.onClick.Subscribe(this, [this] { Note("click"); });
        button.onHold.Subscribe(this, [this] { Note("hold"); });
        button.onToggle.Subscribe(this, [this](bool on) { Note(on ? "on" : "off"); });
    }

    static TouchButtonController& ControllerOf(Button& controlled) {
        auto& controller = Make<TouchButtonController>();
        controller.controlledButton = controlled;
        return controller;
    }

    void Note(std::string_view event) { events.append(events.empty() ? "" : " ").append(event); }
    /// What was noted since the last call.
    std::string Events() { return std::exchange(events, {}); }

    /// Runs one frame.
    void Send(InputEvent event) {
        host.Send(std::move(event));
        RunFrames();
    }

    Camera& camera = Make<Camera>();
    Button& button = Make<Button>();

private:
    std::string events;
};

}  // namespace coilrun
