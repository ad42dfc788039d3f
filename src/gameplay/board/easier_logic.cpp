/*
 * Deals the columns of a barrage into random easy, medium and impossible sets that never overlap,
 * then draws each block's value from the bounds of its set. Those bounds follow the shortest snake
 * on the board. Columns left over take the full range of the settings.
 */
#include "gameplay/board/easier_logic.h"

#include <algorithm>

#include "gameplay/board/spawner.h"

namespace coilrun {

int EasierLogic::BlockValueRange::Share(float factor, int snakeLength) const {
    // For the medium range, length 20 gives 10 to 15. Length 4 gives 2 and 3, both raised to 5,
    // and length 100 gives 50 and 75, both cut to 25.
    return std::clamp(TruncateToInt(factor * static_cast<float>(snakeLength)), minValue, maxValue);
}

bool EasierLogic::WantsBars(LineType type) const {
    const bool lastBeforeBarrage = type != LineType::BARRAGE && BlockLineBeforeNextBarrage() == 0;
    return BaseSpawnerLogic::WantsBars(type) && !(lastBeforeBarrage && NoBarsBeforeBarrage());
}

void EasierLogic::CreateBarrage(bool easyBarrage) {
    ColumnSet pool = AllColumns();
    // Each call shrinks the pool for the next. When the amounts exceed the columns, easy blocks
    // are served first and impossible ones go short.
    const ColumnSet easy = TakeColumns(pool, EasyBlockAmount());
    const ColumnSet medium = TakeColumns(pool, MediumBlockAmount());
    const ColumnSet impossible = TakeColumns(pool, ImpossibleBlockAmount());

    const int length = Spawner::GetLengthOfShortestSnake();
    const auto boundsOf = [&](int column) -> BlockValueBounds {
        // An easy barrage makes each column easy, whatever set it was dealt into.
        if (easyBarrage || easy[column])
            return {easyBlocksRange.GetMinValue(length), easyBlocksRange.GetMaxValue(length)};
        if (medium[column])
            return {mediumBlocksRange.GetMinValue(length), mediumBlocksRange.GetMaxValue(length)};
        // It stays impossible for a snake that is longer than the dearest block.
        if (impossible[column]) return {length + 1, std::max(length + 1, settings.maxBlockValue)};
        return Spawner::GetBlockValueBounds(Spawner::fullRange);
    };
    for (int column = 0; column < Columns(); ++column) {
        const BlockValueBounds bounds = boundsOf(column);
        GetSpawner().SpawnBlockOrFuryBlock(column, CurrentLineIndex(), bounds.lower, bounds.upper);
    }
}

EasierLogic::ColumnSet EasierLogic::TakeColumns(ColumnSet& pool, int amount) {
    ColumnSet taken;
    // An amount of zero or less takes nothing, and an exhausted pool ends the loop early.
    for (; amount > 0 && pool.any(); --amount) {
        taken.set(PickColumn(pool));
        pool &= ~taken;
    }
    return taken;
}

}  // namespace coilrun
