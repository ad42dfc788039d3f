#pragma once

#include "gameplay/pieces/spawn_item.h"
#include "kits/pool/factory.h"

namespace coilrun {

/// A free cell at which computer snakes enter the board.
class AISpawnPoint : public SpawnItem {
public:
    bool spawnTop = false;
    bool spawnBottom = false;
};

class AISpawnPointFactory : public Factory<AISpawnPointFactory, AISpawnPoint> {
public:
    AISpawnPoint& CreateAISpawnPoint() { return Create(); }
};

}  // namespace coilrun
