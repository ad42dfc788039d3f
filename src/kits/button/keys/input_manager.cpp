/*
 * Keeps the names of the chosen schemes in state that is separate from the manager, so a choice
 * can come before it. `ActivateScheme` records a change and forwards it if a manager exists;
 * `Wake` replays the recorded names into the manager. Queries then run over
 * `currentInputMappingSchemes`, which is filled through the name map.
 */
#include "kits/button/keys/input_manager.h"

#include "engine/core/launch_state.h"
#include "kits/button/keys/input_mapping_scheme.h"
#include "kits/button/keys/input_sources.h"

namespace coilrun {
namespace {

LaunchState<std::set<std::string>> activeSchemeNames;
// Stores the layers that are off, so a name that was never mentioned counts as active.
LaunchState<std::set<std::string, std::less<>>> inactiveLayerNames;

}  // namespace

void InputManager::ActivateScheme(const std::string& name, bool active) {
    if (active) {
        // `insert` tells whether the name is new, so a repeated activation does not disturb the
        // manager's list.
        if (activeSchemeNames->insert(name).second && Instance()) Instance()->AddToActiveScheme(name);
    } else if (activeSchemeNames->erase(name) > 0 && Instance()) {
        Instance()->RemoveFromActiveScheme(name);
    }
}

bool InputManager::GetButtonDown(std::string_view name) {
    return Instance() && inputSources::Any(Instance()->currentInputMappingSchemes,
                                           &InputMappingScheme::GetButtonDown, name);
}

bool InputManager::GetButton(std::string_view name) {
    return Instance() &&
           inputSources::Any(Instance()->currentInputMappingSchemes, &InputMappingScheme::GetButton, name);
}

float InputManager::GetAxisValue(std::string_view name) {
    return Instance() ? inputSources::StrongestAxis(Instance()->currentInputMappingSchemes, name) : 0;
}

void InputManager::AddToActiveScheme(std::string_view name) {
    // Removing first keeps a scheme from being listed twice when it is added again.
    RemoveFromActiveScheme(name);
    const auto found = inputMappingSchemesByName.find(name);
    if (found != inputMappingSchemesByName.end()) currentInputMappingSchemes.push_back(found->second);
}

void InputManager::RemoveFromActiveScheme(std::string_view name) {
    const auto found = inputMappingSchemesByName.find(name);
    if (found != inputMappingSchemesByName.end()) std::erase(currentInputMappingSchemes, found->second);
}

void InputManager::SetActiveSchemes(const std::set<std::string>& names) {
    currentInputMappingSchemes.clear();
    for (const std::string& name : names) AddToActiveScheme(name);
}

void InputManager::GetInputMappings() {
    inputMappingSchemesByName = inputSources::ByName(inputMappingSchemes);
}

void InputManager::Wake() {
    if (!ClaimInstance()) return;
    // The map must be filled before names are resolved, or each lookup would miss and no scheme
    // would become current.
    GetInputMappings();
    SetActiveSchemes(*activeSchemeNames);
}

void InputMappingSchemeSelector_Base::Wake() {
    if (ShouldSelect()) InputManager::ActivateScheme(Object().Name(), true);
}

bool InputMappingSchemeSelector_ByRuntimePlatform::ShouldSelect() const {
    const bool listed = std::ranges::count(runtimePlatforms, Application::RunningPlatform()) > 0;
    // With `invert` the list excludes: a listed platform gives true != true, which is false. An
    // empty list with `invert` selects on every platform.
    return listed != invert;
}

void InputLayer::Activate(const std::string& name, bool active) {
    if (active) {
        inactiveLayerNames->erase(name);
    } else {
        inactiveLayerNames->insert(name);
    }
}

bool InputLayer::IsActive(std::string_view name) {
    return !inactiveLayerNames->contains(name);
}

}  // namespace coilrun
