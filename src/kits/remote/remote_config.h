#pragma once

#include <exception>
#include <optional>
#include <string>

#include "engine/core/event.h"
#include "engine/core/log.h"
#include "engine/storage/preferences.h"
#include "sdk/tamrisk.h"

namespace coilrun {

/// Reads one remote record: its defaults, or with a cache the last launch's record, until the SDK has
/// answered; the fetched record after. Hold it as a member, or in a `LaunchState`.
template <class T>
class TKRemoteConfig : public Entity {
public:
    /// Raised once and never replayed: test `HasBeenFetched` first.
    Event<> OnFetched;

    explicit TKRemoteConfig(bool useCache = false) : useCache(useCache) {
        Tamrisk::SubscribeOnInitFinishedEvent({this, &TKRemoteConfig::OnQuorvexInitialized});
    }
    /// A copy is a reader of its own.
    TKRemoteConfig(const TKRemoteConfig& original) : TKRemoteConfig(original.useCache) {}

    const T& Value() const {
        if (!value) value = useCache ? CachedValue() : T{};
        return *value;
    }
    bool HasBeenFetched() const { return hasBeenFetched; }

private:
    static std::string SaveKey() { return fmt::format("RemoteConfigCacheTest_{0}", TypeName<T>()); }

    static T CachedValue() {
        const std::string json = Preferences::GetString(SaveKey());
        try {
            return json.empty() ? T{} : ReadRecord<T>(json);
        } catch (const std::exception& error) {
            Log::Warning("TKRemoteConfig : {}", error.what());
            return T{};
        }
    }

    void OnQuorvexInitialized() {
        value = Tamrisk::GetItemOrDefault<T>();
        if (useCache) Preferences::SetString(SaveKey(), WriteRecord(*value));
        hasBeenFetched = true;
        OnFetched.Raise();
    }

    mutable std::optional<T> value;
    bool useCache;
    bool hasBeenFetched = false;
};

}  // namespace coilrun
