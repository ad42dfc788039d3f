/*
 * Keeps a block's label and colour in step with its number, and animates its button. A changed
 * value redraws at once, and enabling the block redraws it even if the value is the same, which is
 * when a colour skipped at launch gets filled in.
 */
#include "progression/shops/entry_block.h"

#include <utility>

#include "gameplay/pieces/block_color_manager.h"

namespace coilrun {

void EntryBlock::SetValue(int newValue) {
    if (std::exchange(value, newValue) != newValue) OnValueChange();
}

void EntryBlock::OnValueChange() {
    valueTextComponent->Format("{}", value);
    // At launch an entry may be enabled before the board's colours have woken.
    if (const BlockColorManager* scale = BlockColorManager::Instance()) {
        colorImage->color = scale->GetBlockColor(value, false);
    }
}

void EntryBlockButton::Wake() {
    animator = Object().Require<Animator>();
    PointerTarget& target = PointerTarget::On(Object());
    target.onDown.Subscribe(this, &EntryBlockButton::OnPointerDown);
    target.onClick.Subscribe(this, &EntryBlockButton::OnPointerClick);
}

void EntryBlockButton::OnPointerDown() {
    animator->SetEnabled(true);
    // A trigger still set from earlier could move the animator out of the state that is played
    // next.
    for (const char* trigger : {"Normal", "Highlighted", "Disabled", "Pressed"})
        animator->ResetTrigger(trigger);
    animator->Play("Pressed");
}

void EntryBlockButton::OnPointerClick(const PointerEvent& event) {
    if (OnHit(event)) animator->Play("Hit");
}

}  // namespace coilrun
