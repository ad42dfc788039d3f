/*
 * Supplies the shared rhythm with the values of `SpawnerSettings` and chooses what kind of block
 * fills a cell. The color mode is asked first and takes over both barrages and ordinary lines,
 * where a block's value is then a colour index and not an amount. Outside it, a barrage block may
 * become an interstitial block, and the rest goes to `RhythmSpawnerLogic`. Colour blocks with a
 * factor take their colour from the balls near the player's head.
 */
#include "gameplay/board/legacy_spawner_logic.h"

#include <algorithm>

#include "engine/core/random.h"
#include "gameplay/board/spawner.h"
#include "gameplay/board/spawner_settings.h"
#include "gameplay/leveling/level_manager.h"
#include "gameplay/modes/challenge_status.h"
#include "gameplay/modes/color_mode_manager.h"
#include "gameplay/modes/endless_mode_manager.h"
#include "gameplay/snake/ball.h"
#include "gameplay/snake/ball_snake.h"
#include "gameplay/versus/versus_mode_manager.h"
#include "kits/ads/ads_manager.h"

namespace coilrun {

// The record is built afresh on each call, so a changed setting counts from the next call on.
SpawnerLogicSettings LegacySpawnerLogic::Tuning() const {
    const SpawnerSettings& settings = *SpawnerSettings::Instance();
    return {
        .warmUp = {.enabled = settings.useWarmupPhases,
                   .lineBeforeBarrage = settings.startingPhase.intervalHeight,
                   .ballBeforeBarrage = settings.startingPhase.ballCount,
                   .lineAfterBarrage = settings.secondPhase.intervalHeight},
        .minLinesBetweenBlockLine = settings.intervalHeightMin,
        .maxLinesBetweenBlockLine = settings.intervalHeightMax,
        .minBlockLineBetweenBarrage = settings.barragePeriodMin,
        .maxBlockLineBetweenBarrage = settings.barragePeriodMax,
        .minBlockAmountInBlockLine = settings.blockLineCountMin,
        .maxBlockAmountInBlockLine = settings.blockLineCountMax,
        .minBarrageBlockValueFactor = settings.minBarrageBlockValueFactor,
        .minBlockLineBlockValueFactor = settings.minFirstAndLastBlockLineValueFactor,
        .ballSpawnProbability = settings.intervalBallProbability,
        .barSpawnProbability = settings.barProbability,
        .disableBars = settings.disableBar,
        .disableAIs = settings.disableSnakeAI,
    };
}

// The order of the cases matters: no interstitial block appears in the color mode. Elsewhere one
// may replace only a block whose factor ties it to the snake's length, never a full-range block or
// one of an easy barrage.
void LegacySpawnerLogic::PlaceBarrageBlock(int column, float factor, bool easyBarrage) {
    if (ColorModeManager::ModeEnabled()) {
        // Every barrage of colours is an easy one.
        PlaceColorBlock(column, Tuning().minBarrageBlockValueFactor);
    } else if (factor != Spawner::fullRange && !easyBarrage && MayPlaceInterBlock()) {
        // The value is fixed at 1, so the replaced block does not become harder to pass.
        GetSpawner().SpawnInterBlock(column, CurrentLineIndex(), 1);
    } else {
        RhythmSpawnerLogic::PlaceBarrageBlock(column, factor, easyBarrage);
    }
}

void LegacySpawnerLogic::PlaceLineBlock(int column, float factor) {
    if (ColorModeManager::ModeEnabled()) {
        PlaceColorBlock(column, factor);
    } else {
        RhythmSpawnerLogic::PlaceLineBlock(column, factor);
    }
}

void LegacySpawnerLogic::PlaceBall(int column) {
    GetSpawner().SpawnBall(column, CurrentLineIndex());
}

// Each mode that is running can veto the block through its own remote flag, and a mode that is off
// has no say. After that the previous interstitial block must be gone, no custom challenge may be
// running, and an ad must be ready to show.
bool LegacySpawnerLogic::MayPlaceInterBlock() const {
    if (LevelManager::ModeEnabled() && !remote.Value().useInLevel) return false;
    if (EndlessModeManager::ModeEnabled() && !remote.Value().useInEndless) return false;
    if (VersusModeManager::ModeEnabled() && !remote.Value().useInVersus) return false;
    // There may be no ads manager, which counts as having no ad.
    auto* ads = UniAds::AdsManager::Instance();
    return GetSpawner().IsInterBlockAvailable() && !ChallengeStatus::CustomChallengeInProgress() && ads &&
           ads->InterstitialAvailable();
}

void LegacySpawnerLogic::PlaceColorBlock(int column, float factor) {
    // Drawn from all colours first, and kept as the fallback when the factor finds no easy colour.
    int color = Random::Play().Range(0, ColorModeManager::Instance()->ColorCount());
    if (factor != Spawner::fullRange) {
        const std::vector<int>& easy = GetEasyBlockValuesInColorMode(factor);
        if (!easy.empty()) color = easy[Random::Play().Range(0, static_cast<int>(easy.size()))];
    }
    GetSpawner().SpawnBlock(column, CurrentLineIndex(), color);
}

// The result refers to a shared member and is overwritten by the next call, so it must be used at
// once. The player's snake must exist.
const std::vector<int>& LegacySpawnerLogic::GetEasyBlockValuesInColorMode(float factor) {
    easyColors.clear();
    const BallSnake& player = *BallSnakeManager::Player();
    // With factor 0.25, 13 balls give 3.25 and so the first 3 balls. With 3 balls the share of
    // 0.75 floors to 0 and is raised to 1, so the head ball still counts.
    const int reach = std::max(FloorToInt(static_cast<float>(player.BallCount()) * factor), 1);
    // The second limit matters for a snake without balls, where the reach of 1 would run past the
    // end.
    for (int index = 0; index < std::min(reach, player.BallCount()); ++index) {
        const int color = player.Balls()[index]->Value();
        const bool listed = std::ranges::find(easyColors, color) != easyColors.end();
        // Each colour is listed once, so one that fills most of the share is no likelier to be
        // drawn than one seen a single time.
        if (color != ColorModeManager::lastBallValue && !listed) easyColors.push_back(color);
    }
    return easyColors;
}

}  // namespace coilrun
