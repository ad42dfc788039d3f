#pragma once

#include <bitset>

#include "engine/scene/component.h"

namespace coilrun {

class Spawner;

/// Decides what each line of the board holds.
class ASpawnerLogic : public Component {
public:
    /// Prepares a run and creates its opening lines.
    virtual void SetUp() = 0;
    /// Creates exactly one line.
    virtual void CreateNextLine() = 0;

protected:
    static bool ShouldHappened(float probability);
};

/// A barrage fills its line, and always has a cell that the shortest snake can pass.
enum class LineType { EMPTY, BARRAGE, EASY_BARRAGE, BLOCKS, EASY_BLOCKS, BALLS };

/// Ranges include both ends, unless they say otherwise.
struct SpawnerLogicSettings {
    struct WarmUp {
        bool enabled = true;
        int lineBeforeBarrage = 5;
        int ballBeforeBarrage = 3;
        int lineAfterBarrage = 2;
    };

    WarmUp warmUp;
    bool forbidBarrageHole = false;
    int minLinesBetweenBlockLine = 1;
    int maxLinesBetweenBlockLine = 2;
    int minBlockLineBetweenBarrage = 2;
    int maxBlockLineBetweenBarrage = 4;
    int minBlockAmountInBlockLine = 1;
    int maxBlockAmountInBlockLine = 3;
    /// For blocks that are meant to be impossible; `SpawnerSettings` bounds the others.
    int maxBlockValue = 50;
    /// Shares of the shortest snake that bound a barrage's passable block and the blocks of an easy line.
    float minBarrageBlockValueFactor = 0.5f;
    float minBlockLineBlockValueFactor = 0.25f;
    float ballSpawnProbability = 0.1f;
    /// The upper bound is excluded.
    int minBallValue = 1;
    int maxBallValue = 5;
    float barSpawnProbability = 0.25f;
    bool disableBars = false;
    bool disableAIs = false;
};

/// The rhythm that every logic shares: an empty view and a warm-up, then a few ball lines between block
/// lines, and a few block lines between barrages.
class RhythmSpawnerLogic : public ASpawnerLogic {
public:
    /// One bit for each column.
    using ColumnSet = std::bitset<32>;

    void SetUp() override;
    void CreateNextLine() override;

protected:
    virtual SpawnerLogicSettings Tuning() const = 0;
    /// Besides the one after a barrage, the block line that comes this many before the next is easy.
    virtual int EasyLineBeforeBarrage() const { return 2; }
    /// Asked for barrages and block lines.
    virtual bool WantsBars(LineType /*type*/) const { return !Tuning().disableBars; }

    virtual void CreateOffsetLines();
    virtual void CreateWarmupLines();
    virtual void CreateLine(LineType type);
    virtual void CreateBarrage(bool easyBarrage);
    /// These two answer the columns that they left free.
    virtual ColumnSet CreateBlockLine(bool easyLine);
    virtual ColumnSet CreateBalls(ColumnSet freeSpots);
    virtual void CreateBars();
    virtual void CreateAIs(ColumnSet freeSpots);

    /// One cell of a barrage or a block line, bounded by that share of the shortest snake or
    /// `Spawner::fullRange`.
    virtual void PlaceBarrageBlock(int column, float factor, bool easyBarrage);
    virtual void PlaceLineBlock(int column, float factor);
    virtual void PlaceBall(int column);

    void SetLineAmountBeforeNextBlockLine();
    void SetBlockLineBeforeNextBarrage();
    /// Never two side by side.
    ColumnSet GetBlockLineColumnIndices() const;
    int BlockLineBeforeNextBarrage() const { return blockLineBeforeNextBarrage; }

    static Spawner& GetSpawner();
    static int Columns();
    static ColumnSet AllColumns();
    static int CurrentLineIndex();
    /// One of the columns, of which there must be some, at random.
    static int PickColumn(ColumnSet columns);

private:
    LineType NextLineType();

    int lineBeforeNextBlockLine = 0;
    int blockLineBeforeNextBarrage = 0;
    bool lastBlockLineIsBarrage = false;
};

/// The rhythm with a tuning of its own, for further logics to derive from.
class BaseSpawnerLogic : public RhythmSpawnerLogic {
public:
    SpawnerLogicSettings settings;

protected:
    SpawnerLogicSettings Tuning() const override { return settings; }
};

}  // namespace coilrun
