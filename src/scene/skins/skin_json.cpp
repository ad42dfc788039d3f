/*
 * Turns one JSON value at a time into a checked C++ value, or throws by way of `Reject` with a
 * message for the log. The scalar readers test before they assign, so a rejected value leaves the
 * target as it was; the sprite reader clears its target first. `ReadChoice` builds on the text
 * reader, and `AllowFields` on `ReadChoice`.
 */
#include "scene/skins/skin_json.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/storage/resources.h"

namespace coilrun::SkinJson {
namespace {

// Compares as double, so that a number too large for T is caught before the narrowing `get`. The
// range is symmetric: for int, -2147483647 passes and -2147483648 does not.
template <class T>
bool Fits(const Json& json) {
    return json.is_number() && std::abs(json.get<double>()) <= std::numeric_limits<T>::max();
}

}  // namespace

void Read(const Json& json, bool& value) {
    if (!json.is_boolean()) Reject("{} is neither true nor false", ToText(json));
    value = json.get<bool>();
}

void Read(const Json& json, int& value) {
    if (!json.is_number_integer() || !Fits<int>(json))
        Reject("{} is not a whole number in range", ToText(json));
    value = json.get<int>();
}

void Read(const Json& json, float& value) {
    if (!Fits<float>(json)) Reject("{} is not a number in range", ToText(json));
    value = json.get<float>();
}

void Read(const Json& json, std::string& value) {
    if (!json.is_string()) Reject("{} is not a text", ToText(json));
    value = json.get<std::string>();
}

void Read(const Json& json, Color& value) {
    const std::optional<Color> color =
        json.is_string() ? Color::Parse(json.get<std::string>()) : std::nullopt;
    if (!color) Reject("{} is not a colour", ToText(json));
    value = *color;
}

void Read(const Json& json, Sprite& value) {
    value = {};
    if (json.is_null()) return;
    std::string name;
    Read(json, name);
    value = Sprite(name);
    const bool builtIn = value == Sprite::Disc() || value == Sprite::Solid();
    if (!builtIn && !Resources::Exists(value.AssetPath())) Reject("there is no {}", value.AssetPath());
}

int ReadChoice(const Json& json, std::initializer_list<std::string_view> names) {
    std::string text;
    Read(json, text);
    const auto match = std::ranges::find(names, text);
    if (match == names.end()) Reject("\"{}\" is not one of {}", text, fmt::join(names, ", "));
    return static_cast<int>(match - names.begin());
}

void AllowFields(const Json& json, std::initializer_list<std::string_view> fields) {
    if (!json.is_object()) Reject("{} is not an object", ToText(json));
    // A key is itself read as a text, so a stray one gets the message that lists the allowed
    // fields.
    for (const auto& field : json.items()) ReadChoice(field.key(), fields);
}

}  // namespace coilrun::SkinJson
