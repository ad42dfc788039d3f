#pragma once

#include "gameplay/pieces/spawn_item.h"
#include "kits/pool/factory.h"

namespace coilrun {

/// A free cell at which computer snakes enter the board: one ahead of the player as the cell comes into view,
/// and one behind as it leaves. It is never in the grid.
class AISpawnPoint : public SpawnItem {
public:
    bool spawnTop = false;
    bool spawnBottom = false;

private:
    void OnEnable() override;
    void FixedStep() override;
    void OnDisable() override;

    void SpawnAI(bool bottom);

    bool topSpawned = false;
};

class AISpawnPointFactory : public Factory<AISpawnPointFactory, AISpawnPoint> {
public:
    AISpawnPoint& CreateAISpawnPoint() { return Create(); }
};

}  // namespace coilrun
