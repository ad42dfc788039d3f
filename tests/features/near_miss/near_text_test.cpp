#include "features/near_miss/near_text.h"

#include "engine/ui/ui_rect.h"
#include "features/near_miss/near_caster.h"
#include "kits/haptics/haptic_feedback_manager.h"
#include "support/sdk_test.h"

namespace coilrun {
namespace {

using NearTextTest = SdkTest;

TEST_F(NearTextTest, TheCohortSwitchesTheTextAndThePulse) {
    struct Case {
        const char* cohort;
        bool seen;
        bool felt;
    };
    for (const Case& test : {Case{R"("UseText": true, "UseHaptic": true)", false, false},
                             Case{R"("IsActive": true, "UseText": true)", true, false},
                             Case{R"("IsActive": true, "UseHaptic": true)", false, true}}) {
        SCOPED_TRACE(test.cohort);
        Relaunch();
        host.haptics.clear();
        InitializeSdk(fmt::format(R"({{"QXNearCohort": {{{}}}}})", test.cohort));
        Make<HapticFeedbackManager>();
        auto& text = Make<NearText>();
        text.Object().Add<UIRect>();
        text.Canvas = Make<CanvasGroup>();
        RunFrames();

        NearCaster::OnNear.Raise({1, 2, 0});
        RunFor(0.25f);
        EXPECT_EQ(text.Canvas->alpha, test.seen ? 1 : 0);
        EXPECT_EQ(host.haptics, test.felt ? std::vector{1} : std::vector<int>{});
        RunFor(0.3f);
        EXPECT_EQ(text.Canvas->alpha, 0);
    }
}

}  // namespace
}  // namespace coilrun
