#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/type_name.h"
#include "sdk/remote/record.h"

namespace coilrun {

/// The remote-configuration service. It is empty until it has fetched.
class RemoteRecords {
public:
    static constexpr std::string_view fileName = "remote.json";

    /// Reads the data folder's file when there is one, else `replacement` (records by name, as a JSON
    /// object), else the shipped file. An unreadable source is logged and leaves the service without records.
    static void Fetch(const std::optional<std::string>& replacement);

    /// Empty when the source names none.
    static const std::string& CohortName();

    /// Nothing when there is no record named like `T`, or it is unreadable, which is logged.
    template <class T>
    static std::optional<T> Find() {
        T record;
        if (!Read(TypeName<T>(), [&](FieldVisitor& visit) { record.VisitFields(visit); }))
            return std::nullopt;
        return record;
    }

private:
    static bool Read(const std::string& name, const FieldList& fields);
};

}  // namespace coilrun
