/*
 * Fetches the input as remote settings and cohorts, then checks that each record type reads back
 * from its written form.
 */
#include "fuzz_target.h"
#include "kits/remote/cohorts.h"
#include "kits/remote/records.h"

namespace coilrun {
namespace {

/// Whatever was read must survive the cache unchanged.
template <class Record>
void CheckRecord(const Record&) {
    // The argument only supplies the type; the record itself is whatever Fetch left behind.
    const std::string cached = WriteRecord(Tamrisk::GetItemOrDefault<Record>());
    Check(WriteRecord(ReadRecord<Record>(cached)) == cached, "a record changed in the cache");
}

}  // namespace

void Fuzz(std::string_view text, HeadlessHost&, Runtime&) {
    RemoteRecords::Fetch(std::string(text));
    std::apply([](const auto&... records) { (CheckRecord(records), ...); },
               std::tuple_cat(AllRemoteSettings{}, AllCohorts{}));
}

}  // namespace coilrun
