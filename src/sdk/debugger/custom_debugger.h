#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/event.h"

namespace coilrun::Debugger {

/// The widgets of one page of the debug menu, from the top down, for the SDK's screens to draw.
class Screen {
public:
    struct Widget {
        enum class Kind { Label, Button, Toggle };

        Kind kind{};
        std::string text;
        /// What a label shows beside its text; a label without one is a heading.
        std::optional<std::string> value;
        bool on = false;
        /// Presses a button or flips a toggle.
        std::function<void(Widget&)> press;
        std::function<void(Widget&)> refresh;
    };

    /// Raised when any widget's value may have changed.
    Event<> onRefreshed;

    void Label(std::string text);
    void Label(std::string text, std::string value);
    void Label(std::string text, std::function<std::string()> refreshFunc);
    void Button(std::string label, std::function<void()> callback);
    void Toggle(std::string label, bool value, std::function<void(bool)> callback,
                std::function<bool()> refreshFunc = {});
    /// Reads the refresh functions again.
    void RefreshWidgets();

    const std::vector<Widget>& Widgets() const { return widgets; }
    void Press(std::size_t index);
    void Clear() { widgets.clear(); }

private:
    std::vector<Widget> widgets;
};

/// The base of a page of the debug menu.
class CustomDebugger {
public:
    virtual ~CustomDebugger() = default;

    virtual bool ReSetupScreenOnShown() const { return false; }
    virtual std::string_view GetTitle() const = 0;
    /// Pages are listed from the lowest up.
    virtual int GetOrderIndex() const = 0;

    /// Sets the page up, the first time or every time, and brings its values up to date.
    Screen& Show();

protected:
    virtual void SetupScreen(Screen& screen) = 0;

private:
    Screen ownScreen;
};

}  // namespace coilrun::Debugger
