#pragma once

#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/host/application.h"
#include "engine/scene/singleton.h"

namespace coilrun {

class InputMappingScheme;

/// Answers for logical inputs by name, over the schemes that are active. Without a manager nothing is
/// pressed.
class InputManager : public Component, public Singleton<InputManager> {
public:
    std::vector<Ref<InputMappingScheme>> inputMappingSchemes;

    /// The choice lasts the launch, so it may be made before there is a manager.
    static void ActivateScheme(const std::string& name, bool active);
    static bool GetButtonDown(std::string_view name);
    static bool GetButton(std::string_view name);
    /// The value farthest from zero.
    static float GetAxisValue(std::string_view name);

    void AddToActiveScheme(std::string_view name);
    void RemoveFromActiveScheme(std::string_view name);
    void SetActiveSchemes(const std::set<std::string>& names);
    /// Reads the schemes' names again. Of two schemes with one name, the first answers.
    void GetInputMappings();

private:
    void Wake() override;

    std::map<std::string, Ref<InputMappingScheme>, std::less<>> inputMappingSchemesByName;
    std::vector<Ref<InputMappingScheme>> currentInputMappingSchemes;
};

/// When it wakes, may activate the scheme that has its object's name.
class InputMappingSchemeSelector_Base : public Component {
private:
    void Wake() override;
    virtual bool ShouldSelect() const = 0;
};

class InputMappingSchemeSelector_Always : public InputMappingSchemeSelector_Base {
private:
    bool ShouldSelect() const override { return true; }
};

class InputMappingSchemeSelector_ByRuntimePlatform : public InputMappingSchemeSelector_Base {
public:
    bool invert = false;
    std::vector<Platform> runtimePlatforms;

private:
    bool ShouldSelect() const override;
};

/// Named switches for groups of inputs. Every layer is active until it is switched off.
class InputLayer {
public:
    static void Activate(const std::string& name, bool active);
    static bool IsActive(std::string_view name);
};

}  // namespace coilrun
