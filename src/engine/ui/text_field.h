#pragma once

#include <string>

#include "engine/ui/label.h"
#include "engine/ui/ui_control.h"

namespace coilrun {

/// One line of editable text. A click starts an edit; Return, Escape or a press elsewhere ends it.
class TextField : public UIControl {
public:
    /// All three carry the text.
    Event<const std::string&> onSelect;
    Event<const std::string&> onValueChange;
    Event<const std::string&> onEndEdit;

    Ref<Label> label;
    /// A child of the label that blinks at the end of the text during an edit. Optional.
    Ref<SceneObject> caret;
    /// How many characters can be typed.
    std::size_t characterLimit = 64;

    const std::string& Text() const { return text; }
    /// Raises `onValueChange` when the text changes.
    void SetText(std::string value);
    bool Editing() const { return editing; }

private:
    void Wake() override;
    void Update() override;
    void OnDisable() override;
    void OnClick() override;
    void TakeKeys();
    void SetEditing(bool value);

    std::string text;
    bool editing = false;
};

}  // namespace coilrun
