#pragma once

#include <optional>

#include "engine/core/launch_state.h"
#include "kits/remote/ab_test_actions.h"
#include "sdk/tamrisk.h"

namespace coilrun {

/// Gives a cohort record its slot for the launch. A record may declare `flag`, raised when it is fetched, and
/// `logLabel`, logged with its `IsActive` at each read; and it may hide the two hooks below.
template <class Record>
struct CohortRecord {
    static void Initialize() { Tamrisk::SubscribeOnInitFinishedEvent(&GetLTValuesAfterTKInit); }

    /// The defaults before the fetch. Some records log each read, so keep what is needed in play.
    static const Record& GetConfig() {
        std::optional<Record>& config = Config();
        if (!config) {
            config = Tamrisk::GetItemOrDefault<Record>();
            config->OnReadBeforeFetch();
        }
        if constexpr (requires { Record::logLabel; }) {
            Log::Info("{}: {}", Record::logLabel, FlagText(config->IsActive));
        }
        return *config;
    }

    void OnReadBeforeFetch() {}
    void OnFetched(bool /*sdkHadRecord*/) {}

private:
    static std::optional<Record>& Config() {
        static LaunchState<std::optional<Record>> config;
        return *config;
    }

    static void GetLTValuesAfterTKInit() {
        const std::optional<Record> fetched = Tamrisk::GetItem<Record>();
        Config() = fetched.value_or(Record{});
        Config()->OnFetched(fetched.has_value());
        if constexpr (requires { Record::flag; }) ABTestActions::OnABTestInitialize.Raise(Record::flag);
    }
};

}  // namespace coilrun
