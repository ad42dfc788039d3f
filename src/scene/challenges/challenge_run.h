#pragma once

#include "scene/widgets/widget.h"

// What is on screen from the start of a challenge to its end.

namespace coilrun {

class Activator;
class Label;
struct Stage;

struct ChallengeCover {
    Widget root;
    Widget back;
};

/// What takes the menu's place until the challenge's run starts. Its heading repeats `title`.
ChallengeCover BuildChallengeCover(const Stage& stage, const Label& title);
/// The mission above the score, and the progress below it.
void BuildChallengeHud(const Stage& stage);
/// The answer's group 1 shows a success, and its group 2 a failure.
Activator& BuildChallengeResults(const Stage& stage);

}  // namespace coilrun
