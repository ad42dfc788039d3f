/*
 * Plays the skin shops and the skin offer of the launched game by taps, and checks what they show,
 * take and give. A test stores balls, payments or progress first, then launches through Start, so
 * that the launch finds them, and taps its way from the menu. The results are read from the
 * controls and texts on the screen, from the stored preferences, and from what the fixture gathers
 * through two events: the skins unlocked and the opportunities for an interstitial.
 */
#include <climits>
#include <map>

#include <gmock/gmock.h>

#include "engine/scene/scene.h"
#include "engine/storage/preferences.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/ui_rect.h"
#include "kits/ads/ads_manager.h"
#include "kits/localisation/localised_texts.h"
#include "playtest/player.h"
#include "playtest/sight.h"
#include "progression/achievements/achievement_item.h"
#include "progression/offers/skin_offer.h"
#include "progression/shops/block_shop.h"
#include "progression/shops/grid_shop.h"
#include "scene/skins/skin_library.h"
#include "support/listening.h"

namespace coilrun {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::UnorderedElementsAreArray;

class SkinShopsTest : public testing::Test, public Player {
protected:
    SkinShopsTest() {
        records = R"({"TKRC_SkinUnlockPlacement": {"enabled": true}})";
        Store("MoneyManager_Money_Initialized_Ball", 1);
        // Names are kept in the order of unlocking and repeats are not dropped, so a skin reported
        // twice fails the tests that compare the list.
        SkinLock::onFirstUnlock.Subscribe(
            this, [this](const SkinSelector& entry) { unlocked.push_back(SkinNameID(entry)); });
        UniAds::AdsManager::onInterstitialOpportunity.Subscribe(this, [this] { ++opportunities; });
    }

    // Errors that the host gathered fail a test here even when its own expectations hold.
    void TearDown() override { EXPECT_THAT(host.errors, IsEmpty()); }

    /// Free skins are recorded at launch, and do not count as unlocked here.
    void Start() {
        // Ads are on, as several tests pay with a video and close it by "Ad.Close".
        Relaunch(1, true);
        Wait(1);
        unlocked.clear();
    }

    void TapAndWait(std::string_view control, double seconds = 0.6) {
        Tap(control);
        Wait(seconds);
    }

    /// Whether the menu's button shows that shop's badge.
    template <class Notification>
    static bool Badged() {
        // Both kinds of badge sit on the same button of the menu, so the menu must be showing; the
        // type picks the badge, and index 1 is its visible state.
        return FindControl("Menu.Skins")->Require<Notification>().activator->SelectedIndex() == 1;
    }

    static UnlockSkinPopUpLogic& Offer() { return *UnlockSkinPopUpLogic::Instance(); }

    /// The skins of the collection that are paid for in balls or videos, as shipped.
    static std::vector<std::string> PaidSkins() {
        std::vector<std::string> paid;
        for (const auto* lock : Scene::Main().FindAll<SkinGridButton_StateActivator>(true)) {
            const ESkinLockType type = lock->SkinLockedByType();
            if (type == ESkinLockType::Balls || type == ESkinLockType::RewardedVideos)
                paid.push_back(SkinNameID(*lock->skinSelector));
        }
        return paid;
    }

    std::vector<std::string> unlocked;
    // Start does not reset this, unlike the list above: it counts from the beginning of the test.
    int opportunities = 0;
};

// Each step changes one stored value and keeps the earlier ones. With 41 balls already paid on
// Koi, 14 more light the blocks' badge and 13 do not. From nothing, 15 balls light both badges,
// where 14 lit neither.
TEST_F(SkinShopsTest, BadgesShowWhatCanBeHadNowAndGoOnceItIsTaken) {
    const struct {
        const char* key;
        int stored;
        bool grid;
        bool blocks;
    } steps[] = {
        {"MoneyManager_Money_Ball", 14, false, false},     {"LockedBlock_BallSpent_Koi", 41, false, true},
        {"MoneyManager_Money_Ball", 13, false, false},     {"Achievement_PlayCount", 20, true, false},
        {"LockActivator_Unlocked_Brine", 1, false, false}, {"LockedBlock_BallSpent_Koi", 0, false, false},
        {"MoneyManager_Money_Ball", 15, true, true},
    };
    for (const auto& step : steps) {
        if (IsRunning()) Quit();
        Store(step.key, step.stored);
        Start();
        SCOPED_TRACE(fmt::format("{} = {}", step.key, step.stored));
        EXPECT_EQ(Badged<ActivateSkinGridButtonAvailableNotification>(), step.grid);
        EXPECT_EQ(Badged<ActivateSnakeSkinAvailableNotification>(), step.blocks);
    }

    // Both badges stood for the same 15 balls, so buying Sprout in the collection must put out the
    // blocks' badge too.
    for (const char* control : {"Menu.Skins", "Grid.Sprout", "Shop.Blocks", "Shop.Back"}) TapAndWait(control);
    EXPECT_FALSE(Badged<ActivateSkinGridButtonAvailableNotification>());
    EXPECT_FALSE(Badged<ActivateSnakeSkinAvailableNotification>());
    EXPECT_THAT(unlocked, ElementsAre("Sprout"));
}

// Payments at the ends of int: a negative one counts as nothing paid, and a huge one as paid in
// full.
TEST_F(SkinShopsTest, DamagedPaymentsNeitherOverflowNorRaiseAPrice) {
    Store("MoneyManager_Money_Ball", INT_MAX);
    Store("LockedBlock_BallSpent_Sprout", INT_MIN);
    Store("LockedBlock_BallSpent_Bonbon", INT_MAX);
    Store("RewardedSeenCount_Haunt", INT_MAX);
    Start();
    for (const char* control : {"Menu.Skins", "Shop.Blocks", "Locked.Sprout"}) TapAndWait(control);
    // Sprout costs 15, and the tap has just paid one ball, which leaves 14. Had INT_MIN been
    // subtracted from the price, the rest would have overflowed.
    EXPECT_THAT(VisibleTexts(), Contains("14"));
    EXPECT_TRUE(FindControl("Skin.Bonbon"));

    TapAndWait("Shop.Collection");
    TapAndWait("Grid.Haunt", 4);
    TapAndWait("Ad.Close");
    // One more video seen must not wrap the count round, yet it still unlocks the skin.
    EXPECT_EQ(Preferences::GetInt("RewardedSeenCount_Haunt"), INT_MAX);
    EXPECT_THAT(unlocked, ElementsAre("Haunt"));
}

TEST_F(SkinShopsTest, ABlockFlinchesAndSoundsAHitOnlyForABallPaid) {
    Store("MoneyManager_Money_Ball", 1);
    Start();
    for (const char* control : {"Menu.Skins", "Shop.Blocks"}) TapAndWait(control);
    // Takes up the sound of the taps so far, which would otherwise count towards the first peak.
    Listen(host, 1.5f);
    // The only ball goes with the first tap, so the second is refused.
    for (const bool paid : {true, false}) {
        TapAndWait("Locked.Sprout", 0.1);
        const Animator& block = FindControl("Locked.Sprout")->Require<Animator>();
        EXPECT_EQ(block.CurrentState() == Symbol("Hit"), paid) << (paid ? "paid" : "refused");
        EXPECT_EQ(Peak(Listen(host, 1.2f)) > 0.05f, paid) << (paid ? "paid" : "refused");
    }
    // The refused tap has added nothing to the payment.
    EXPECT_EQ(Preferences::GetInt("LockedBlock_BallSpent_Sprout"), 1);
}

/// Where a control and the list that it scrolls in are on the screen.
std::pair<Rect, Rect> TileAndList(const SceneObject& tile) {
    // The tile must lie inside a scroll view. Both rectangles are in screen pixels, so their edges
    // compare directly.
    return {tile.Require<UIRect>().ScreenBounds(),
            tile.GetInParents<ScrollView>()->Object().Require<UIRect>().ScreenBounds()};
}

TEST_F(SkinShopsTest, ATapShowsTheWholeTileInTheCollectionFirst) {
    Start();
    TapAndWait("Menu.Skins");
    // Names rather than objects, since the game is launched anew for each tile below.
    std::vector<std::string> tiles;
    for (const SceneObject* control : ReachableControls()) {
        if (control->Name().starts_with("Grid.")) tiles.emplace_back(control->Name());
    }
    ASSERT_FALSE(tiles.empty());
    // The first that the edge of the list cuts, and the last.
    const auto cut = std::ranges::find_if(tiles, [](const std::string& name) {
        // y is the lower edge: in a list from 100 to 900, a tile from 60 to 180 is cut, as 60 <
        // 100 and 180 > 100.
        const auto [tile, list] = TileAndList(*FindControl(name));
        return tile.y < list.y && tile.Max().y > list.y;
    });
    ASSERT_NE(cut, tiles.end());
    for (const std::string& name : {*cut, tiles.back()}) {
        // A fresh launch undoes the scrolling that the tile before it caused.
        Quit();
        Start();
        TapAndWait("Menu.Skins");
        // What the tap opens may cover it.
        const Ref<SceneObject> control = FindControl(name);
        Tap(name);
        const auto [tile, list] = TileAndList(*control);
        EXPECT_GE(tile.y, list.y) << name;
        EXPECT_LE(tile.Max().y, list.Max().y) << name;
    }
}

TEST_F(SkinShopsTest, OnlyARefusedOfferIsFollowedByAnOpportunity) {
    Start();
    Offer().Show();
    Wait(1);
    TapAndWait("SkinOffer.Get", 1);
    // Closed after one second, the video earns nothing, as the empty list at the end shows; the
    // tests that expect a skin wait four. Breaking it off is no refusal either.
    TapAndWait("Ad.Close", 1);
    EXPECT_TRUE(FindControl("Screen"));
    EXPECT_EQ(opportunities, 0);

    Offer().Show();
    Wait(1);
    TapAndWait("SkinOffer.No", 0);
    EXPECT_EQ(opportunities, 0);
    // Pressed while the refused card is still closing, this must neither start a video nor cancel
    // the opportunity, which comes only once the card has gone.
    Offer().popUp->OnGetButtonClick();
    Wait(0.6);
    EXPECT_EQ(opportunities, 1);
    EXPECT_TRUE(FindControl("Screen")) << "no video follows a refusal";
    EXPECT_THAT(unlocked, IsEmpty());
}

TEST_F(SkinShopsTest, OffersGiveTheSkinOnTheCardUntilNoneIsLeft) {
    Start();
    // Show brings up nothing once no paid skin is left, and that ends the loop.
    for (Offer().Show(); Offer().IsBeingDisplayed(); Offer().Show()) {
        // It comes up while the last one is still closing, and is asked for twice.
        Offer().Show();
        Wait(1);
        // Read before the tap, since the card is gone by the time the skin is selected.
        const std::vector<std::string> onTheCard = VisibleTexts();
        TapAndWait("SkinOffer.Get", 4);
        TapAndWait("Ad.Close", 0.2);
        ASSERT_THAT(onTheCard, Contains(Preferences::GetString("Snake_SelectedSkin")));
    }
    EXPECT_THAT(unlocked, UnorderedElementsAreArray(PaidSkins()));
    EXPECT_EQ(opportunities, 0);
    EXPECT_FALSE(Offer().ShouldDisplay());
}

TEST_F(SkinShopsTest, EveryShippedSnakeCanBeUnlockedInTheWayItNames) {
    Start();
    const auto locks = Scene::Main().FindAll<SkinGridButton_StateActivator>(true);
    // A skin without a button, or a button too many, shows up as a difference here.
    EXPECT_EQ(locks.size(), Scene::Main().Find<SkinLibrary>(true)->List("snakes").skins.size());
    std::map<ESkinLockType, int> byType;
    for (const auto* lock : locks) {
        const SkinSelector& entry = *lock->skinSelector;
        SCOPED_TRACE(entry.Describe());
        const ESkinLockType type = lock->SkinLockedByType();
        const bool paid = type == ESkinLockType::Balls || type == ESkinLockType::RewardedVideos;
        const auto* achievement =
            entry.GetSkinItem<SkinItem_AchievementDonePercentBase>("AchievementDonePercent");
        ++byType[type];
        EXPECT_EQ(lock->Unlocked(), type == ESkinLockType::Free);
        EXPECT_EQ(SkinGridButton::GetSkinLockedCost(entry) > 0, paid);
        // A block at no cost would give the skin away.
        EXPECT_EQ(SkinInt(entry, "SkinCost") > 0, paid);
        EXPECT_EQ(achievement && !achievement->GetMissionText().empty(), type == ESkinLockType::Achievement);
        // At 100 the skin would be earned before the first run.
        EXPECT_LT(SkinGridButton::GetAchievementDonePercent(entry), 100);
    }
    // Free, balls, videos and achievements: each must occur, or its checks above would have tested
    // nothing.
    EXPECT_EQ(byType.size(), 4U);
}

TEST_F(SkinShopsTest, EveryTextIdOfTheSceneIsKnownInEnglish) {
    Start();
    const auto texts = Scene::Main().FindAll<LocalisedUIText>(true);
    // Without any text the loop would pass unnoticed.
    EXPECT_FALSE(texts.empty());
    for (const LocalisedUIText* text : texts) {
        const std::string& id = text->localisedText.localisationID;
        EXPECT_TRUE(Localisation::GetLanguage("en").Find(id)) << id;
    }
}

}  // namespace
}  // namespace coilrun
