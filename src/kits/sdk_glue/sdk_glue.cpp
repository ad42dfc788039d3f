/*
 * Passes scene events, such as a wake, an enable or a click, on to the ad and privacy SDKs. Most
 * of it is one-way; the GDPR component alone waits for an answer, which comes back through a bound
 * method.
 */
#include "kits/sdk_glue/sdk_glue.h"

#include "engine/core/log.h"
#include "engine/host/application.h"
#include "sdk/plugins/mobvista_plugin.h"
#include "sdk/tamrisk.h"

namespace coilrun {

void OnRewardedVideoButtonShown::OnEnable() {
    Tamrisk::OnRewardedVideoButtonShown(m_rewardedType);
}

void DeactivateWhenGDPRNotApplicable::Wake() {
    // Hides before asking: if the answer came during the request, hiding afterwards would undo it.
    gameObjectToDeactivate->SetActive(false);
    Tamrisk::RequestGdprApplicability(Bind(&DeactivateWhenGDPRNotApplicable::OnAnswer));
}

void DeactivateWhenGDPRNotApplicable::OnAnswer(bool applicable) {
    Log::Info("DeactivateWhenGDPRNotApplicable : GDPRApplicablilityAnswer : applicable = {}",
              FlagText(applicable));
    // A false answer needs no action, as the object is already hidden.
    if (applicable) gameObjectToDeactivate->SetActive(true);
}

void ShowGDPRSettingsButton::OnClick() {
    Log::Info("ShowGDPRSettingsButton : ShowGDPRSettings");
    Tamrisk::ShowGDPRSettings();
}

void ShowCohortDebugMenu::OnClick() {
    Log::Info("ShowCohortDebugMenu : OnClick");
}

void MobvistaManager::Wake() {
    Log::Info("MobvistaManager : Initialize");
    MobvistaPlugin::setApplicationId(std::string(Application::Identifier()));
    MobvistaPlugin::setUserId("");
}

}  // namespace coilrun
