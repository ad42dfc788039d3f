/*
 * Turns pending writes into JSON text and back, so that they can be kept as one string in the
 * store. The text is an object that gives null for a key to delete and a pair of type name and
 * value for a key to set, such as {"lives":["int",3],"skin":null}.
 */
#include "engine/storage/preference_writes.h"

#include "engine/core/json.h"

namespace coilrun {
namespace {

// A value reads back as the type it was written as: another type would read as absent.
constexpr std::string_view intType = "int";
constexpr std::string_view floatType = "float";
constexpr std::string_view stringType = "string";

Json Encode(const std::optional<PreferenceValue>& value) {
    if (!value) return nullptr;
    if (const int* number = std::get_if<int>(&*value)) return Json::array({intType, *number});
    if (const float* number = std::get_if<float>(&*value)) return Json::array({floatType, *number});
    return Json::array({stringType, std::get<std::string>(*value)});
}

std::optional<PreferenceValue> Decode(const Json& value) {
    if (value.is_null()) return std::nullopt;
    // The `at` calls throw on a value that is no pair, which `DecodeWrites` turns into no result.
    const std::string type = value.at(0).get<std::string>();
    if (type == intType) return value.at(1).get<int>();
    if (type == floatType) return value.at(1).get<float>();
    if (type == stringType) return value.at(1).get<std::string>();
    throw std::invalid_argument("a value of no known type");
}

}  // namespace

std::string EncodeWrites(const PreferenceWrites& writes) {
    // Starts as an object, for no writes must give {} and not null, which `DecodeWrites` refuses.
    Json encoded = Json::object();
    for (const auto& [key, value] : writes) encoded[key] = Encode(value);
    return ToText(encoded);
}

std::optional<PreferenceWrites> DecodeWrites(std::string_view text) {
    try {
        const Json encoded = ParseJson(text);
        if (!encoded.is_object()) return std::nullopt;
        PreferenceWrites writes;
        // One bad entry refuses the whole text, so that no part of it is made.
        for (const auto& [key, value] : encoded.items()) writes.emplace(key, Decode(value));
        return writes;
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

}  // namespace coilrun
