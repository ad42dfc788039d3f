/*
 * Creates the adapters: the fake one needs no input, while the AdMob one gathers its shipped
 * settings and remote record at the time of the call.
 */
#include "sdk/mediation/mediation_instantiators.h"

#include "sdk/ads/fake_mediation_adapter.h"
#include "sdk/mediation/admob_mediation_adapter.h"
#include "sdk/settings_asset.h"
#include "sdk/tamrisk.h"

namespace coilrun {

std::unique_ptr<IMediationAdapter> FakeMediationInstanciator::CreateMediationAdapter() const {
    return std::make_unique<FakeMediationAdapter>();
}

std::unique_ptr<IMediationAdapter> AdMobMediationInstanciator::CreateMediationAdapter() const {
    const AdMobSettings* settings = AdsMediationSettings<AdMobSettings>::Get();
    // Without shipped settings the adapter still gets made, with empty ad units.
    return std::make_unique<AdMobMediationAdapter>(settings ? *settings : AdMobSettings{},
                                                   Tamrisk::GetItemOrDefault<AdMobConfig>());
}

}  // namespace coilrun
