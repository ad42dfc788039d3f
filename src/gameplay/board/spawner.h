#pragma once

#include "engine/core/event.h"
#include "engine/core/math.h"
#include "framework/game/game_behaviour.h"
#include "gameplay/board/geometry.h"

namespace coilrun {

class ASpawnerLogic;
class Block;
class Grid;
class SpawnItem;

/// Both included.
struct BlockValueBounds {
    int lower = 0;
    int upper = 0;

    bool operator==(const BlockValueBounds&) const = default;
};

/// Generates the board a line at a time, just above the view. Its logic decides what a line holds and places
/// it through the operations here, at column `x` of line `y`. Its object must stay at the centre of the view.
class Spawner : public GameBehaviour, public Singleton<Spawner> {
public:
    /// The factor that stands for the whole range of block values.
    static constexpr float fullRange = -1;

    Event<> OnCurrentLineIndexUpdate;

    Ref<ASpawnerLogic> logic;
    Ref<Grid> grid;
    /// Half the view's height on a screen of the reference shape.
    float referenceExtentY = 9.6f;
    float referenceRatioHeight = 16;
    float referenceRatioWidth = 9;
    int column = 5;
    Vec2 cellSize{board::cell};
    /// The world y of the bottom edge of line 0. Minus half a cell keeps the grid's line numbers the same.
    float startOffset = -board::cell / 2;

    /// The next line to create.
    int CurrentLineIndex() const { return currentLineIndex; }
    void SetCurrentLineIndex(int value) { currentLineIndex = value; }
    /// Whether the run is a level, and its last line.
    bool UseMaxLine() const { return useMaxLine; }
    int MaxLine() const { return maxLine; }
    /// False while an interstitial-ad block is on the board.
    bool IsInterBlockAvailable() const;

    float ExtentY() const;
    float Top() const;
    float Bottom() const;
    float NextLinePosition() const { return startOffset + cellSize.y * static_cast<float>(currentLineIndex); }
    float FinishLinePositionY() const { return FinishLineYAfter(maxLine); }
    Vec3 GetCellPosition(int x, int y) const;

    static int GetLengthOfShortestSnake();
    /// Block values up to that share of the shortest snake.
    static BlockValueBounds GetBlockValueBounds(float factor);
    static int GetBlockValue(float factor);
    static bool ShouldReplaceBlockWithFury(int value);

    /// A logic calls this for each line that it completes.
    void NotifyLineCreation();
    void ChangeLogic(ASpawnerLogic& newLogic);
    /// Destroys every block, and takes every bar and ball item away.
    static void ClearLevel();

    void SpawnBlock(int x, int y, int value);
    void SpawnFuryBlock(int x, int y, int value);
    void SpawnInterBlock(int x, int y, int value);
    void SpawnBigBlock(int x, int y, int value);
    void SpawnBonusBlock(int x, int y, int value);
    void SpawnBall(int x, int y, int value);
    /// On the right of column `x`, through the `length` lines above line `y`.
    void SpawnBar(int x, int y, int length);
    void SpawnAI(int x, int y);
    void SpawnFinishLine();

    // These draw the value. A block drawn below 1 leaves a hole.

    void SpawnBall(int x, int y);
    void SpawnBlock(int x, int y) { SpawnBlockWithFactor(x, y, fullRange); }
    void SpawnBlock(int x, int y, int lower, int upper);
    void SpawnBlockWithFactor(int x, int y, float factor);
    void SpawnBlockOrFuryBlock(int x, int y) { SpawnBlockOrFuryBlockWithFactor(x, y, fullRange); }
    void SpawnBlockOrFuryBlock(int x, int y, int lower, int upper);
    void SpawnBlockOrFuryBlockWithFactor(int x, int y, float factor);
    /// A fury block takes the place of a dear enough block when one is due.
    void SpawnBlockOrFuryBlock(int x, int y, int value);

private:
    void OnAwake() override { ClaimInstance(); }
    void OnLoadGame() override;
    void OnGameStart() override;
    void OnGameOver() override { keepGenerating = false; }
    void OnGameOverCancelled() override { keepGenerating = !finishLineSpawned; }
    void Update() override { GenerateLevel(); }

    void GenerateLevel();
    bool ShouldSpawnNextLine() const;
    float FinishLineYAfter(int lastLine) const;
    void Place(SpawnItem& item, int x, int y);
    void PlaceBlock(Block& block, int x, int y, int value);

    int currentLineIndex = 0;
    bool useMaxLine = false;
    int maxLine = 0;
    bool finishLineSpawned = false;
    bool keepGenerating = false;
    Ref<Block> lastInterBlock;
};

}  // namespace coilrun
