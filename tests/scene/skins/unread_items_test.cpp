/*
 * Loads a set of rule skins, places a few applicators in the scene and checks which rule items are
 * reported as read by none of them. The applicators and the library must both exist before
 * ReportUnreadRules compares them. A second test launches the whole game and looks for the same
 * report about the shipped rules.
 */
#include "scene/skins/unread_items.h"

#include "playtest/player.h"
#include "progression/tuning/rule_applicators.h"
#include "scene/skins/skin_loader.h"
#include "support/engine_test.h"

namespace coilrun {
namespace {

using ::testing::Each;
using ::testing::HasSubstr;
using ::testing::Not;
using ::testing::UnorderedElementsAre;

using UnreadRulesTest = EngineTest;

TEST_F(UnreadRulesTest, NamesEachItemOfTheRulesThatNoReaderTakesByNameAndKind) {
    WriteAsset("skins/rules.json", R"([
        {"name": "NormalRules", "float InitialSpeed": 6, "float FuryDuration": 12, "int MaxSpeed": 12,
         "string ChallengeName": "Rules", "int Balls StartBallCount": 5},
        {"name": "Hard", "parent": "NormalRules", "bool Invincible": true, "float InitialSpeed": 9},
        {"name": "Look", "float Unread": 1}])");
    auto& library = Make<SkinLibrary>();
    LoadSkins(library, BasicSkinItemKinds());
    Make<SkinItemApplicator_InitialSpeed>().skinItemName = "InitialSpeed";
    Make<SkinItemApplicator_MaxSpeed>().skinItemName = "MaxSpeed";
    // The item is written as "int Balls StartBallCount", and this reader of its second name is
    // enough to count it as read.
    Make<SkinItemApplicator_SnakeStartBallCount>().skinItemName = "StartBallCount";

    ReportUnreadRules(Scene::Main(), library, library.Get("NormalRules"));
    // An item is read under any of its names. A float reader leaves an int of its name unread; a skin outside
    // the rules is not theirs to judge.
    EXPECT_THAT(TakeErrors(), UnorderedElementsAre(HasSubstr("NormalRules : \"FuryDuration\" : no part"),
                                                   HasSubstr("NormalRules : \"MaxSpeed\""),
                                                   HasSubstr("Hard : \"Invincible\"")));
}

TEST(ShippedRulesTest, EveryItemOfTheShippedRulesAndChallengesIsRead) {
    Player player;
    player.Relaunch(1);
    // Other errors of the launch do not matter here. The phrase has to change together with the
    // report's wording, or it would match nothing.
    EXPECT_THAT(player.host.errors, Each(Not(HasSubstr("no part of the game reads"))));
}

}  // namespace
}  // namespace coilrun
