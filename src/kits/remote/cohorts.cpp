/*
 * Subscribes the cohort records in the order of `AllCohorts`, and holds two of their longer
 * methods.
 */
#include "kits/remote/cohorts.h"

#include "engine/core/math.h"

namespace coilrun {

int QXLootBoxCohort::CooldownHour() const {
    // Dividing by 60.0 keeps the fraction for rounding: 100 minutes is about 1.67 and gives 2,
    // where whole division would give 1.
    return RoundToInt(CooldownMinute / 60.0);
}

void ABTestFunctionalityCohort::OnFetched(bool sdkHadRecord) const {
    Log::Info("ABTestFunctionalityCohort is null: {}", FlagText(!sdkHadRecord));
    if (!sdkHadRecord) return;
    Log::Info("ABTestFunctionalityCohort: {}", TestFloatValue);
    Log::Info("ABTestFunctionalityCohort: {}", FlagText(TestBoolValue));
    Log::Info("ABTestFunctionalityCohort: {}", TestStringValue);
}

void ABTestConfigPuller::Start() {
    std::apply([](const auto&... cohort) { (cohort.Initialize(), ...); }, AllCohorts{});
}

}  // namespace coilrun
