/*
 * Feeds malformed JSON assets to the readers of goals and upgrades and checks both what is
 * reported and what remains usable. ElementsAre matches the whole list of errors in order, so an
 * extra or a missing report fails too.
 */
#include <gmock/gmock.h>

#include "progression/upgrades/bonus.h"
#include "scene/screens/upgrade_file.h"
#include "scene/skins/goal_item_kind.h"
#include "scene/skins/skin_loader.h"
#include "support/engine_test.h"

namespace coilrun {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

using ChallengeFilesTest = EngineTest;

TEST_F(ChallengeFilesTest, AMalformedGoalIsReportedWithItsFileAndEntryAndLeftOut) {
    WriteAsset("skins/challenges.json", R"([
        {"name": "Unknown", "goal Goal": {"kind": "Fly"}},
        {"name": "Short", "goal Goal": {"kind": "ScoreXInYTime", "score": 5}},
        {"name": "Negative", "goal Goal": {"kind": "DieQuick", "time": -1}},
        {"name": "Misspelt", "goal Goal": {"kind": "Score", "score": 5, "tme": 9}},
        {"name": "Sound", "goal Goal": {"kind": "Score", "score": 5}}])");
    auto& library = Make<SkinLibrary>();
    LoadSkins(library, {{"goal", ReadGoal}});
    // In the order of the file: an unknown kind, a timed goal without its time, a time below zero,
    // and a key that the goal does not know.
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("challenges.json : Unknown"), HasSubstr(": Short"),
                                          HasSubstr(": Negative"), HasSubstr(": Misspelt")));
    EXPECT_EQ(library.List("challenges").skins.size(), 1u);
}

TEST_F(ChallengeFilesTest, AMalformedUpgradeIsReportedAndCannotBeBought) {
    WriteAsset("upgrades.json",
               R"({"extraBalls": {"name": "Balls", "description": "", "levels": "many", "icon": null}})");
    auto& bonus = Make<Bonus>();
    ReadUpgrade("extraBalls", bonus);
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("upgrades.json : extraBalls")));
    // A failed read leaves the bonus full, so it has no level left to sell.
    EXPECT_TRUE(bonus.IsFull());
}

}  // namespace
}  // namespace coilrun
