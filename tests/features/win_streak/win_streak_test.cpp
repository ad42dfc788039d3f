/*
 * Starts the win streak with a given cohort and stored streak and reads what its gauge, pop-up and
 * reward make of them. Begin comes first in a test: it writes the streak and the cohort before the
 * logic is made, and gives both views their parts before the first frame runs.
 */
#include <climits>

#include "engine/ui/ui_rect.h"
#include "features/win_streak/win_streak_display.h"
#include "features/win_streak/win_streak_logic.h"
#include "support/sdk_test.h"

namespace coilrun {
namespace {

class WinStreakTest : public SdkTest {
protected:
    void Begin(std::string_view cohort, int streak) {
        Preferences::SetInt(WinStreakLogic::StreakKey, streak);
        // Doubled braces print as single ones, and the pair between them takes the cohort's
        // fields.
        InitializeSdk(fmt::format(R"({{"QXWinStreakCohort": {{{}}}}})", cohort));
        gauge.Object().Add<UIRect>();
        gauge.SparkleCanvas = Make<CanvasGroup>();
        popUp.CanvasGroup = Make<CanvasGroup>();
        for (WinStreakView* view : std::initializer_list<WinStreakView*>{&gauge, &popUp}) {
            view->FillImage = Make<Image>();
            view->StreakText = Make<Label>();
        }
        auto& logic = Make<WinStreakLogic>();
        logic.Display = gauge;
        logic.Popup = popUp;
        RunFrames();
    }

    WinStreakDisplay& gauge = Make<WinStreakDisplay>();
    WinStreakPopup& popUp = Make<WinStreakPopup>();
};

TEST_F(WinStreakTest, TheGaugeShowsTheStoredStreakAndThePopUpMirrorsItUnseen) {
    Begin(R"("IsActive": true)", 3);
    EXPECT_EQ(gauge.StreakText->Text(), "3");
    // Three of a default maximum of eight.
    EXPECT_EQ(gauge.FillImage->fillAmount, 0.375f);
    EXPECT_EQ(popUp.FillImage->fillAmount, 0.375f);
    EXPECT_EQ(popUp.CanvasGroup->alpha, 0);
    WinStreakEvents::InvokeOnShowWinStreakPopup(true);
    EXPECT_EQ(popUp.CanvasGroup->alpha, 1);
    RunFor(1);
    EXPECT_NEAR(gauge.Object().Require<UIRect>().AnchoredPosition().y, 37.5f, 0.5f);

    EXPECT_EQ(WinStreakLogic::Reward(), 0);
    WinStreakLogic::IncreaseStreak();
    EXPECT_EQ(WinStreakLogic::Reward(), 1);
    WinStreakLogic::SetWinStreak(INT_MAX);
    // One more than INT_MAX would overflow an int; the streak has to stay high, with a reward of 2
    // and a gauge held at 1.
    WinStreakLogic::IncreaseStreak();
    EXPECT_EQ(WinStreakLogic::Reward(), 2);
    EXPECT_EQ(gauge.FillImage->fillAmount, 1);
}

TEST_F(WinStreakTest, AMaximumOfZeroIsAnEmptyGauge) {
    Begin(R"("IsActive": true, "MaxStreak": 0)", 3);
    // Dividing 3 by a maximum of 0 gives no usable fill, so this case has to be answered with an
    // empty gauge.
    EXPECT_EQ(gauge.FillImage->fillAmount, 0);
    EXPECT_EQ(WinStreakLogic::Reward(), 0);
}

TEST_F(WinStreakTest, WithTheCohortOffBothAreHiddenAndAHugeMaximumGivesAShortReport) {
    Begin(R"("MaxStreak": 2147483647)", 3);
    EXPECT_FALSE(gauge.Object().ActiveSelf());
    EXPECT_FALSE(popUp.Object().ActiveSelf());
    EXPECT_EQ(WinStreakLogic::WinStreak(), 3);
    // A report with an entry for each step up to this maximum would have billions of them.
    EXPECT_LT(WinStreakLogic::ToString().size(), 2000u);
}

}  // namespace
}  // namespace coilrun
