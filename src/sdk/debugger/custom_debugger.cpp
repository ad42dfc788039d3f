/*
 * Builds debug pages as lists of widgets whose behaviour sits in stored functions. A page fills
 * its Screen in SetupScreen, Show brings the values up to date, and Press runs a widget's
 * function. Both refreshing and pressing end by raising onRefreshed, the cue to redraw.
 */
#include "sdk/debugger/custom_debugger.h"

namespace coilrun::Debugger {

void Screen::Label(std::string text) {
    widgets.push_back({.kind = Widget::Kind::Label, .text = std::move(text)});
}

void Screen::Label(std::string text, std::string value) {
    Label(std::move(text));
    widgets.back().value = std::move(value);
}

// The function is read once here for the first value, before it is moved into the widget.
void Screen::Label(std::string text, std::function<std::string()> refreshFunc) {
    Label(std::move(text), refreshFunc());
    widgets.back().refresh = [read = std::move(refreshFunc)](Widget& label) { label.value = read(); };
}

void Screen::Button(std::string label, std::function<void()> callback) {
    widgets.push_back({.kind = Widget::Kind::Button, .text = std::move(label)});
    widgets.back().press = [callback = std::move(callback)](Widget&) { callback(); };
}

void Screen::Toggle(std::string label, bool value, std::function<void(bool)> callback,
                    std::function<bool()> refreshFunc) {
    widgets.push_back({.kind = Widget::Kind::Toggle, .text = std::move(label), .on = value});
    // The toggle flips first, so the callback gets the new state: pressing one that is off passes
    // true. A refresh sets the state without calling back.
    widgets.back().press = [callback = std::move(callback)](Widget& toggle) {
        toggle.on = !toggle.on;
        callback(toggle.on);
    };
    if (refreshFunc)
        widgets.back().refresh = [read = std::move(refreshFunc)](Widget& toggle) { toggle.on = read(); };
}

void Screen::RefreshWidgets() {
    for (Widget& widget : widgets) {
        if (widget.refresh) widget.refresh(widget);
    }
    onRefreshed.Raise();
}

// An index past the end throws. The callback must not add or clear widgets, as the function being
// run is stored in one of them.
void Screen::Press(std::size_t index) {
    Widget& widget = widgets.at(index);
    if (widget.press) widget.press(widget);
    onRefreshed.Raise();
}

Screen& CustomDebugger::Show() {
    if (ReSetupScreenOnShown()) ownScreen.Clear();
    // A page is set up again if it has no widgets, whether it was just cleared or never filled.
    if (ownScreen.Widgets().empty()) SetupScreen(ownScreen);
    ownScreen.RefreshWidgets();
    return ownScreen;
}

}  // namespace coilrun::Debugger
