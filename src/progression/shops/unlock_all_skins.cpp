/*
 * When the test starts, each spawned entry that has a block reference is unlocked without being
 * selected or charged any balls; the end of the test only logs, so the unlocks stay.
 */
#include "progression/shops/unlock_all_skins.h"

#include "engine/core/log.h"
#include "progression/shops/block_shop.h"

namespace coilrun {

void ABTest_UnlockAllSnakeSkins::OnTestStart() {
    Log::Info("ABTest_UnlockAllSnakeSkins : OnTestStart");
    for (const SkinSelector* selector : skinSelectorsSpawner->SkinSelectors()) {
        if (const auto* entry = selector->Object().Get<LockedBlock_Reference>())
            entry->lockedBlock->lockActivator->Unlock();
    }
}

void ABTest_UnlockAllSnakeSkins::OnTestEnd() {
    Log::Info("ABTest_UnlockAllSnakeSkins : OnTestEnd");
}

}  // namespace coilrun
