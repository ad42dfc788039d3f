#pragma once

#include "scene/widgets/widget.h"

namespace coilrun {

class Skin;
class SkinUserBase;

/// The name of a challenge's goal among its skin's items.
inline constexpr const char* goalItem = "Goal";

/// Gives a user that is being built the game's layers, with nothing in them but these rules.
void WearRules(SkinUserBase& user, Skin& rules);

/// Gives the challenge's goal a line of text for each rule that the challenge's own entry sets.
void ExplainRules(Skin& challenge);

/// The mission of the challenge that the user wears, with its rules below; the game's own without a user.
Widget MissionText(Widget parent, SkinUserBase* user, float width);

}  // namespace coilrun
