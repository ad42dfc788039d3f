#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/component.h"

namespace coilrun {

class InputButtonMapping;

/// One logical input, named after its object, and the physical inputs that feed it.
class InputButtonMappingList : public Component {
public:
    std::vector<Ref<InputButtonMapping>> inputButtonMappings;

    bool GetButtonDown() const;
    bool GetButton() const;
    /// The value farthest from zero.
    float GetAxisValue() const;
};

/// A set of logical inputs, named after its object. An unknown input is never pressed.
class InputMappingScheme : public Component {
public:
    std::vector<Ref<InputButtonMappingList>> inputButtonMappingLists;

    bool GetButtonDown(std::string_view name) const;
    bool GetButton(std::string_view name) const;
    float GetAxisValue(std::string_view name) const;
    /// Reads the lists' names again. Of two lists with one name, the first answers.
    void GetButtons();

private:
    void Wake() override { GetButtons(); }
    const InputButtonMappingList* FindList(std::string_view name) const;

    std::map<std::string, Ref<InputButtonMappingList>, std::less<>> inputButtonMappingListsByName;
};

}  // namespace coilrun
