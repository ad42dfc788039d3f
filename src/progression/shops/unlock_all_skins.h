#pragma once

#include "kits/abtest/ab_test_base.h"

namespace coilrun {

class SkinSelectorsSpawner;

/// Gives its cohort every skin of the block shop, for good.
class ABTest_UnlockAllSnakeSkins : public ABTestBase {
public:
    Ref<SkinSelectorsSpawner> skinSelectorsSpawner;

private:
    void OnTestStart() override;
    void OnTestEnd() override;
};

/// Marks the shop that a debug panel would unlock.
class Debug_UnlockAllSnakeSkins : public Component {
public:
    Ref<SkinSelectorsSpawner> skinSelectorsSpawner;
};

}  // namespace coilrun
