#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "sdk/remote/record.h"

namespace coilrun {

enum class MediationType { Fake, MaxAds, IronSource, AdMob };

inline constexpr std::array mediationTypes{MediationType::Fake, MediationType::MaxAds,
                                           MediationType::IronSource, MediationType::AdMob};

/// The number itself for a value that has no name.
std::string NameOf(MediationType type);
/// By name in any letter case, or by decimal value.
std::optional<MediationType> ParseMediationType(std::string_view text);

/// The remote record that can override the default mediation.
struct MediationConfig {
    std::string mediation;

    std::optional<MediationType> GetMediationType() const { return ParseMediationType(mediation); }
    void VisitFields(FieldVisitor& visit) { visit("mediation", mediation); }
};

/// A tester's override of the mediation, kept between launches.
struct MediationConfigLocalCache {
    static constexpr std::string_view MediationCacheKey = "Tamrisk.SelectedMediationType";

    static std::optional<MediationType> CachedMediation();
    static void SetCachedMediation(std::optional<MediationType> type);
};

}  // namespace coilrun
