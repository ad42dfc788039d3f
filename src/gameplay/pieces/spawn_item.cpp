/*
 * Returns an item to its pool once its top is below the view, and takes it off the grid then.
 */
#include "gameplay/pieces/spawn_item.h"

#include "gameplay/board/grid.h"
#include "gameplay/board/spawner.h"

namespace coilrun {

void SpawnItem::FixedStep() {
    const Spawner* spawner = Spawner::Instance();
    if (spawner && Top() < spawner->Bottom()) DestroyPoolInstance();
}

void SpawnItem::OnDestroy() {
    if (Game* game = Game::Instance()) game->Unregister(*this);
}

void SpawnItem::OnDestroy_Pool() {
    // Lets a caller such as Block_Collider notice that the item was returned during its own call.
    ++timesReturned;
    const Spawner* spawner = Spawner::Instance();
    if (spawner && spawner->grid) spawner->grid->Remove(*this);
}

}  // namespace coilrun
