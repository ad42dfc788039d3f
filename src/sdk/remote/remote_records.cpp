/*
 * Loads one JSON source at Fetch and keeps it as a cohort name and one text per record. Read looks
 * a record up by name and parses its text into the caller's fields. Fetch has to come first, since
 * a lookup before it finds nothing. A source or record that cannot be parsed ends in a warning
 * here and not in the caller.
 */
#include "sdk/remote/remote_records.h"

#include <filesystem>
#include <map>

#include "engine/core/json.h"
#include "engine/core/launch_state.h"
#include "engine/core/log.h"
#include "engine/host/host.h"
#include "engine/storage/resources.h"

namespace coilrun {
namespace {

struct Fetched {
    std::string cohort;
    std::map<std::string, std::string> recordTexts;
};

LaunchState<Fetched> fetched;

std::string ReadOwnFile(const std::filesystem::path& path) {
    // Twenty times the size of all records together. Parsing holds up the launch, so it must stay short.
    constexpr std::uintmax_t maxBytes = 64 * 1024;
    if (std::filesystem::file_size(path) > maxBytes) throw std::runtime_error("it is too large");
    return ReadFile(path).value_or("");
}

Json LoadSource(const std::optional<std::string>& replacement) {
    const std::filesystem::path folder = Host::Current().DataFolder();
    const std::filesystem::path own = folder / RemoteRecords::fileName;
    // An existing own file settles the choice: when it is too large or malformed, Fetch gives up
    // instead of trying the replacement.
    if (!folder.empty() && std::filesystem::exists(own)) return ParseJson(ReadOwnFile(own));
    // The replacement holds bare records, so it is wrapped to look like a whole source, and the
    // cohort stays empty.
    if (replacement) return Json::object({{"records", ParseJson(*replacement)}});
    return ParseJson(Resources::Read(RemoteRecords::fileName).value_or("{}"));
}

Fetched Unpack(const Json& source) {
    Fetched result{.cohort = source.value("cohort", "")};
    const Json records = source.value("records", Json::object());
    if (!records.is_object()) throw std::runtime_error("\"records\" must be a JSON object");
    // Each record stays text until it is read, so one with a wrong field does not spoil the
    // others.
    for (const auto& record : records.items()) result.recordTexts[record.key()] = ToText(record.value());
    return result;
}

}  // namespace

void RemoteRecords::Fetch(const std::optional<std::string>& replacement) {
    // The assignment waits until Unpack has returned, so a failure cannot leave half of a source
    // behind.
    try {
        *fetched = Unpack(LoadSource(replacement));
    } catch (const std::exception& error) {
        Log::Warning("RemoteRecords : {} is ignored : {}", fileName, error.what());
    }
}

const std::string& RemoteRecords::CohortName() {
    return fetched->cohort;
}

bool RemoteRecords::Read(const std::string& name, const FieldList& fields) {
    const auto record = fetched->recordTexts.find(name);
    if (record == fetched->recordTexts.end()) return false;
    try {
        ReadFields(record->second, fields);
        return true;
    } catch (const std::exception& error) {
        Log::Warning("RemoteRecords : {} is ignored : {}", name, error.what());
        // Dropped, so that its other readers do not report it again.
        fetched->recordTexts.erase(record);
        return false;
    }
}

}  // namespace coilrun
