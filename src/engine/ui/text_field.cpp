/*
 * Polls the keyboard while an edit is open and passes the result to `SetText`, which stores,
 * relabels and raises only on a change. `SetEditing` opens and closes the edit for clicks, presses
 * elsewhere, keys and disabling. Both return early when nothing changes, so repeated calls raise
 * no events.
 */
#include "engine/ui/text_field.h"

#include "engine/core/time.h"
#include "engine/core/utf8.h"
#include "engine/input/input.h"
#include "engine/ui/pointers.h"

namespace coilrun {

void TextField::SetText(std::string value) {
    if (text == value) return;
    text = std::move(value);
    if (label) label->SetText(text);
    onValueChange.Raise(std::string(text));
}

void TextField::Wake() {
    UIControl::Wake();
    if (caret) caret->SetActive(false);
    Pointers::onAnyDown.Subscribe(this, [this](PointerTarget* target) {
        if (!target || &target->Object() != &Object()) SetEditing(false);
    });
}

void TextField::Update() {
    if (!editing) return;
    TakeKeys();
    if (caret && label) {
        caret->SetActive(std::fmod(Time::RealElapsed(), 1) < 0.6);
        caret->SetLocalPosition({label->EndOfText(), 0});
    }
    // Comes after `TakeKeys`, so characters typed in the same frame as Return still count.
    if (Input::Keyboard(Key::Return).wentDown || Input::Keyboard(Key::Escape).wentDown) SetEditing(false);
}

void TextField::OnDisable() {
    UIControl::OnDisable();
    SetEditing(false);
}

void TextField::OnClick() {
    SetEditing(true);
}

void TextField::TakeKeys() {
    // Edits a copy, so a frame with a backspace and three letters raises `onValueChange` once at
    // most.
    std::string edited = text;
    if (Input::Keyboard(Key::Backspace).wentDown) utf8::RemoveLast(edited);
    for (std::string_view typed = Input::TypedText();
         !typed.empty() && utf8::Length(edited) < characterLimit;) {
        // Control characters are taken from the input but dropped, so the loop still advances past
        // them.
        if (const char32_t character = utf8::TakeFirst(typed); character >= ' ')
            utf8::Append(edited, character);
    }
    SetText(std::move(edited));
}

void TextField::SetEditing(bool value) {
    if (std::exchange(editing, value) == value) return;
    Input::SetTextInput(editing);
    if (caret) caret->SetActive(false);
    onStateChange.Raise();
    // A copy, since a handler may well set the text.
    (editing ? onSelect : onEndEdit).Raise(std::string(text));
}

}  // namespace coilrun
