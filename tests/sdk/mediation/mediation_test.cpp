/*
 * Checks how the ad mediation adapter is chosen and set up, from the settings alone up to a
 * launched SDK. A choice cached on the device comes before the remote one, and the settings'
 * default stands behind both. The later tests launch the SDK, once without its settings and once
 * with a choice made on the debug page, which must be stored and then picked up by the next
 * launch.
 */
#include "sdk/debugger/custom_debugger.h"
#include "sdk/mediation/admob_mediation_adapter.h"
#include "sdk/mediation/mediation_settings.h"
#include "sdk/tamrisk.h"
#include "support/sdk_test.h"

namespace coilrun {
namespace {

using ::testing::ElementsAre;
using MediationTest = SdkTest;
using Cache = MediationConfigLocalCache;

TEST_F(MediationTest, ATestersChoiceBeatsTheRemoteOneAndBothNeedABTesting) {
    const struct {
        bool abTesting;
        std::optional<MediationType> cached;
        const char* remote;
        const char* created;
        const char* line;
        bool cacheKept;
    } cases[] = {
        {false, MediationType::AdMob, "AdMob", "Fake", "Creating Adapter", true},
        {true, {}, " admob ", "AdMob", "Using Config Mediation: AdMob", false},
        {true, {}, "3", "AdMob", "Using Config Mediation: AdMob", false},
        {true, {}, "other", "Fake", "Using Default Mediation: Fake", false},
        {true, {}, "MaxAds", "Fake", "MediationData for MaxAds not found.", false},
        {true, MediationType::Fake, "AdMob", "Fake", "Using Cached Mediation: Fake", true},
        {true, MediationType::IronSource, "AdMob", "Fake", "Clearing Cached Mediation: IronSource", false},
        {true, MediationType{-1}, "AdMob", "Fake", "Clearing Cached Mediation: -1", false},
    };
    // A copy, so that switching the A/B flag below leaves the shared settings as they were.
    MediationSettings settings = *MediationSettings::Instance();
    EXPECT_FALSE(settings.HasInvalidFields());
    for (const auto& expected : cases) {
        SCOPED_TRACE(expected.line);
        host.log.clear();
        settings.androidSettings.enableMediationAbTesting = expected.abTesting;
        // An empty optional removes the stored key, so a row without a cached choice does not
        // inherit the one before it.
        Cache::SetCachedMediation(expected.cached);
        const auto adapter = settings.CreateMediationAdapter(MediationConfig{expected.remote});
        // Through a reference to a polymorphic class, typeid gives the type of the object itself,
        // not of the interface.
        const IMediationAdapter& created = *adapter;
        EXPECT_EQ(TypeName(typeid(created)), std::string(expected.created) + "MediationAdapter");
        EXPECT_EQ(Logged(expected.line), 1);
        EXPECT_EQ(Preferences::HasKey(Cache::MediationCacheKey), expected.cacheKept);
    }
}

TEST_F(MediationTest, TheNetworkAdapterTakesItsUnitsAndBuffersFromSettingsAndRecord) {
    const AdMobSettings settings{.android = {"app", "b", "i", "r"}, .testDevices = {"phone"}};
    const AdMobMediationAdapter adapter(settings,
                                        {.interstitialBufferSize = 0, .rewardedVideoBufferSize = 5});
    EXPECT_EQ(adapter.banner.adUnit + adapter.interstitial.adUnit + adapter.rewardedVideo.adUnit, "bir");
    // A buffer size of 0 in the record gives way to 3, while the 5 for rewarded videos is taken as
    // it is.
    EXPECT_EQ(adapter.interstitial.bufferSize, 3);
    EXPECT_EQ(adapter.rewardedVideo.bufferSize, 5);
    EXPECT_THAT(adapter.testDeviceIds, ElementsAre("phone"));
}

TEST_F(MediationTest, WithoutItsSettingsTheSdkRunsOnWithoutAds) {
    WriteAsset("remote.json", "{}");
    LaunchSdk({});
    AnswerConsent(true);
    FinishSdkInitialization();
    EXPECT_THAT(TakeErrors(), ElementsAre("MediationSettings not found in Resources folder."));
    EXPECT_FALSE(Tamrisk::IsRewardedVideoAvailable());
}

TEST_F(MediationTest, AChoiceOnTheDebugPageTakesEffectAtTheNextLaunch) {
    InitializeSdk();
    PressKey(Key::F1);
    // An assertion that ends the test, because front() below needs a page to exist.
    ASSERT_EQ(sdkScreens->debugPages.size(), 2);
    Debugger::Screen& page = sdkScreens->debugPages.front()->Show();
    page.Press(2);
    EXPECT_EQ(page.Widgets()[0].value, "MaxAds");
    page.Press(5);
    EXPECT_EQ(page.Widgets()[0].value, "None");
    page.Press(4);
    // The running adapter still serves videos after the last press; the new choice is so far only
    // stored.
    EXPECT_TRUE(Tamrisk::IsRewardedVideoAvailable());

    Relaunch();
    LaunchSdk({});
    FinishSdkInitialization();
    EXPECT_EQ(Logged("Creating Adapter for: AdMobMediation - AdMob"), 1);
    EXPECT_FALSE(Tamrisk::IsRewardedVideoAvailable());
}

}  // namespace
}  // namespace coilrun
