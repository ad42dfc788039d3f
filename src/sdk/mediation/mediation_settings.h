#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "sdk/mediation/mediation_config.h"
#include "sdk/mediation/mediation_instantiators.h"

namespace coilrun {

/// One mediation that can be chosen. Without an instantiator it cannot be used.
struct MediationData {
    /// The name by which the settings refer to it.
    std::string RelativePath;
    MediationType mediationType{};
    std::shared_ptr<const MediationInstantiatorBase> mediationInstantiator;
};

struct MediationSettingsItem {
    /// The default.
    std::optional<MediationData> mediation;
    /// Lets a tester's choice or the remote record replace the default.
    bool enableMediationAbTesting = false;
};

/// The shipped settings that decide which mediation serves the ads.
class MediationSettings {
public:
    std::optional<MediationData> editorMediation;
    MediationSettingsItem iosSettings;
    MediationSettingsItem androidSettings;
    std::vector<std::optional<MediationData>> allMediationData;

    /// Null, with an error, when the asset is missing.
    static const MediationSettings* Instance();
    static MediationSettings Parse(std::string_view text);

    /// Null, with an error, when the settings name no usable default and nothing overrides it.
    std::unique_ptr<IMediationAdapter> CreateMediationAdapter(
        const std::optional<MediationConfig>& config) const;

    /// Null, with a warning, when no entry has that type.
    const MediationData* GetMediationData(MediationType type) const;
    const MediationSettingsItem& CurrentSettings() const { return androidSettings; }
    const MediationData* GetCurrentMediationData() const;
    const MediationData* GetNonEditorMediationData() const { return GetCurrentMediationData(); }
    bool IsMediationAbTesting() const { return CurrentSettings().enableMediationAbTesting; }
    bool HasInvalidFields() const;

private:
    /// Null when the default stands.
    const MediationData* ChooseOverride(const std::optional<MediationConfig>& config) const;
    const MediationData* GetUsable(MediationType type) const;
};

}  // namespace coilrun
