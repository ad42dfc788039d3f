#pragma once

#include "engine/core/symbol.h"

namespace coilrun {

class Skin;

/// Writes the mode into the skin's "GameMode" item, if there is one.
void NameGameModeIn(Skin* skin, Symbol mode);
/// Makes it the current mode. The skin is told first, or the next change of skins would undo the choice.
void EnableGameMode(Symbol mode, Skin* skin);

}  // namespace coilrun
