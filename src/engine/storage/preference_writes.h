#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/storage/preference_file.h"

namespace coilrun {

/// Writes to the store that are not made yet: a value for each key to set, none for each key to delete.
using PreferenceWrites = std::map<std::string, std::optional<PreferenceValue>, std::less<>>;

/// As text for the store itself, each value with its type.
std::string EncodeWrites(const PreferenceWrites& writes);
/// Nothing when the text holds no writes.
std::optional<PreferenceWrites> DecodeWrites(std::string_view text);

}  // namespace coilrun
