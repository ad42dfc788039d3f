#pragma once

#include <vector>

#include "gameplay/board/spawner_logic.h"
#include "kits/remote/records.h"
#include "kits/remote/remote_config.h"

namespace coilrun {

/// The logic that is tuned by `SpawnerSettings`. It alone knows the color mode and the interstitial-ad block.
class LegacySpawnerLogic : public RhythmSpawnerLogic {
private:
    SpawnerLogicSettings Tuning() const override;
    int EasyLineBeforeBarrage() const override { return 1; }
    void PlaceBarrageBlock(int column, float factor, bool easyBarrage) override;
    void PlaceLineBlock(int column, float factor) override;
    void PlaceBall(int column) override;

    bool MayPlaceInterBlock() const;
    void PlaceColorBlock(int column, float factor);
    /// The colours within that share of the player's snake, from its head.
    const std::vector<int>& GetEasyBlockValuesInColorMode(float factor);

    TKRemoteConfig<TKRC_InterDuringGame> remote{false};
    std::vector<int> easyColors;
};

}  // namespace coilrun
