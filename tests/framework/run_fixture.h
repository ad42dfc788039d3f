#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/ui/canvas.h"
#include "engine/ui/ui_rect.h"
#include "framework/game/game.h"
#include "kits/activation/activator.h"
#include "support/sdk_test.h"

namespace coilrun {

/// A sleeping scene with a canvas and a game that restarts in place and loads at its first frame.
class RunFixture : public SdkTest {
protected:
    RunFixture() {
        game->restartMode = EGameRestartMode::ManagedRestart;
        Make<CallFirstLoadGame_OnStart>();
        canvas->Add<UIRect>();
        canvas->Add<Canvas>();
    }

    /// A square on the canvas, beside the ones made before it.
    SceneObject& Control() {
        SceneObject& control = canvas->AddChild("Control");
        control.Add<UIRect>().SetAnchoredPosition({0, 150 * control.SiblingIndex()});
        return control;
    }
    void TapOn(const Component& control) { Tap(control.Object().Require<UIRect>().ScreenBounds().Centre()); }

    static Activator& ActivatorOf(int groupCount) {
        auto& activator = Make<Activator>();
        activator.activationGroups.resize(groupCount);
        return activator;
    }

    template <class... Args>
    void Record(Event<Args...>& event, const char* name) {
        event.Subscribe(this, [this, name](Args... args) {
            heard.emplace_back(name);
            ((heard.back() += fmt::format(" {}", args)), ...);
        });
    }
    std::vector<std::string> TakeHeard() { return std::exchange(heard, {}); }

    Ref<Game> game = Make<Game>();
    Ref<SceneObject> canvas = Create("Canvas");
    std::vector<std::string> heard;
};

}  // namespace coilrun
