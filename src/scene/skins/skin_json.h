#pragma once

#include <initializer_list>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include <fmt/format.h>

#include "engine/core/color.h"
#include "engine/core/json.h"
#include "engine/render/sprite.h"

/// Strict readers for the values in skin files. Each throws when the value is not what it should be.
namespace coilrun::SkinJson {

template <class... Args>
[[noreturn]] void Reject(fmt::format_string<Args...> format, Args&&... args) {
    throw std::runtime_error(fmt::vformat(format, fmt::make_format_args(args...)));
}

void Read(const Json& json, bool& value);
void Read(const Json& json, int& value);
void Read(const Json& json, float& value);
void Read(const Json& json, std::string& value);
/// "#RRGGBB" or "#RRGGBBAA".
void Read(const Json& json, Color& value);
/// The name of a piece of art that exists, or null for no sprite.
void Read(const Json& json, Sprite& value);

template <class T>
void Read(const Json& json, std::vector<T>& values) {
    if (!json.is_array()) Reject("{} is not a list", ToText(json));
    values.clear();
    for (const Json& entry : json) Read(entry, values.emplace_back());
}

/// The position of a text among `names`.
int ReadChoice(const Json& json, std::initializer_list<std::string_view> names);

/// An enumerator by name; `names` are in the order of their values.
template <class Enum>
void Read(const Json& json, Enum& value, std::initializer_list<std::string_view> names) {
    value = static_cast<Enum>(ReadChoice(json, names));
}

/// Leaves `value` as it is when the object lacks the field.
template <class T>
void ReadField(const Json& object, const char* field, T& value) {
    if (object.contains(field)) Read(object.at(field), value);
}

/// Rejects anything but an object whose fields are all among these, so that a misspelt one is noticed.
void AllowFields(const Json& json, std::initializer_list<std::string_view> fields);

}  // namespace coilrun::SkinJson
