/*
 * Reads the AdMob keys for both platforms, picks those of the running one, and builds an adapter
 * from them and the remote buffer sizes. The adapter copies what it needs, so neither the settings
 * nor the remote record has to outlive it.
 */
#include "sdk/mediation/admob_mediation_adapter.h"

#include "engine/core/json.h"
#include "sdk/utilities.h"

namespace coilrun {
namespace {

// A remote size of 0 or -1 becomes 3, while 5 stays 5.
int BufferSizeOrDefault(int size) {
    return size > 0 ? size : AdMobConfig::DefaultBufferSize;
}

}  // namespace

void AdMobSettings::Keys::VisitFields(FieldVisitor& visit) {
    visit("appId", appId);
    visit("banner", banner);
    visit("interstitial", interstitial);
    visit("rewardedVideo", rewardedVideo);
}

// "android", "ios" and "testDevices" must all be present, as at() throws for a missing key. Each
// platform's object is turned back into text because ReadRecord takes text.
AdMobSettings AdMobSettings::Parse(std::string_view text) {
    const Json json = ParseJson(text);
    return {.android = ReadRecord<Keys>(ToText(json.at("android"))),
            .ios = ReadRecord<Keys>(ToText(json.at("ios"))),
            .testDevices = json.at("testDevices").get<std::vector<std::string>>()};
}

const AdMobSettings::Keys& AdMobSettings::GetKeys() const {
    return PlatformUtils::IsIosPlatform() ? ios : android;
}

AdMobMediationAdapter::AdMobMediationAdapter(const AdMobSettings& settings, const AdMobConfig& remoteConfig)
    : banner{settings.GetKeys().banner},
      interstitial{settings.GetKeys().interstitial, BufferSizeOrDefault(remoteConfig.interstitialBufferSize)},
      rewardedVideo{settings.GetKeys().rewardedVideo,
                    BufferSizeOrDefault(remoteConfig.rewardedVideoBufferSize)},
      testDeviceIds(settings.testDevices) {}

}  // namespace coilrun
