/*
 * Swaps one layer's skin for the length of a test. What goes back at the end is the skin read at
 * wake, not the one worn just before the test started.
 */
#include "kits/skin/ab_test_select_skin.h"

namespace coilrun {

void ABTest_SelectSkin::Wake() {
    skinSave = skinManager->GetSkin(skinIndex);
}

void ABTest_SelectSkin::OnTestStart() {
    Log::Info("ABTest_SelectSkin : OnTestStart : {} | skinIndex = {}", skin->Object().Name(), skinIndex);
    skinManager->SetSkin(skinIndex, skin);
}

void ABTest_SelectSkin::OnTestEnd() {
    Log::Info("ABTest_SelectSkin : OnTestEnd : {}", skin->Object().Name());
    skinManager->SetSkin(skinIndex, skinSave);
}

}  // namespace coilrun
