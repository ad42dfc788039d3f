#pragma once

#include <string_view>

#include "engine/render/sprite.h"
#include "engine/storage/serialized_resourced_asset.h"
#include "engine/tween/ease.h"

namespace coilrun {

struct LeagueSettings {
    /// In seconds.
    int LeagueChangeTotalDuration = 0;
    Ease AnimationEase = Ease::OutQuad;
    Sprite CompletedCrown;
    Sprite ActiveCrown;
};

struct LeaderboardRanks {
    Sprite gold;
    Sprite silver;
    Sprite bronze;

    /// 0 is the first. Beyond the third there is no sprite.
    Sprite GetRankSprite(int rank) const {
        return rank == 0 ? gold : rank == 1 ? silver : rank == 2 ? bronze : Sprite();
    }
};

/// The art and timing of the older race's board and of the league display.
struct LeaderboardSettings : SerializedResourcedAsset<LeaderboardSettings> {
    coilrun::LeagueSettings LeagueSettings;
    coilrun::LeaderboardRanks LeaderboardRanks;

    static LeaderboardSettings Parse(std::string_view text);
    /// The stored settings, or blank ones when those cannot be read.
    static LeaderboardSettings Current() { return Instance() ? *Instance() : LeaderboardSettings{}; }
};

}  // namespace coilrun
