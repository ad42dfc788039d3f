#pragma once

#include "engine/animation/animator.h"
#include "engine/ui/label.h"
#include "engine/ui/pointer_target.h"

// The numbered blocks that stand for entries in the block shop and in the challenge list.

namespace coilrun {

class SkinSelector;

/// Shows a number in the colour that a block of that value has on the board.
class EntryBlock : public Component {
public:
    Ref<Label> valueTextComponent;
    Ref<Image> colorImage;
    Ref<SkinSelector> skinSelector;

    int Value() const { return value; }
    void SetValue(int newValue);

private:
    void OnEnable() override { OnValueChange(); }
    void OnValueChange();

    int value = 0;
};

/// Flinches under the finger. The animator on its object has the states "Pressed" and "Hit".
class EntryBlockButton : public Component {
private:
    /// Whether the tap went through; a refused one does not flinch the block.
    virtual bool OnHit(const PointerEvent& event) = 0;

    void Wake() override;
    void OnPointerDown();
    void OnPointerClick(const PointerEvent& event);

    Ref<Animator> animator;
};

}  // namespace coilrun
