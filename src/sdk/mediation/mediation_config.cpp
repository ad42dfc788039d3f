/*
 * Converts mediation types to and from text and keeps the tester's choice in Preferences. Numbers
 * without a name survive both conversions, so callers must be ready for a type outside the enum.
 */
#include "sdk/mediation/mediation_config.h"

#include <charconv>

#include "engine/storage/preferences.h"
#include "sdk/utilities.h"

namespace coilrun {

std::string NameOf(MediationType type) {
    // Indexed by enum value, so the order must match MediationType. A negative value casts to a
    // huge index and falls through to its number.
    constexpr std::array names{"Fake", "MaxAds", "IronSource", "AdMob"};
    const auto index = static_cast<std::size_t>(type);
    return index < names.size() ? names[index] : std::to_string(static_cast<int>(type));
}

std::optional<MediationType> ParseMediationType(std::string_view text) {
    text = TrimBlanks(text);
    for (const MediationType type : mediationTypes) {
        if (EqualsIgnoringCase(text, NameOf(type))) return type;
    }
    // The whole text must be a number: " 2 " gives IronSource and "7" an unnamed type, while "3x"
    // and empty text give nothing.
    int number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
    return MediationType{number};
}

std::optional<MediationType> MediationConfigLocalCache::CachedMediation() {
    // Asked first because 0 is a real choice, Fake, and can't stand for a missing key.
    if (!Preferences::HasInt(MediationCacheKey)) return std::nullopt;
    return MediationType{Preferences::GetInt(MediationCacheKey)};
}

void MediationConfigLocalCache::SetCachedMediation(std::optional<MediationType> type) {
    if (type) {
        Preferences::SetInt(MediationCacheKey, static_cast<int>(*type));
    } else {
        Preferences::DeleteKey(MediationCacheKey);
    }
}

}  // namespace coilrun
