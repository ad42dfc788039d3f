/*
 * Routes the block cells of the shared rhythm, except those of an easy barrage, through one
 * SpawnBlock that picks a bonus, fury or plain block. The figures are read from the remote record
 * at each use, through BonusBlockManager's instance, which must exist by then.
 */
#pragma once

#include "gameplay/board/spawner_logic.h"
#include "kits/remote/records.h"

namespace coilrun {

/// The usual rhythm, in which the first block after every so many lines is a bonus block.
class BonusBlockSpawnerLogic : public BaseSpawnerLogic {
public:
    void SetUp() override;

    static bool AllowFuryBlock() { return Config().allowFuryBlocks; }
    static bool AllowBonusInFury() { return Config().allowBonusInFury; }
    static int SpawnLinePeriod() { return Config().spawnLinePeriod; }
    static int SpawnLineDelta() { return Config().spawnLineDelta; }
    static int SpawnStartDelay() { return Config().spawnLineStartDelay; }

    int LineBeforeBonusBlock() const { return lineBeforeBonusBlock; }
    // A bonus that falls due during a fury that holds it back is kept, and goes to the first block
    // after it.
    bool ShouldSpawnBonusBlock() const { return lineBeforeBonusBlock <= 0 && !HeldBackByFury(); }

private:
    void Start() override;
    void PlaceBarrageBlock(int column, float factor, bool easyBarrage) override;
    void PlaceLineBlock(int column, float factor) override { SpawnBlock(column, CurrentLineIndex(), factor); }

    static const TKRC_BonusBlock& Config();
    static bool HeldBackByFury();
    void OnSpawnerCurrentLineUpdate();
    void ResetLineCount();
    void SpawnBlock(int x, int y, float factor);
    void SpawnBonusBlock(int x, int y, int value);

    int lineBeforeBonusBlock = 0;
};

}  // namespace coilrun
