#pragma once

namespace coilrun {

struct Board;
struct SceneSkins;
struct Stage;

/// The leveling mode: its manager, the finish line, the end of the level, its board skin, and its
/// displays in the menu and in the run.
void BuildLevels(const Stage& stage, const SceneSkins& skins, const Board& board);

}  // namespace coilrun
