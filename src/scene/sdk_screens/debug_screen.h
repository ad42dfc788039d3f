#pragma once

#include <vector>

#include "scene/widgets/transitions.h"
#include "sdk/debugger/custom_debugger.h"

namespace coilrun {

class UIToggle;

/// The SDK's debug menu: a tab for each page, over that page's widgets. Controls are named "Debug.<text>".
class DebugScreen final : public Component {
public:
    explicit DebugScreen(Widget layer);

    /// The pages are the same at every call.
    void Show(const std::vector<Debugger::CustomDebugger*>& pages, Callback<> callback);

private:
    void AddTabs(const std::vector<Debugger::CustomDebugger*>& pages);
    void ShowPage(Debugger::CustomDebugger& page);
    void Close();

    Ref<Transition> transition;
    Ref<SceneObject> content;
    Ref<SceneObject> list;
    Debugger::CustomDebugger* shownPage = nullptr;
    Callback<> onClosed;
};

}  // namespace coilrun
