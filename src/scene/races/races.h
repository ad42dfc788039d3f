#pragma once

namespace coilrun {

class Skin;
struct Stage;

/// The race for stars in the levels, from 21:00 to 21:00: its menu button, its board, the stars in a run and
/// the offer at a level's end.
void BuildOlderRace(const Stage& stage);

/// The race of one endless run a day, on a board in `raceSkin`: its menu button and its panel.
void BuildNewerRace(const Stage& stage, Skin& raceSkin);

}  // namespace coilrun
