/*
 * Checks small components that link scene objects to the SDK, such as reporters, visibility
 * switches and menu buttons. Most get their targets as fields and act on waking, so the fields are
 * filled in before Wake or RunFrames. Results are read from recorded events, the plugin's received
 * data, the log and the fake SDK screens.
 */
#include "kits/sdk_glue/sdk_glue.h"

#include "engine/ui/ui_button.h"
#include "sdk/plugins/mobvista_plugin.h"
#include "support/sdk_test.h"

namespace coilrun {
namespace {

using SdkGlueTest = SdkTest;

TEST_F(SdkGlueTest, AVideoButtonIsReportedEachTimeItAppears) {
    InitializeSdk();
    auto& reporter = Make<OnRewardedVideoButtonShown>();
    reporter.m_rewardedType = "Gift";
    Wake();
    // Waking has already reported the button once; switching it off and on again makes the second
    // event.
    reporter.Object().SetActive(false);
    reporter.Object().SetActive(true);
    const AnalyticsEvent shown{"rv_button_shown", {{"placement", "Gift"}}};
    EXPECT_THAT(recordedEvents, ::testing::ElementsAre(shown, shown));
}

TEST_F(SdkGlueTest, AtWakeThePrivacyEntryShowsDebugThingsHideAndThePluginLearnsWhoWeAre) {
    SceneObject& privacy = Create();
    privacy.SetActive(false);
    SceneObject& debug = Create();
    Make<DeactivateWhenGDPRNotApplicable>().gameObjectToDeactivate = privacy;
    Make<ActivateOnlyOnDebugCohort>().controlledObject = debug;
    Make<MobvistaManager>();
    Wake();
    EXPECT_TRUE(privacy.ActiveSelf());
    EXPECT_FALSE(debug.ActiveSelf());
    EXPECT_EQ(MobvistaPlugin::Received().applicationId, "org.example.coilrun");
    EXPECT_EQ(MobvistaPlugin::Received().userId, "");
}

TEST_F(SdkGlueTest, OfTheTwoButtonsOnlyThePrivacyOneOpensAScreen) {
    InitializeSdk();
    auto& cohorts = Make<UIButton>();
    cohorts.Object().Add<ShowCohortDebugMenu>();
    auto& privacy = Make<UIButton>();
    privacy.Object().Add<ShowGDPRSettingsButton>();
    RunFrames();
    cohorts.onClick.Raise();
    EXPECT_EQ(Logged("ShowCohortDebugMenu : OnClick"), 1);
    // consentAnswer shows whether a consent screen is waiting: the cohort button only logs, so it
    // is still empty here and is set after the privacy click.
    EXPECT_FALSE(sdkScreens->consentAnswer);
    privacy.onClick.Raise();
    EXPECT_TRUE(sdkScreens->consentAnswer);
}

}  // namespace
}  // namespace coilrun
