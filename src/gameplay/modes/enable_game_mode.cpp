/*
 * Sets the current mode and notes its name in a skin. The note is skipped when the skin is null or
 * lacks the item, so a mode can be enabled without a skin.
 */
#include "gameplay/modes/enable_game_mode.h"

#include <string>

#include "framework/modes/game_mode_manager.h"
#include "kits/skin/looked_up_item.h"
#include "kits/skin/skin_items.h"

namespace coilrun {
namespace {

const LookedUpItem<SkinItem_String> gameMode("GameMode");

}  // namespace

void NameGameModeIn(Skin* skin, Symbol mode) {
    if (auto* item = skin ? gameMode.In(*skin) : nullptr) item->SetString(std::string(mode.Text()));
}

void EnableGameMode(Symbol mode, Skin* skin) {
    NameGameModeIn(skin, mode);
    GameModeManager::Instance()->SetGameMode(mode);
}

}  // namespace coilrun
