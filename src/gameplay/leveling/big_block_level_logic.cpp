/*
 * Closes a level that has a last line with a big block among empty lines.
 */
#include "gameplay/leveling/big_block_level_logic.h"

#include "gameplay/board/spawner.h"
#include "gameplay/leveling/level_manager.h"

namespace coilrun {

void BigBlockLevelLogic::SetUp() {
    BaseSpawnerLogic::SetUp();
    hasFinalBlockSPanwed = false;
}

void BigBlockLevelLogic::CreateNextLine() {
    Spawner& spawner = GetSpawner();
    if (!spawner.UseMaxLine()) return BaseSpawnerLogic::CreateNextLine();

    const int line = CurrentLineIndex();
    const int bigBlockLine = spawner.MaxLine() - lineBeforeEnd;
    // With a last line of 40 and both margins at 2, usual lines end at 35, 36 and 37 are empty,
    // and the block stands on 38.
    if (!hasFinalBlockSPanwed && line == bigBlockLine) {
        spawner.SpawnBigBlock(Columns() / 2, line, LevelManager::Level());
        // This branch does not use CreateLine, so it reports its line itself.
        spawner.NotifyLineCreation();
        hasFinalBlockSPanwed = true;
    } else if (!hasFinalBlockSPanwed && line < bigBlockLine - securityLine) {
        BaseSpawnerLogic::CreateNextLine();
    } else {
        CreateLine(LineType::EMPTY);
    }
}

}  // namespace coilrun
