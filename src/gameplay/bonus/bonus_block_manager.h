#pragma once

#include "engine/core/event.h"
#include "engine/scene/singleton.h"
#include "kits/remote/records.h"
#include "kits/remote/remote_config.h"

namespace coilrun {

/// The roulette that a destroyed bonus block starts.
class BonusBlockManager : public Component, public Singleton<BonusBlockManager> {
public:
    static inline Event<> OnBonusBlockTriggered;

    TKRemoteConfig<TKRC_BonusBlock> remoteConfig{true};

    bool IsEnabled() const { return remoteConfig.Value().enabled; }
    void Trigger() { OnBonusBlockTriggered.Raise(); }

private:
    void Wake() override { ClaimInstance(); }
};

}  // namespace coilrun
