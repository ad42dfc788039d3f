/*
 * Counts lines down to the next bonus block and puts it in place of the first block placed once
 * the count reaches zero. Line updates lower the count, while placing a bonus block, triggering
 * one and applying its reward each start it again. The count pauses while the roulette shows, and
 * during a fury unless the record allows bonuses then.
 */
#include "gameplay/bonus/bonus_block_spawner_logic.h"

#include "engine/core/random.h"
#include "gameplay/board/spawner.h"
#include "gameplay/bonus/bonus_block_manager.h"
#include "gameplay/fury/fury_manager.h"

namespace coilrun {

void BonusBlockSpawnerLogic::Start() {
    BonusBlockManager::OnBonusApplied.Subscribe(this, &BonusBlockSpawnerLogic::ResetLineCount);
    BonusBlockManager::OnBonusBlockTriggered.Subscribe(this, &BonusBlockSpawnerLogic::ResetLineCount);
    GetSpawner().OnCurrentLineIndexUpdate.Subscribe(this,
                                                    &BonusBlockSpawnerLogic::OnSpawnerCurrentLineUpdate);
}

void BonusBlockSpawnerLogic::SetUp() {
    // Comes first, so the count set below replaces whatever the opening lines took off the old
    // one.
    BaseSpawnerLogic::SetUp();
    // The opening lines, whose only blocks are an easy barrage, do not count.
    lineBeforeBonusBlock = SaturatingAdd(SpawnLinePeriod(), SpawnStartDelay());
}

const TKRC_BonusBlock& BonusBlockSpawnerLogic::Config() {
    return BonusBlockManager::Instance()->remoteConfig.Value();
}

bool BonusBlockSpawnerLogic::HeldBackByFury() {
    return !AllowBonusInFury() && FuryManager::FuryInProgress();
}

void BonusBlockSpawnerLogic::OnSpawnerCurrentLineUpdate() {
    if (BonusBlockManager::IsShuffling() || HeldBackByFury()) return;
    // The count goes on below zero while no block takes the bonus, and saturates at the smallest
    // int.
    lineBeforeBonusBlock = SaturatingAdd(lineBeforeBonusBlock, -1);
}

void BonusBlockSpawnerLogic::ResetLineCount() {
    // The delta is excluded: a period of 20 and a delta of 5 give 20 to 24 lines.
    lineBeforeBonusBlock = SaturatingAdd(SpawnLinePeriod(), Random::Play().Range(0, SpawnLineDelta()));
}

void BonusBlockSpawnerLogic::PlaceBarrageBlock(int column, float factor, bool easyBarrage) {
    if (easyBarrage) {
        BaseSpawnerLogic::PlaceBarrageBlock(column, factor, easyBarrage);
    } else {
        SpawnBlock(column, CurrentLineIndex(), factor);
    }
}

void BonusBlockSpawnerLogic::SpawnBlock(int x, int y, float factor) {
    int value = Spawner::GetBlockValue(factor);
    // A hole is left before the bonus is considered, so it does not use up one that is due.
    if (value < 1) {
        if (!settings.forbidBarrageHole) return;
        value = 1;
    }
    if (ShouldSpawnBonusBlock()) {
        SpawnBonusBlock(x, y, value);
    } else if (AllowFuryBlock()) {
        GetSpawner().SpawnBlockOrFuryBlock(x, y, value);
    } else {
        GetSpawner().SpawnBlock(x, y, value);
    }
}

void BonusBlockSpawnerLogic::SpawnBonusBlock(int x, int y, int value) {
    GetSpawner().SpawnBonusBlock(x, y, value);
    // Restarted at once, so with a positive period the next cell of the same line gets no second
    // bonus block.
    ResetLineCount();
}

}  // namespace coilrun
