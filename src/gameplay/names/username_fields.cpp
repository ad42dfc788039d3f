/*
 * Lets the player edit the stored name. The editor refreshes its text when enabled and when the
 * name changes. The plain field stores every change, while the rich one stores only at the end of
 * an edit and adds an icon tag to the name outside editing.
 */
#include "gameplay/names/username_fields.h"

#include <string_view>
#include <utility>

#include "engine/ui/text_field.h"
#include "gameplay/names/username_manager.h"

namespace coilrun {
namespace {

constexpr std::string_view spriteTag = " <sprite=0>";

void Store(const std::string& name) {
    UsernameManager::SetPlayerUsername(name);
}

}  // namespace

void PlayerUsernameEditor::OnEnable() {
    GameBehaviour::OnEnable();
    UsernameManager::onPlayerUsernameChange.Subscribe(this, &PlayerUsernameEditor::Refresh);
    Refresh();
}

void PlayerUsernameEditor::OnDisable() {
    UsernameManager::onPlayerUsernameChange.Unsubscribe(this);
}

void PlayerUsernameField::OnAwake() {
    inputField->label->style.richText = false;
    // The field is filled before Store is subscribed, so this first text is not written back as an
    // edit.
    Refresh();
    inputField->onValueChange.Subscribe(this, &Store);
    inputField->onEndEdit.Subscribe(this, &Store);
}

void PlayerUsernameField::Refresh() {
    inputField->SetText(UsernameManager::PlayerUsername());
}

std::string PlayerUsernameRichTextField::GetPlayerNameIcon(bool includeIcon) {
    return UsernameManager::PlayerUsername().append(includeIcon ? spriteTag : "");
}

std::string PlayerUsernameRichTextField::ClearSpriteTag(std::string text) {
    // The search resumes at the same index, since the erase has moved the rest of the text there.
    // "Ann <sprite=0>" becomes "Ann".
    for (auto at = text.find(spriteTag); at != std::string::npos; at = text.find(spriteTag, at))
        text.erase(at, spriteTag.size());
    return text;
}

void PlayerUsernameRichTextField::OnAwake() {
    richInputField->onSelect.Subscribe(this, &PlayerUsernameRichTextField::OnSelect);
    richInputField->onEndEdit.Subscribe(this, &Store);
}

void PlayerUsernameRichTextField::Refresh() {
    // The icon is markup, so a name that could be taken for markup goes without it.
    const bool withIcon = UsernameManager::PlayerUsername().find('<') == std::string::npos;
    // "Ann" is shown as "Ann <sprite=0>" with markup on; "<b>Ann" is shown just as it is, with
    // markup off.
    richInputField->label->style.richText = withIcon;
    richInputField->SetText(GetPlayerNameIcon(withIcon));
}

void PlayerUsernameRichTextField::OnSelect(const std::string& text) {
    // Strips the icon before editing, so the tag is not stored as part of the name. If markup was
    // already off, there is no icon and the text is left alone.
    if (std::exchange(richInputField->label->style.richText, false))
        richInputField->SetText(ClearSpriteTag(text));
}

}  // namespace coilrun
