#include "scene/unread_rules.h"

#include "gameplay/tuning/rule_applicators.h"
#include "kits/skin/looked_up_item.h"
#include "playtest/player.h"
#include "scene/skins/skin_loader.h"
#include "support/engine_test.h"

namespace coilrun {
namespace {

using ::testing::Each;
using ::testing::HasSubstr;
using ::testing::Not;
using ::testing::UnorderedElementsAre;

using UnreadRulesTest = EngineTest;

/// As a part that looks its rule up for itself, with no applicator, reads it.
const LookedUpItem<SkinItem_BoolBase> lookedUp("LookedUp");

TEST_F(UnreadRulesTest, NamesEachItemOfTheRulesThatNoReaderTakesByNameAndKind) {
    WriteAsset("skins/rules.json", R"([
        {"name": "NormalRules", "float InitialSpeed": 6, "float FuryDuration": 12, "int MaxSpeed": 12,
         "string ChallengeName": "Rules", "int Balls StartBallCount": 5, "bool LookedUp": true},
        {"name": "Hard", "parent": "NormalRules", "bool Invincible": true, "float InitialSpeed": 9,
         "float LookedUp": 1},
        {"name": "Look", "float Unread": 1}])");
    auto& library = Make<SkinLibrary>();
    LoadSkins(library, BasicSkinItemKinds());
    Make<SkinItemApplicator_InitialSpeed>().skinItemName = "InitialSpeed";
    Make<SkinItemApplicator_MaxSpeed>().skinItemName = "MaxSpeed";
    Make<SkinItemApplicator_SnakeStartBallCount>().skinItemName = "StartBallCount";

    ReportUnreadRules(Scene::Main(), library, library.Get("NormalRules"));
    // An item is read under any of its names, by an applicator or a lookup of the game's own. A float reader
    // leaves an int of its name unread, and says what it reads; a skin outside the rules is not theirs to
    // judge.
    EXPECT_THAT(
        TakeErrors(),
        UnorderedElementsAre(
            HasSubstr(
                "skins/rules.json : NormalRules : \"FuryDuration\" : no part of the game reads an item of "
                "that name, so it changes nothing"),
            HasSubstr("skins/rules.json : NormalRules : \"MaxSpeed\" : no part of the game reads it as this "
                      "kind, only as \"float MaxSpeed\", so"),
            HasSubstr("skins/rules.json : Hard : \"Invincible\" : no part"),
            HasSubstr("Hard : \"LookedUp\" : no part of the game reads it as this kind, only as \"bool "
                      "LookedUp\"")));
}

TEST(ShippedRulesTest, EveryItemOfTheShippedRulesAndChallengesIsRead) {
    Player player;
    player.Relaunch(1);
    EXPECT_THAT(player.host.errors, Each(Not(HasSubstr("no part of the game reads"))));
}

}  // namespace
}  // namespace coilrun
