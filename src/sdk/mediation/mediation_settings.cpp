/*
 * Reads the shipped mediation settings and creates the adapter they lead to. Parse builds the list
 * of entries first and then resolves the defaults by name against it. CreateMediationAdapter tries
 * an override if testing is enabled, with the tester's cached choice ahead of the remote record,
 * and falls back to the default. An entry is usable when it has an instantiator; the entry finally
 * chosen makes the adapter.
 */
#include "sdk/mediation/mediation_settings.h"

#include <algorithm>

#include "engine/core/json.h"
#include "sdk/settings_asset.h"
#include "sdk/utilities.h"

namespace coilrun {
namespace {

void LogDebug(std::string_view message) {
    QuorvexLog::LogDebug(QuorvexLog::Module::ADS, "MediationSettings", message);
}

// An unknown name gives null, which keeps the entry in the list but makes it unusable.
std::shared_ptr<const MediationInstantiatorBase> InstantiatorNamed(std::string_view name) {
    if (name == TypeName<FakeMediationInstanciator>()) return std::make_shared<FakeMediationInstanciator>();
    if (name == TypeName<AdMobMediationInstanciator>()) return std::make_shared<AdMobMediationInstanciator>();
    return nullptr;
}

std::optional<MediationData> ParseData(const Json& json) {
    // A null entry stays in the list as an empty one, which HasInvalidFields reports.
    if (json.is_null()) return std::nullopt;
    const std::optional<MediationType> type = ParseMediationType(json.value("mediationType", ""));
    if (!type) throw std::runtime_error("an entry has no known \"mediationType\"");
    return MediationData{json.value("name", ""), *type,
                         InstantiatorNamed(json.value("mediationInstantiator", ""))};
}

}  // namespace

const MediationSettings* MediationSettings::Instance() {
    const MediationSettings* settings = SettingsAsset<MediationSettings>::Get();
    if (!settings) Log::Error("MediationSettings not found in Resources folder.");
    return settings;
}

MediationSettings MediationSettings::Parse(std::string_view text) {
    const Json json = ParseJson(text);
    MediationSettings settings;
    for (const Json& entry : json.at("allMediationData"))
        settings.allMediationData.push_back(ParseData(entry));

    // Copies the first entry with that name, so the list must be complete by now. A name that
    // matches nothing leaves the default empty.
    const auto named = [&](const std::string& name) {
        const auto entry = std::ranges::find_if(
            settings.allMediationData, [&](const auto& data) { return data && data->RelativePath == name; });
        return entry == settings.allMediationData.end() ? std::nullopt : *entry;
    };
    const auto item = [&](const char* key) {
        // A missing section acts as an empty object: no default and testing off.
        const Json source = json.value(key, Json::object());
        return MediationSettingsItem{named(source.value("mediation", "")),
                                     source.value("enableMediationAbTesting", false)};
    };
    settings.editorMediation = named(json.value("editorMediation", ""));
    settings.iosSettings = item("iosSettings");
    settings.androidSettings = item("androidSettings");
    return settings;
}

std::unique_ptr<IMediationAdapter> MediationSettings::CreateMediationAdapter(
    const std::optional<MediationConfig>& config) const {
    const MediationData* chosen = IsMediationAbTesting() ? ChooseOverride(config) : nullptr;
    if (!chosen) chosen = GetCurrentMediationData();
    // An override has already passed GetUsable, so this check matters for the default.
    if (!chosen || !chosen->mediationInstantiator) {
        Log::Error("MediationSettings : the default mediation cannot be used");
        return nullptr;
    }
    LogDebug(
        fmt::format("Creating Adapter for: {0} - {1}", chosen->RelativePath, NameOf(chosen->mediationType)));
    return chosen->mediationInstantiator->CreateMediationAdapter();
}

// The first entry of the type wins. The pointer leads into allMediationData and holds only while
// that list is unchanged and the settings live.
const MediationData* MediationSettings::GetMediationData(MediationType type) const {
    for (const std::optional<MediationData>& data : allMediationData) {
        if (data && data->mediationType == type) return &*data;
    }
    Log::Warning("MediationData for {0} not found.", NameOf(type));
    return nullptr;
}

const MediationData* MediationSettings::GetCurrentMediationData() const {
    const std::optional<MediationData>& data = CurrentSettings().mediation;
    return data ? &*data : nullptr;
}

// The list is tested for emptiness separately, because all_of is true for an empty one. Missing
// instantiators are not looked at.
bool MediationSettings::HasInvalidFields() const {
    const bool entriesPresent =
        std::ranges::all_of(allMediationData, [](const auto& data) { return data.has_value(); });
    return allMediationData.empty() || !entriesPresent || !iosSettings.mediation ||
           !androidSettings.mediation || !editorMediation;
}

// A cached choice settles the matter even when it is unusable. Say MaxAds is cached without an
// instantiator and the remote record names AdMob: the cache is cleared and null returned, so this
// call ends with the default, and the next one can reach AdMob.
const MediationData* MediationSettings::ChooseOverride(const std::optional<MediationConfig>& config) const {
    if (const std::optional<MediationType> cached = MediationConfigLocalCache::CachedMediation()) {
        const MediationData* data = GetUsable(*cached);
        if (data) {
            LogDebug(fmt::format("Using Cached Mediation: {0}", NameOf(*cached)));
        } else {
            LogDebug(fmt::format("Clearing Cached Mediation: {0}", NameOf(*cached)));
            MediationConfigLocalCache::SetCachedMediation(std::nullopt);
        }
        return data;
    }
    // No record, or a name that can't be parsed, falls through to the default.
    if (const std::optional<MediationType> remote = config ? config->GetMediationType() : std::nullopt) {
        const MediationData* data = GetUsable(*remote);
        if (data) LogDebug(fmt::format("Using Config Mediation: {0}", NameOf(*remote)));
        return data;
    }
    // Looked up for the log alone; the caller fetches the default itself when it gets null.
    if (const MediationData* fallback = GetCurrentMediationData()) {
        LogDebug(fmt::format("Using Default Mediation: {0}", NameOf(fallback->mediationType)));
    }
    return nullptr;
}

// Judges the first entry of the type; a later duplicate with an instantiator isn't tried.
const MediationData* MediationSettings::GetUsable(MediationType type) const {
    const MediationData* data = GetMediationData(type);
    return data && data->mediationInstantiator ? data : nullptr;
}

}  // namespace coilrun
