/*
 * Reads the skin item that holds an achievement's condition. The outer reader looks at "goal" and
 * hands the same JSON to the reader registered for that goal, which adds the matching condition to
 * the skin. Most goals differ only in the integer they fill, so one template covers them through a
 * pointer to member. To add a goal, give it an entry in ReadersByGoal.
 */
#include "scene/skins/achievement_item_kinds.h"

#include "progression/achievements/conditions.h"

namespace coilrun {
namespace {

using namespace SkinJson;

template <class Condition>
SkinItemReader Needing(int Condition::*needed) {
    return ReaderOf<Condition>([needed](const Json& json, Condition& condition) {
        AllowFields(json, {"goal", "needed"});
        // Without "needed" the condition keeps its own default, and the check below then applies
        // to that default as well. A value of 1 passes, while 0 is rejected.
        ReadField(json, "needed", condition.*needed);
        if (condition.*needed < 1) Reject("\"needed\" must be at least 1");
    });
}

// The key is the text expected in "goal". LoginTwoConsecutiveDays takes no number, since its name
// already fixes the count, so a "needed" beside it is an unexpected field.
SkinItemKinds ReadersByGoal() {
    return {
        {"BallEaten", Needing(&SkinItem_AchievementDonePercent_BallEaten::ballEatenNeeded)},
        {"BlockDestroyed", Needing(&SkinItem_AchievementDonePercent_BlockDestroyed::blockDestroyedNeeded)},
        {"ChallengeCompleted",
         Needing(&SkinItem_AchievementDonePercent_ChallengeCompleted::challengeCompletionNeeded)},
        {"FuryBlock", Needing(&SkinItem_AchievementDonePercent_FuryBlock::furyBlockValueNeeded)},
        {"LoginTwoConsecutiveDays", ReaderOf<SkinItem_AchievementDonePercent_LoginTwoConsecutiveDays>(
                                        [](const Json& json, auto&) { AllowFields(json, {"goal"}); })},
        {"LoginXDays", Needing(&SkinItem_AchievementDonePercent_LoginXDays::loginDaysNeeded)},
        {"PlayCount", Needing(&SkinItem_AchievementDonePercent_PlayCount::playCountNeeded)},
        {"ReachLevel", Needing(&SkinItem_AchievementDonePercent_ReachLevel::levelToReach)},
        {"ReachVSPlace", Needing(&SkinItem_AchievementDonePercent_ReachVSPlace::vsPlaceToReach)},
        {"ScoreInEndless", Needing(&SkinItem_AchievementDonePercent_ScoreInEndless::scoreNeeded)},
        {"VSPlayerEaten", Needing(&SkinItem_AchievementDonePercent_VSPlayerEaten::vsPlayerEatenNeeded)},
    };
}

}  // namespace

SkinItemKinds AchievementSkinItemKinds() {
    // The table is built once and kept inside the closure, so reading an item costs one lookup and
    // the reader can outlive this call.
    const auto read = [readers = ReadersByGoal()](SceneObject& skin, const Json& json) -> SkinItemBase& {
        std::string goal;
        ReadField(json, "goal", goal);
        const auto reader = readers.find(goal);
        // Reject must not return, because the next line uses the iterator. The lookup comes before
        // any reader runs, so an unknown goal adds no condition to the skin.
        if (reader == readers.end()) Reject("there is no goal \"{}\"", goal);
        return reader->second(skin, json);
    };
    return {{SkinItem_AchievementDonePercentBase::kindName, read}};
}

}  // namespace coilrun
