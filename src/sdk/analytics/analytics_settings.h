/*
 * Gives the analytics settings one text form, in which VisitFields pairs the key "appleStoreId"
 * with its field, so renaming that key breaks settings already written with it.
 */
#pragma once

#include <string>
#include <string_view>

#include "sdk/remote/record.h"
#include "sdk/settings_asset.h"

namespace coilrun {

struct AnalyticsSettings {
    std::string appleStoreId;

    /// Null when the game ships none.
    static const AnalyticsSettings* Load() { return SettingsAsset<AnalyticsSettings>::Get(); }
    static AnalyticsSettings Parse(std::string_view text) { return ReadRecord<AnalyticsSettings>(text); }

    void VisitFields(FieldVisitor& visit) { visit("appleStoreId", appleStoreId); }
};

}  // namespace coilrun
