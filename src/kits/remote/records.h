/*
 * Declares plain records of remotely set values, with defaults in the member initialisers and a
 * `VisitFields` that passes each field to a visitor under a quoted name. `TKRemoteConfig` holds
 * one such type: it starts from the defaults or a cached JSON copy, and replaces that when the SDK
 * has answered. The records check nothing themselves, so range checks fall to the code that reads
 * them. `AllRemoteSettings` gathers the record types in one tuple, to which a new record has to be
 * added by hand.
 */
#pragma once

#include <tuple>

#include "sdk/remote/record.h"

// The records that `TKRemoteConfig` reads. Their values come from outside: expect any number, in enumerations
// too.

namespace coilrun {

// Numbered by position: `levels` is 0, `endless` 1 and `versus` 2. Inserting a name before the end
// would shift the numbers after it, and a switch needs a branch for values such as 7.
enum class TKRC_GameModeEnum { levels, endless, versus };

/// The roulette block.
struct TKRC_BonusBlock {
    bool enabled = false;
    bool allowFuryBlocks = false;
    bool allowBonusInFury = false;
    // A record can bring 0 or a negative number, so code that divides by this or takes a remainder
    // has to check it first.
    int spawnLinePeriod = 15;
    int spawnLineDelta = 5;
    int spawnLineStartDelay = 0;
    float animationDuration = 2;

    // A field left out here never reaches the visitor, so adding a member also means adding a
    // line.
    void VisitFields(FieldVisitor& visit) {
        visit("enabled", enabled);
        visit("allowFuryBlocks", allowFuryBlocks);
        visit("allowBonusInFury", allowBonusInFury);
        visit("spawnLinePeriod", spawnLinePeriod);
        visit("spawnLineDelta", spawnLineDelta);
        visit("spawnLineStartDelay", spawnLineStartDelay);
        visit("animationDuration", animationDuration);
    }
};

/// The easier board.
struct TKRC_ControlledLevelGeneration {
    bool enabled = false;
    // Nothing limits the three amounts or their sum. The defaults come to one block, but a record
    // may hold negative or very large numbers.
    int amountOfEasyBlocksInBarrage = 1;
    int amountOfMediumBlocksInBarrage = 0;
    int amountOfImpossibleBlocksInBarrage = 0;
    // True by default even while `enabled` is false, so it says nothing about whether the feature
    // is on.
    bool noBarsBeforeBarrage = true;

    void VisitFields(FieldVisitor& visit) {
        visit("enabled", enabled);
        visit("amountOfEasyBlocksInBarrage", amountOfEasyBlocksInBarrage);
        visit("amountOfMediumBlocksInBarrage", amountOfMediumBlocksInBarrage);
        visit("amountOfImpossibleBlocksInBarrage", amountOfImpossibleBlocksInBarrage);
        visit("noBarsBeforeBarrage", noBarsBeforeBarrage);
    }
};

struct TKRC_DailyRaceV2 {
    bool enabled = false;
    // The underscore is part of the name passed to the visitor, unlike the camel case used in the
    // other records here.
    bool allow_retry = true;

    void VisitFields(FieldVisitor& visit) {
        visit("enabled", enabled);
        visit("allow_retry", allow_retry);
    }
};

struct TKRC_DefaultGameMode {
    // May hold a number that matches no enumerator, so compare it with the known modes before
    // using it as an index.
    TKRC_GameModeEnum gameMode = TKRC_GameModeEnum::levels;
    bool disableGameModes = false;
    bool disableChallenges = false;

    void VisitFields(FieldVisitor& visit) {
        visit("gameMode", gameMode);
        visit("disableGameModes", disableGameModes);
        visit("disableChallenges", disableChallenges);
    }
};

struct TKRC_DistanceMode {
    bool enabled = false;
    float speedMultiplier = 1.1f;
    bool clampMaxSpeed = false;

    void VisitFields(FieldVisitor& visit) {
        visit("enabled", enabled);
        visit("speedMultiplier", speedMultiplier);
        visit("clampMaxSpeed", clampMaxSpeed);
    }
};

/// The extra analytics events.
struct TKRC_ExtraEvents {
    bool enabled = false;

    void VisitFields(FieldVisitor& visit) { visit("enabled", enabled); }
};

struct TKRC_FuryParameters {
    // Nothing keeps this at or below `maxBlockValue`. A record may bring 60 and 50, and
    // `std::clamp` with its bounds in that order is undefined.
    int minBlockValue = 25;
    int maxBlockValue = 50;
    // By the defaults, five steps lead from 25 to 50; with a step of 0, a loop that counts up by
    // it would never end.
    int blockValueIncreaseStep = 5;
    float duration = 8;
    float speedMultiplier = 1.5f;

    void VisitFields(FieldVisitor& visit) {
        visit("minBlockValue", minBlockValue);
        visit("maxBlockValue", maxBlockValue);
        visit("blockValueIncreaseStep", blockValueIncreaseStep);
        visit("duration", duration);
        visit("speedMultiplier", speedMultiplier);
    }
};

/// The modes whose board holds blocks that start an ad break.
struct TKRC_InterDuringGame {
    // The three flags are independent, so any combination can arrive, including none.
    bool useInEndless = false;
    bool useInVersus = false;
    bool useInLevel = false;

    void VisitFields(FieldVisitor& visit) {
        visit("useInEndless", useInEndless);
        visit("useInVersus", useInVersus);
        visit("useInLevel", useInLevel);
    }
};

/// Which list of board skins the levels go through.
struct TKRC_LevelingColors {
    // Numbered from `LEGACY` at 0 to `COLORS_EXTENDED` at 4; the order has to stay as it is for
    // numbers that arrive from outside.
    enum class LevelingSkinType { LEGACY, COLORS, MOTIFS, COLORS_AND_MOTIFS, COLORS_EXTENDED };

    LevelingSkinType type = LevelingSkinType::LEGACY;

    void VisitFields(FieldVisitor& visit) { visit("type", type); }
};

struct TKRC_LevelingSettings {
    // Both switches here start true, so a default record turns them on, whereas the `enabled`
    // switches of the other records start off.
    bool useColors = true;
    bool saveStatsBetweenLevels = true;

    void VisitFields(FieldVisitor& visit) {
        visit("useColors", useColors);
        visit("saveStatsBetweenLevels", saveStatsBetweenLevels);
    }
};

/// The upgrade screen.
struct TKRC_PermanentBonus {
    bool enabled = false;

    void VisitFields(FieldVisitor& visit) { visit("enabled", enabled); }
};

/// The upgrade offer.
struct TKRC_PermanentBonusPopUp {
    bool enabled = false;
    int gameCountDelay = 1;
    // A record may bring 0, which a reader that takes a remainder by this step has to rule out.
    int gameCountStep = 3;

    void VisitFields(FieldVisitor& visit) {
        visit("enabled", enabled);
        visit("gameCountDelay", gameCountDelay);
        visit("gameCountStep", gameCountStep);
    }
};

/// The skin offer.
struct TKRC_SkinUnlockPlacement {
    bool enabled = false;
    // Starts at 0, where the upgrade offer's delay starts at 1; the steps are equal.
    int gameCountDelay = 0;
    int gameCountStep = 3;

    void VisitFields(FieldVisitor& visit) {
        visit("enabled", enabled);
        visit("gameCountDelay", gameCountDelay);
        visit("gameCountStep", gameCountStep);
    }
};

struct TKRC_SkipLevelMenuButton {
    // Called `isActive` here and in the visitor, not `enabled` as in many of the records above.
    bool isActive = false;

    void VisitFields(FieldVisitor& visit) { visit("isActive", isActive); }
};

struct TKRC_SnakeVerticalSpeed {
    // The default of 1 leaves any speed multiplied by it unchanged; 0 would stop the movement and
    // a negative number would reverse it.
    float speedMultiplier = 1;

    void VisitFields(FieldVisitor& visit) { visit("speedMultiplier", speedMultiplier); }
};

using AllRemoteSettings =
    std::tuple<TKRC_BonusBlock, TKRC_ControlledLevelGeneration, TKRC_DailyRaceV2, TKRC_DefaultGameMode,
               TKRC_DistanceMode, TKRC_ExtraEvents, TKRC_FuryParameters, TKRC_InterDuringGame,
               TKRC_LevelingColors, TKRC_LevelingSettings, TKRC_PermanentBonus, TKRC_PermanentBonusPopUp,
               TKRC_SkinUnlockPlacement, TKRC_SkipLevelMenuButton, TKRC_SnakeVerticalSpeed>;

}  // namespace coilrun
