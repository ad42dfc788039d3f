#pragma once

#include "framework/game/game_behaviour.h"
#include "kits/remote/records.h"
#include "kits/remote/remote_config.h"

namespace coilrun {

class Skin;
class SkinList;

/// Dresses the board: each level takes the next skin of the list that a remote record names. Other modes and
/// the shops wear the first of `levelSkins`.
class LevelSkinSelector : public GameBehaviour {
public:
    /// It also holds the boss level's skin.
    Ref<SkinList> levelSkins;
    Ref<SkinList> newColorsSkins;
    Ref<SkinList> newMotifsSkins;
    Ref<SkinList> colorsAndMotifsSkins;
    Ref<SkinList> colorsExtendedSkins;

    static bool UseLevelingSkin();
    void UpdateLevelingUse();

private:
    void OnAwake() override;
    void OnEnable() override;
    void OnLoadGame() override;

    Skin* WantedSkin() const;
    const SkinList& ChosenList() const;

    TKRemoteConfig<TKRC_LevelingColors> remote{true};
};

}  // namespace coilrun
