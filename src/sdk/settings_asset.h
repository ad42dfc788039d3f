#pragma once

#include <exception>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/launch_state.h"
#include "engine/core/log.h"
#include "engine/core/type_name.h"
#include "engine/storage/resources.h"

namespace coilrun {

/// Holds the SDK's settings asset that is named like `T`, which provides `static T Parse(std::string_view)`.
template <class T>
class SettingsAsset {
public:
    static constexpr std::string_view TK_SETTINGS_FOLDER = "TKSettings";
    static inline const std::string ASSET_NAME = TypeName<T>();

    /// Loaded at first use. Null when the asset is missing, or is malformed, which is logged.
    static const T* Get() {
        static LaunchState<std::optional<T>> held;
        if (!*held) *held = Load();
        return *held ? &**held : nullptr;
    }

private:
    static std::optional<T> Load() {
        const std::string path = fmt::format("{}/{}.json", TK_SETTINGS_FOLDER, ASSET_NAME);
        if (!Resources::Exists(path)) return std::nullopt;
        try {
            return T::Parse(Resources::Read(path).value_or(""));
        } catch (const std::exception& error) {
            Log::Error("{} : {}", path, error.what());
            return std::nullopt;
        }
    }
};

template <class T>
using AdsMediationSettings = SettingsAsset<T>;

}  // namespace coilrun
