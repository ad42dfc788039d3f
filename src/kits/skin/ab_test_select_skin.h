#pragma once

#include "kits/abtest/ab_test_base.h"
#include "kits/skin/skin_user.h"

namespace coilrun {

/// Puts a skin in one layer while its test runs, and the skin seen at wake back afterwards.
class ABTest_SelectSkin : public ABTestBase {
public:
    Ref<SkinManager> skinManager;
    int skinIndex = 0;
    Ref<Skin> skin;

private:
    void Wake() override;
    void OnTestStart() override;
    void OnTestEnd() override;

    Ref<Skin> skinSave;
};

}  // namespace coilrun
