#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>

namespace coilrun {

/// Is shown each field of a record with its key. A record is a plain struct that lists its fields once:
/// `void VisitFields(FieldVisitor& visit) { visit("enabled", enabled); }`.
class FieldVisitor {
public:
    using Field = std::variant<bool*, int*, float*, std::string*>;

    explicit FieldVisitor(std::function<void(std::string_view, Field)> visit) : visit(std::move(visit)) {}

    /// An enumeration is shown as its integer value.
    template <class T>
    void operator()(std::string_view key, T& field) {
        if constexpr (std::is_enum_v<T>) {
            auto number = static_cast<int>(field);
            visit(key, &number);
            field = static_cast<T>(number);
        } else {
            visit(key, &field);
        }
    }

private:
    std::function<void(std::string_view, Field)> visit;
};

/// Shows the fields of one record to a visitor.
using FieldList = std::function<void(FieldVisitor&)>;

void ReadFields(std::string_view json, const FieldList& fields);
std::string WriteFields(const FieldList& fields);

/// Fields that the text lacks keep their defaults. Throws `std::exception` with the reason when the text is
/// not a JSON object or a value does not fit its field.
template <class T>
T ReadRecord(std::string_view json) {
    T record;
    ReadFields(json, [&](FieldVisitor& visit) { record.VisitFields(visit); });
    return record;
}

/// One JSON object with the fields in their order.
template <class T>
std::string WriteRecord(T record) {
    return WriteFields([&](FieldVisitor& visit) { record.VisitFields(visit); });
}

}  // namespace coilrun
