#pragma once

#include <stdexcept>
#include <string_view>

#include <nlohmann/json.hpp>

// Costly to compile: include this from source files only, and keep those few.

namespace coilrun {

/// Keeps the members of an object in the order they were written.
using Json = nlohmann::ordered_json;

/// Throws `std::exception` with the reason when the text is not JSON or is nested absurdly deep.
Json ParseJson(std::string_view text);

/// Compact text. Broken UTF-8 is replaced, so this never throws.
std::string ToText(const Json& json);

}  // namespace coilrun
