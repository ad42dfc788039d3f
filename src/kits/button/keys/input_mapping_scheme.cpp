/*
 * Resolves a logical input by name and merges the physical mappings behind it. A scheme's query
 * goes through `FindList` to one `InputButtonMappingList`, which combines its mappings' answers.
 * Until `Wake` has filled the name map, each input reads as not pressed and each axis as 0.
 */
#include "kits/button/keys/input_mapping_scheme.h"

#include "kits/button/keys/input_button_mapping.h"
#include "kits/button/keys/input_sources.h"

namespace coilrun {

bool InputButtonMappingList::GetButtonDown() const {
    return inputSources::Any(inputButtonMappings, &InputButtonMapping::GetButtonDown);
}

bool InputButtonMappingList::GetButton() const {
    return inputSources::Any(inputButtonMappings, &InputButtonMapping::GetButton);
}

float InputButtonMappingList::GetAxisValue() const {
    // The sign survives: mappings at 0.5 and -0.8 give -0.8, not their sum.
    return inputSources::StrongestAxis(inputButtonMappings);
}

bool InputMappingScheme::GetButtonDown(std::string_view name) const {
    const InputButtonMappingList* list = FindList(name);
    return list && list->GetButtonDown();
}

bool InputMappingScheme::GetButton(std::string_view name) const {
    const InputButtonMappingList* list = FindList(name);
    return list && list->GetButton();
}

float InputMappingScheme::GetAxisValue(std::string_view name) const {
    const InputButtonMappingList* list = FindList(name);
    return list ? list->GetAxisValue() : 0;
}

void InputMappingScheme::GetButtons() {
    // The map is a snapshot, so a list added or renamed later is not found under its new name
    // until this runs again.
    inputButtonMappingListsByName = inputSources::ByName(inputButtonMappingLists);
}

const InputButtonMappingList* InputMappingScheme::FindList(std::string_view name) const {
    const auto found = inputButtonMappingListsByName.find(name);
    return found == inputButtonMappingListsByName.end() ? nullptr : found->second.Get();
}

}  // namespace coilrun
