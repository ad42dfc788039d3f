/*
 * Handlers are subscribed before `OnAwake` runs, except that a toggle in a scene being edited gets
 * none.
 */
#include "kits/ui/menu_button.h"

#include "engine/scene/scene.h"

namespace coilrun {

void MenuButton::Wake() {
    Button().onClick.Subscribe(this, &MenuButton::OnClick);
    OnAwake();
}

void ToggleButton::Wake() {
    if (!Object().GetScene().Editing()) Button().onValueChange.Subscribe(this, &ToggleButton::OnValueChange);
    OnAwake();
}

}  // namespace coilrun
