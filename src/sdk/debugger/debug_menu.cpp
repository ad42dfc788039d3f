/*
 * Owns the debug pages, sorts them once by order index, and on F1 suspends the game and lends them
 * to the SDK's screens, with Resume as the closing callback.
 */
#include "sdk/debugger/debug_menu.h"

#include <algorithm>

#include "engine/host/application.h"
#include "engine/input/input.h"
#include "sdk/mediation/mediation_selection_debugger.h"
#include "sdk/ozk/ozk_debugger_screen.h"
#include "sdk/sdk_screens.h"

namespace coilrun {

DebugMenu::DebugMenu() {
    pages.push_back(std::make_unique<OzkDebuggerScreen>());
    pages.push_back(std::make_unique<MediationSelectionDebugger>());
    std::ranges::sort(pages, {}, &Debugger::CustomDebugger::GetOrderIndex);
}

void DebugMenu::Update() {
    // The suspended check also keeps a second F1 from opening the menu over itself.
    if (!Input::Keyboard(Key::F1).wentDown || Application::IsSuspended()) return;
    // These are plain pointers; the pages stay owned by this component and must outlive the menu's
    // use of them.
    std::vector<Debugger::CustomDebugger*> listed;
    for (const auto& page : pages) listed.push_back(page.get());
    Application::Suspend();
    SdkScreens::Instance()->ShowDebugMenu(std::move(listed), &Application::Resume);
}

}  // namespace coilrun
