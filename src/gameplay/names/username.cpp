/*
 * Writes the name over a snake: the stored one for the player, a random one for the others at each
 * enabling.
 */
#include "gameplay/names/username.h"

#include "engine/text/world_text.h"
#include "framework/continue/continue_manager.h"
#include "gameplay/names/username_manager.h"
#include "gameplay/snake/ball_snake.h"

namespace coilrun {

void Username::OnAwake() {
    // Markup is off, so a name containing tags appears as typed.
    textComponent->style.richText = false;
    if (snake->player)
        UsernameManager::onPlayerUsernameChange.Subscribe(this, &Username::OnPlayerUsernameChange);
    // Subscribed here and not in OnEnable, because the player's label is inactive when a continue
    // has to show it again.
    ContinueManager::onContinue.Subscribe(this, &Username::OnContinue);
}

void Username::OnEnable() {
    GameBehaviour::OnEnable();
    if (snake->player) return OnPlayerUsernameChange();
    textComponent->SetText(UsernameManager::Instance()->RandomBotUsername());
}

void Username::HideIfPlayer() {
    if (snake->player) Object().SetActive(false);
}

void Username::OnPlayerUsernameChange() {
    textComponent->SetText(UsernameManager::PlayerUsername());
}

}  // namespace coilrun
