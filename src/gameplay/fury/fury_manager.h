#pragma once

#include "framework/game/game_behaviour.h"
#include "kits/remote/records.h"
#include "kits/remote/remote_config.h"

namespace coilrun {

/// Times the quiet period that must pass before a fury block may appear.
class FuryOptionController : public GameBehaviour {
public:
    bool OptionReady() const;
    void ResetTimer() { elapsedTimeWithoutOption = 0; }

private:
    void OnLoadGame() override { ResetTimer(); }
    void Update() override;

    float elapsedTimeWithoutOption = 0;
};

/// The tuning of fury, and the run's count of furies, each of which makes the next fury block dearer.
class FuryManager : public GameBehaviour, public Singleton<FuryManager> {
public:
    Ref<FuryOptionController> furyOptionController;
    float furyOptionPeriod = 5;
    bool useVibrationWhenInFury = false;
    int vibrationBlockMinValue = 20;
    /// The rainbow's period in seconds, its saturation and its brightness.
    float loopPeriod = 0.25f;
    float s = 0.5f;
    float b = 1;

    /// False without a manager.
    static bool FuryAvailable() { return Instance() && Instance()->furyAvailable; }
    static void SetFuryAvailable(bool value);
    bool InstanceFuryAvailable() const { return furyAvailable; }
    void SetInstanceFuryAvailable(bool value) { furyAvailable = value; }
    /// Whether any snake is in fury.
    static bool FuryInProgress();

    /// The length of a fury that a fury block or the roulette starts.
    float FuryDuration() const { return remote.Value().duration + furyDurationBonus; }
    float FurySpeedMultiplicator() const { return remote.Value().speedMultiplier; }
    int MinBlockValue() const { return remote.Value().minBlockValue; }
    int MaxBlockValue() const { return remote.Value().maxBlockValue; }
    int BlockValueValueIncreaseStep() const { return remote.Value().blockValueIncreaseStep; }
    /// The value of the next fury block.
    int StartFuryValue() const;

    int FuryCount() const { return furyCount; }
    void SetFuryCount(int value) { furyCount = value; }
    void NotifyFuryLaunch();

    /// The permanent upgrades. Every load clears them.
    void SetBlockRedutionBonus(int value) { blockValueReductionBonus = value; }
    void SetFuryDUrationBonus(float seconds) { furyDurationBonus = seconds; }

private:
    void OnAwake() override { ClaimInstance(); }
    void OnLoadGame() override;

    TKRemoteConfig<TKRC_FuryParameters> remote{false};
    bool furyAvailable = true;
    int furyCount = 0;
    int blockValueReductionBonus = 0;
    float furyDurationBonus = 0;
};

}  // namespace coilrun
