#pragma once

#include "gameplay/board/spawner_logic.h"
#include "kits/remote/records.h"
#include "kits/remote/remote_config.h"

namespace coilrun {

/// The usual rhythm, with barrages made of as many easy, medium and impossible blocks as a remote record
/// says.
class EasierLogic : public BaseSpawnerLogic {
public:
    /// Bounds that are shares of a snake's length, kept within fixed values.
    struct BlockValueRange {
        int minValue = 0;
        int maxValue = 0;
        float minFactor = 0;
        float maxFactor = 0;

        int GetMinValue(int snakeLength) const { return Share(minFactor, snakeLength); }
        int GetMaxValue(int snakeLength) const { return Share(maxFactor, snakeLength); }
        int Share(float factor, int snakeLength) const;
    };

    BlockValueRange easyBlocksRange{.minValue = 1, .maxValue = 10, .minFactor = 0, .maxFactor = 0.1f};
    BlockValueRange mediumBlocksRange{.minValue = 5, .maxValue = 25, .minFactor = 0.5f, .maxFactor = 0.75f};

    int EasyBlockAmount() const { return config.Value().amountOfEasyBlocksInBarrage; }
    int MediumBlockAmount() const { return config.Value().amountOfMediumBlocksInBarrage; }
    int ImpossibleBlockAmount() const { return config.Value().amountOfImpossibleBlocksInBarrage; }
    bool NoBarsBeforeBarrage() const { return config.Value().noBarsBeforeBarrage; }

private:
    bool WantsBars(LineType type) const override;
    void CreateBarrage(bool easyBarrage) override;

    /// Moves up to `amount` random columns out of the pool.
    static ColumnSet TakeColumns(ColumnSet& pool, int amount);

    TKRemoteConfig<TKRC_ControlledLevelGeneration> config{false};
};

}  // namespace coilrun
