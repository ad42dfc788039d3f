#pragma once

#include <optional>
#include <string>

#include "engine/core/json.h"

// For the two source files that write the signals and their stored forms.

namespace coilrun {

/// Compact, with every double in its shortest decimal form, never with an exponent, and with a fraction
/// digit.
std::string ToSignalsText(const Json& json);

/// Leaves out a missing value.
template <class T>
void AddIfNotNull(Json& map, const char* key, const std::optional<T>& value) {
    if (value) map[key] = *value;
}

/// Leaves out a missing or empty text.
inline void AddIfNotEmpty(Json& map, const char* key, const std::optional<std::string>& text) {
    if (text && !text->empty()) map[key] = *text;
}

}  // namespace coilrun
