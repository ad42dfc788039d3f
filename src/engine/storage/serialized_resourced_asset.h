#pragma once

#include <exception>
#include <optional>
#include <string>

#include "engine/core/launch_state.h"
#include "engine/core/log.h"
#include "engine/core/type_name.h"
#include "engine/storage/resources.h"

namespace coilrun {

/// The base of settings kept in the JSON asset named after their class. `T` provides
/// `static T Parse(std::string_view text)`, which throws when the text is malformed.
template <class T>
class SerializedResourcedAsset {
public:
    /// Loaded at first use. Null, with an error that names the file, when that is missing or malformed.
    static const T* Instance() {
        if (!*Cache()) *Cache() = Load();
        return *Cache() ? &**Cache() : nullptr;
    }

    /// Destroys the loaded settings, so that the next use loads them again.
    static void Unload() { Cache()->reset(); }

private:
    static LaunchState<std::optional<T>>& Cache() {
        static LaunchState<std::optional<T>> cache;
        return cache;
    }

    static std::optional<T> Load() {
        const std::string path = "ResourcedScriptalbeObjects/" + TypeName<T>() + ".json";
        try {
            if (const std::optional<std::string> text = Resources::Read(path)) return T::Parse(*text);
        } catch (const std::exception& error) {
            Log::Error("{} : {}", path, error.what());
        }
        return std::nullopt;
    }
};

}  // namespace coilrun
