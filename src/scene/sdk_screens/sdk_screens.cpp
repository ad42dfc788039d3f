/*
 * Puts the SDK's four screens on one canvas and passes each call of the SdkScreens interface on to
 * the screen that handles it. The members are built in the order of their declaration, and that
 * order is also their depth, so moving a field changes which screen covers which.
 */
#include "scene/sdk_screens/sdk_screens.h"

#include "engine/scene/scene.h"
#include "scene/sdk_screens/ad_screens.h"
#include "scene/sdk_screens/consent_screen.h"
#include "scene/sdk_screens/debug_screen.h"
#include "sdk/sdk_screens.h"

namespace coilrun {
namespace {

class GameSdkScreens final : public SdkScreens {
public:
    // From the back to the front.
    explicit GameSdkScreens(Widget canvas)
        : banner(canvas.Add<AdBanner>(canvas)),
          ad(canvas.Add<AdScreen>(canvas)),
          debug(canvas.Add<DebugScreen>(canvas)),
          consent(canvas.Add<ConsentScreen>(canvas)) {}

    void ShowConsent(std::optional<bool> current, Callback<bool> onAnswer) override {
        consent->Show(current, std::move(onAnswer));
    }
    void ShowAd(AdCard card) override { ad->Show(std::move(card)); }
    void SetBannerVisible(bool visible) override { banner->SetVisible(visible); }
    void ShowDebugMenu(std::vector<Debugger::CustomDebugger*> pages, Callback<> onClosed) override {
        debug->Show(pages, std::move(onClosed));
    }

private:
    Ref<AdBanner> banner;
    Ref<AdScreen> ad;
    Ref<DebugScreen> debug;
    Ref<ConsentScreen> consent;
};

}  // namespace

SdkScreens& BuildSdkScreens(Scene& overlay) {
    overlay.Build([&] { overlay.Create("Sdk").Add<GameSdkScreens>(NewCanvas(overlay, "SDK screens")); });
    // Instance() is dereferenced as soon as Build returns, so the component must have registered
    // itself by then.
    return *SdkScreens::Instance();
}

}  // namespace coilrun
