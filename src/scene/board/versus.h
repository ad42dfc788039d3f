#pragma once

namespace coilrun {

struct Board;
struct SceneSkins;
struct Stage;

/// The versus mode on the board: its managers and their tuning, the rivals, and the tags over every snake.
void BuildVersus(const Stage& stage, const SceneSkins& skins, const Board& board);

}  // namespace coilrun
