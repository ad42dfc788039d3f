/*
 * Moves a record's fields from and to JSON through a visitor, so that the same field list serves
 * reading and writing. Reading checks each value against the type of its field before storing it;
 * writing copies the fields into one object.
 */
#include "sdk/remote/record.h"

#include <cmath>
#include <limits>

#include <fmt/format.h>

#include "engine/core/json.h"

namespace coilrun {
namespace {

template <class T>
bool Fits(const Json& value) {
    if constexpr (std::is_same_v<T, bool>) {
        return value.is_boolean();
    } else if constexpr (std::is_same_v<T, std::string>) {
        return value.is_string();
    } else {
        if (!value.is_number()) return false;
        const auto number = value.get<double>();
        // An int field takes 3.0 but refuses 2.5 and 3000000000; a float field takes 2.5 but
        // refuses 1e39.
        const bool whole = number == std::trunc(number);
        return number >= std::numeric_limits<T>::lowest() && number <= std::numeric_limits<T>::max() &&
               (whole || std::is_floating_point_v<T>);
    }
}

template <class T>
void Assign(std::string_view key, const Json& value, T& field) {
    // Fields visited before the failing one have already been changed, so the record is only
    // partly read when this throws.
    if (!Fits<T>(value)) throw std::runtime_error(fmt::format("\"{}\" cannot be {:.40}", key, ToText(value)));
    value.get_to(field);
}

}  // namespace

void ReadFields(std::string_view json, const FieldList& fields) {
    const Json object = ParseJson(json);
    if (!object.is_object()) throw std::runtime_error("a record must be a JSON object");
    FieldVisitor reader([&](std::string_view key, FieldVisitor::Field field) {
        const auto member = object.find(key);
        if (member != object.end()) std::visit([&](auto* target) { Assign(key, *member, *target); }, field);
    });
    fields(reader);
}

std::string WriteFields(const FieldList& fields) {
    Json object = Json::object();
    FieldVisitor writer([&](std::string_view key, FieldVisitor::Field field) {
        std::visit([&](const auto* source) { object[std::string(key)] = *source; }, field);
    });
    fields(writer);
    return ToText(object);
}

}  // namespace coilrun
