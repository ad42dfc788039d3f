/*
 * Replaces the ad plugin with one that records each call as text and compares the record with what
 * the ad SDK should have passed on. The tests cover a direct start, a start through the whole SDK
 * with its consent step, a plugin that cannot be made, the logger, and the debug page.
 */
#include "sdk/ozk/ozk_sdk.h"

#include "sdk/ozk/ozk_debugger_screen.h"
#include "sdk/ozk/ozk_preferences.h"
#include "sdk/ozk/recording_plugin.h"
#include "sdk/tamrisk.h"
#include "support/sdk_test.h"

namespace coilrun {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

class OzkSdkTest : public SdkTest {
protected:
    // The recorder is installed before a test starts anything, so the first calls are recorded
    // too.
    OzkSdkTest() { RecordingPlugin::Install(calls); }

    RecordingPlugin::Calls calls;
};

TEST_F(OzkSdkTest, StartsOnceInOrderAndLaterOnlyRepeatsThePrivacyChoices) {
    OzkPreferences::SetIsDebugModeEnabled(true);
    OzkSdk::Initialize(OzkSdkInitializationMode::Standalone, true, true, {{"z", "1"}, {"a", "2"}});
    // The signals, the privacy choices and the settings all come before initialize. The extra
    // parameters keep the order given, z before a, and debug mode accounts for verbose=true and
    // the sampling at 100.
    EXPECT_THAT(std::exchange(calls, {}),
                ElementsAre("signals", "consent=true", "doNotSell=false",
                            "enable_self_attribution_tracking=true", "z=1", "a=2", "test=false",
                            "verbose=true", "diagnostic_sampling_percentage=100", "initialize"));
    OzkSdk::Initialize(OzkSdkInitializationMode::Standalone, false, false);
    EXPECT_THAT(calls,
                ElementsAre("consent=false", "doNotSell=false", "enable_self_attribution_tracking=true"));
}

TEST_F(OzkSdkTest, TheSdkStartsTheBridgeAfterTheConsentStepAndPassesOnAChange) {
    LaunchSdk({});
    RunFrames(10);
    // Ten frames without an answer to the consent question must not reach the plugin.
    EXPECT_TRUE(calls.empty());
    AnswerConsent(false);
    FinishSdkInitialization();
    Tamrisk::ShowRewardedVideo({});
    FinishVideo();
    // Refused consent becomes doNotSell=true. Unlike the standalone start, this list has no
    // initialize.
    EXPECT_THAT(std::exchange(calls, {}),
                ElementsAre("signals", "consent=false", "doNotSell=true",
                            "enable_self_attribution_tracking=true", "test=false", "verbose=false"));
    EXPECT_EQ(OzkSdk::LogSdkDebugInfo(), R"({"engine_version":"1.0.0"})");
    EXPECT_FALSE(Scene::Overlay().FindNamed("OzkEventExecutor"));

    Tamrisk::ShowGDPRSettings();
    AnswerConsent(true);
    EXPECT_THAT(calls, ::testing::IsSupersetOf({"consent=true", "doNotSell=false"}));
}

TEST_F(OzkSdkTest, WithoutAPluginEveryCallIsHarmless) {
    OzkSdkAndroid::SetPluginFactory(
        []() -> std::unique_ptr<OzkPlugin> { throw std::runtime_error("no class"); });
    OzkSdk::Initialize(OzkSdkInitializationMode::Standalone, true, false);
    OzkSdk::LoadRewardedAd();
    // Each part is false, so the || goes on to the next and all three calls are made.
    EXPECT_FALSE(OzkSdk::IsSdkInitialized() || OzkSdk::IsRewardedAdReady() || OzkSdk::LogSdkStateSnapshot());
    // Five calls met the missing plugin, yet its failure is logged once.
    EXPECT_THAT(TakeErrors(), ElementsAre("[OzkSdk] no class"));
}

TEST_F(OzkSdkTest, TheLoggerKeepsToItsLevelAndPrefersTheSdksSink) {
    OzkLogger::SetCurrentLogLevel(OzkLogger::LogLevel::Warning);
    OzkLogger::LogDebug("quiet");
    OzkLogger::LogWarning("loud");
    OzkLogger::SetCustomLogger(std::make_shared<OzkSdkCustomLogger>());
    OzkLogger::LogError("only a debug line now");
    EXPECT_EQ(Logged("quiet"), 0);
    // The SDK's sink puts a colon after the tag, which tells its line from the logger's own.
    EXPECT_EQ(Logged("[OzkSdk] loud") + Logged("[OzkSdk] : only a debug line now"), 2);
}

TEST_F(OzkSdkTest, TheDebugPageStoresItsSwitchesAndAppliesThemAtOnce) {
    OzkPreferences::SetIsDebugModeEnabled(true);
    OzkDebuggerScreen debugger;
    Debugger::Screen& page = debugger.Show();
    EXPECT_EQ(page.Widgets()[1].value, "No");
    // The three widgets switch test ads on, switch debug mode off and copy the state to the
    // clipboard; the first two reach the plugin at once.
    for (const std::size_t widget : {3u, 4u, 5u}) page.Press(widget);
    EXPECT_THAT(calls, ElementsAre("test=true", "verbose=false"));
    EXPECT_EQ(Preferences::GetInt("ozk_test_ads_enabled"), 1);
    EXPECT_THAT(host.clipboard, HasSubstr("initialized: False"));
    // A page shown anew reads the stored value, so the switch is still off.
    EXPECT_FALSE(debugger.Show().Widgets()[4].on);
}

}  // namespace
}  // namespace coilrun
