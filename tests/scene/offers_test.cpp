/*
 * Runs the whole game under a simulated player and checks what comes up around a run: the offers
 * on the return to the menu, the rating box, interstitials, the loot box and the near-miss word. A
 * test stores preferences, launches with a JSON string of remote records, drives Game directly or
 * taps named controls, lets game time pass, then reads the visible texts and controls. What a
 * launch leaves in the preferences carries over to the next launch in the same test. The near-miss
 * tests extend the same fixture with a block that exists for one frame.
 */
#include "engine/physics/collider.h"
#include "engine/scene/scene.h"
#include "engine/storage/preferences.h"
#include "engine/ui/ui_rect.h"
#include "features/back_to_menu/interstitial_placements.h"
#include "features/boss_level/boss_level_logic.h"
#include "features/level_skins/level_skin_selector.h"
#include "features/loot_box/loot_box_logic.h"
#include "features/near_miss/near_caster.h"
#include "features/near_miss/near_text.h"
#include "features/rating/rate_manager.h"
#include "gameplay/leveling/level_manager.h"
#include "gameplay/pieces/block_collider.h"
#include "gameplay/pieces/layers.h"
#include "kits/ads/ads_manager.h"
#include "playtest/player.h"
#include "playtest/sight.h"
#include "progression/shops/grid_shop.h"

namespace coilrun {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;

// With a step of one the skin and the upgrade offer are both due after a run, so seeing just one
// of them shows which goes first.
constexpr const char* bothOffersAlwaysDue = R"({
    "TKRC_SkinUnlockPlacement": {"enabled": true, "gameCountStep": 1},
    "TKRC_PermanentBonusPopUp": {"enabled": true, "gameCountStep": 1},
    "TKRC_DailyRaceV2": {"enabled": true}})";

class OffersTest : public testing::Test {
protected:
    void Launch(std::string records, bool ads = true) {
        player.records = std::move(records);
        player.Relaunch(1, ads);
        player.Wait(1);
    }

    // Start, end and restart happen within one call, with no frame between them. Whatever follows
    // the return to the menu needs the Wait that callers add.
    static void LoseARun() {
        Game& game = *Game::Instance();
        game.GameStart();
        game.GameOver();
        game.Restart();
    }

    // Titles come back in the order of this list, not of the screen, and once each. ElementsAre
    // with one title therefore also claims that the other three are absent.
    static std::vector<std::string> OffersOnScreen() {
        const std::vector<std::string> texts = VisibleTexts();
        std::vector<std::string> titles;
        for (const char* title : {"Having fun?", "Boss level!", "New skin!", "Upgrade!"}) {
            if (std::ranges::count(texts, title) > 0) titles.emplace_back(title);
        }
        return titles;
    }

    void TapAndWait(std::string_view control, double seconds = 1) {
        player.Tap(control);
        player.Wait(seconds);
    }

    // Callers expect the reward, so the 3.2 seconds have to be long enough for the video to count
    // as watched before it is closed.
    void WatchVideo(std::string_view control) {
        TapAndWait(control, 3.2);
        TapAndWait("Ad.Close");
    }

    static Skin* Worn(int layer) { return SkinManager::Instance()->GetSkin(layer); }

    Player player;
};

TEST_F(OffersTest, EachReturnToTheMenuMakesTheFirstOfferThatIsDue) {
    player.Store("Level", 3);
    Launch(R"({"TKRC_SkinUnlockPlacement": {"enabled": true, "gameCountStep": 2},
               "TKRC_PermanentBonusPopUp": {"enabled": true, "gameCountDelay": 2, "gameCountStep": 1}})");
    // A reload of the menu is no game.
    Game::Instance()->Restart();
    // The rows depend on their order, as each lost run moves the game counts on: level 3 brings
    // the boss offer after the first run, the upgrade follows after the second and the skin after
    // the third.
    const std::pair<const char*, const char*> turns[] = {
        {"Boss level!", "BossOffer.No"}, {"Upgrade!", "UpgradeOffer.No"}, {"New skin!", "SkinOffer.No"}};
    for (const auto& [title, decline] : turns) {
        LoseARun();
        player.Wait(3);
        EXPECT_THAT(OffersOnScreen(), ElementsAre(title));
        TapAndWait(decline);
        EXPECT_TRUE(FindControl("Menu.Options")) << title;
    }
}

TEST_F(OffersTest, AnOfferWaitsForTheRatingBoxAndWithoutAdsLeadsBackToTheMenu) {
    Launch(bothOffersAlwaysDue, false);
    RateManager::Instance()->debug_forceCanRate = true;
    LoseARun();
    player.Wait(3);
    EXPECT_THAT(OffersOnScreen(), ElementsAre("Having fun?"));
    TapAndWait("Rate.Close");
    EXPECT_THAT(OffersOnScreen(), ElementsAre("New skin!"));
    // There is no video to play here, and the tap must still end at the menu.
    TapAndWait("SkinOffer.Get");
    EXPECT_TRUE(FindControl("Menu.Options"));
}

TEST_F(OffersTest, OneInterstitialFollowsTheRatingBoxAndNoneCoversIt) {
    Launch("{}");
    RateManager::Instance()->debug_forceCanRate = true;
    player.Wait(61);
    LoseARun();
    player.Wait(1);
    // The order of taps carries the claim: the star is reached with no ad closed before it, one ad
    // is closed after it, and then the menu is there without a second.
    TapAndWait("Rate.Star.2", 2);
    TapAndWait("Ad.Close", 2);
    EXPECT_TRUE(FindControl("Menu.Options"));
}

TEST_F(OffersTest, AfterARaceTheRatingBoxComesBeforeTheStandingsAndNoOfferIsMade) {
    Launch(bothOffersAlwaysDue);
    RateManager::Instance()->debug_forceCanRate = true;
    player.Wait(3);
    TapAndWait("Menu.DailyRace");
    WatchVideo("DailyRace.Start");
    LoseARun();
    player.Wait(3);
    // RETRY belongs to the standings, which have to hold back until the rating box is closed.
    EXPECT_THAT(VisibleTexts(), Not(Contains("RETRY")));
    TapAndWait("Rate.Close");
    TapAndWait("DailyRace.Close");
    EXPECT_THAT(OffersOnScreen(), IsEmpty());
}

TEST_F(OffersTest, ThePlacementAfterARestartGivesWayToTheSkinOffer) {
    Launch(bothOffersAlwaysDue);
    Scene::Main().Create("Placement").Add<InterstitialPlacementOnRestartAfterGameWasStarted>();
    LoseARun();
    int opportunities = 0;
    // Subscribed after the run, so this counts what is raised during the second in which the skin
    // offer comes up.
    UniAds::AdsManager::onInterstitialOpportunity.Subscribe(&player, [&] { ++opportunities; });
    player.Wait(1);
    EXPECT_EQ(opportunities, 0);
}

TEST_F(OffersTest, TheBossLevelIsDueOnItsCohortsSchedule) {
    // An empty cohort starts at level 3 and repeats every 5 levels. A step of 0 or less leaves the
    // start level alone. In the last row the due levels would be -2147483648, -1 and 2147483646,
    // none within 1 to 14, while the distance from the start to level 3 does not fit an int.
    const std::pair<const char*, std::vector<int>> schedules[] = {
        {"", {3, 8, 13}},
        {R"("Step": 0)", {3}},
        {R"("Step": -1)", {3}},
        {R"("IsActive": false)", {}},
        {R"("StartLevel": -2147483648, "Step": 2147483647)", {}}};
    for (const auto& [cohort, wanted] : schedules) {
        // Doubled braces print as single ones, so the second row launches with
        // {"QXBossLevelCohort": {"Step": 0}}.
        Launch(fmt::format(R"({{"QXBossLevelCohort": {{{}}}}})", cohort));
        std::vector<int> due;
        for (int level = 1; level <= 14; ++level) {
            Preferences::SetInt(LevelManager::level_keySave, level);
            if (BossLevelLogic::ShouldDisplay()) due.push_back(level);
        }
        EXPECT_EQ(due, wanted) << cohort;
    }
}

TEST_F(OffersTest, TheBossSkinLastsOneRun) {
    player.Store("Level", 3);
    Launch("{}");
    const Skin* ordinary = Worn(SkinManager::boardLayer);
    LoseARun();
    player.Wait(1);
    WatchVideo("BossOffer.Get");
    EXPECT_EQ(Worn(SkinManager::boardLayer),
              Scene::Main().Find<LevelSkinSelector>()->levelSkins->bossLevelSkin);
    // This is the run played in the boss skin; its restart has to bring back the board noted
    // before the offer.
    LoseARun();
    EXPECT_EQ(Worn(SkinManager::boardLayer), ordinary);
}

TEST_F(OffersTest, TheLootBoxGivesALockedSkinAndStaysAwayWhenNoneIsLeft) {
    const char* records = R"({"QXLootBoxCohort": {"IsActive": true, "CooldownMinute": 0}})";
    Launch(records);
    SkinSelector* lastLocked = nullptr;
    // Unlocks every entry and then locks the last again, which leaves the box a single skin to
    // give and makes its choice predictable.
    for (SkinSelector* entry : Scene::Main().Find<LootBoxLogic>()->SkinSelectorsParent->SkinSelectors()) {
        SkinLock::SetIsUnlocked(*entry, true);
        lastLocked = entry;
    }
    SkinLock::SetIsUnlocked(*lastLocked, false);
    player.Wait(16);
    WatchVideo("Menu.LootBox");
    EXPECT_TRUE(SkinLock::IsUnlocked(*lastLocked));
    EXPECT_TRUE(lastLocked->SkinSelected());

    Launch(records);
    // The same wait after which the box could be tapped above, so its absence now comes from the
    // unlocked skins.
    player.Wait(16);
    EXPECT_FALSE(FindControl("Menu.LootBox"));
}

class NearMissTest : public OffersTest {
protected:
    /// Starts a run with something on the blocks' layer just ahead, which takes no hits, and lets it be seen.
    void SightABlock() {
        Launch(R"({"QXNearCohort": {"IsActive": true, "UseText": true}})");
        NearCaster::OnNear.Subscribe(&player, [this](Vec3 point) { misses.push_back(point); });
        Game::Instance()->GameStart();
        player.Wait(0.4);
        SceneObject& block = Scene::Main().Create("Block");
        block.SetLayer(layers::block);
        // For a box of side one, the centre half a unit further on puts the near edge at seenAt:
        // from an origin at y 2 the edge is at 2.9 and the centre at 3.4.
        seenAt = NearCaster::Origin() + Vec2(0, 0.9f);
        block.SetPosition({seenAt + Vec2(0, 0.5f), 0});
        block.Add<BoxCollider>();
        // One frame is enough for the block to be sighted. It is destroyed right after, so the run
        // cannot collide with it.
        player.RunFrame();
        block.DestroyNow();
    }

    Vec2 seenAt{};
    std::vector<Vec3> misses;
};

TEST_F(NearMissTest, ABlockThatIsPassedFlashesTheWordWhereItWasSeen) {
    SightABlock();
    player.Wait(0.45);
    ASSERT_EQ(misses.size(), 1u);
    EXPECT_NEAR(misses[0].y, seenAt.y, 0.05f);
    EXPECT_THAT(VisibleTexts(), Contains("Close!"));
    EXPECT_NEAR(Scene::Main().Find<NearText>()->Object().Position().y, seenAt.y, 0.2f);
}

TEST_F(NearMissTest, AHitIsNoMiss) {
    SightABlock();
    // Raised after the sighting but before the wait in which the other test gets its miss, so the
    // hit must cancel one that is already pending.
    Block_Collider::OnAnyBlockHit.Raise();
    player.Wait(0.45);
    EXPECT_THAT(misses, IsEmpty());
}

}  // namespace
}  // namespace coilrun
