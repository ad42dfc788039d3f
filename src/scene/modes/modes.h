#pragma once

namespace coilrun {

struct Board;
struct SceneSkins;
struct Stage;

/// The managers of the endless and color modes, the normal rules that follow the mode, and the line
/// logics that remote records can ask for. Call it before anything else that listens for a change of mode.
void BuildModes(const Stage& stage, const SceneSkins& skins, const Board& board);

}  // namespace coilrun
