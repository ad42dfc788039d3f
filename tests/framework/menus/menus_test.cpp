/*
 * Checks the shop, the options, the skin list and the mode tabs around a game. Each test wires its
 * widgets together through their fields, lets the first frames wake them, and then taps them or
 * changes a skin or mode. What is on show is mostly read from the SelectedIndex of an Activator,
 * with 0 as the resting screen. Restarts are counted as loads in heard, and Record is called after
 * the first frames so that the game's opening load is left out.
 */
#include "framework/game/game_screen_button.h"
#include "framework/menus/activator_controller_game_state.h"
#include "framework/menus/options_menu.h"
#include "framework/modes/game_mode_manager.h"
#include "framework/modes/mode_components.h"
#include "framework/run_fixture.h"
#include "framework/shop/shop_buttons.h"
#include "framework/shop/shop_manager.h"
#include "framework/skin/game_mode_skins.h"
#include "framework/skin/selection_widgets.h"

namespace coilrun {
namespace {

using ::testing::Contains;
using ::testing::ElementsAre;

class MenusTest : public RunFixture {
protected:
    template <class T>
    T& AddButton() {
        SceneObject& control = Control();
        control.Add<UIButton>();
        return control.Add<T>();
    }

    // Buttons and calls reach the shop by its shopName, so they must use the same "Skins". Of the
    // two groups, index 0 stands for closed and 1 for open.
    ShopOpenController& AddShop() {
        Make<ShopManager>();
        auto& shop = Make<ShopOpenController>();
        shop.shopName = "Skins";
        shop.shopScreenActivator = ActivatorOf(2);
        return shop;
    }

    SelectModeRadioButton& AddModeTab(Symbol mode) {
        SceneObject& control = Control();
        // The first tab creates the ToggleGroup on the canvas and later ones find it there, so all
        // tabs share one group and turning one on turns the other off.
        control.Add<UIToggle>().group = canvas->GetOrAdd<ToggleGroup>();
        // Hands a tap on the tab that is already on to the GameScreenButton, which starts the run.
        control.Add<TransmitClickToGameScreenButtonWhenClickAgain>();
        auto& tab = control.Add<SelectModeRadioButton>();
        tab.gameMode = mode;
        return tab;
    }
};

TEST_F(MenusTest, AShopOpensOnlyOutsideARun) {
    InitializeSdk();
    const ShopOpenController& shop = AddShop();
    auto& open = AddButton<OpenShopButton>();
    auto& close = AddButton<CloseShopButton>();
    open.shopName = close.shopName = "Skins";
    RunFrames();
    TapOn(open);
    EXPECT_EQ(shop.shopScreenActivator->SelectedIndex(), 1);
    EXPECT_THAT(RecordedEventNames(), Contains("Shop Opened : Skins"));
    TapOn(close);
    game->GameStart();
    TapOn(open);
    EXPECT_FALSE(shop.Open());
    EXPECT_EQ(shop.shopScreenActivator->SelectedIndex(), 0);
    // Still true with the shop closed: it tells that a shop has been opened, not that one is open
    // now.
    EXPECT_TRUE(ShopManager::Instance()->ShopOpened());
}

TEST_F(MenusTest, TheShopButtonJigglesSoonAtFirstAndThenRarely) {
    AnimatorGraph graph;
    graph.Add("Idle").With<ShopButton_IdleState>().On("jiggle", "Jiggle");
    graph.Add("Jiggle", AnimationClip(0.4f)).Then("Idle");
    const auto& animator = Make<Animator>(graph);
    // The times add up, so the state is read at 0.9, 1.2, 4.2 and 4.6 seconds. The first jiggle
    // starts between 0.9 and 1.2 and lasts 0.4, so it ends by 1.6. The one seen last starts
    // between 4.2 and 4.6, after a wait of about three seconds instead of one.
    for (const auto& [seconds, state] :
         {std::pair{0.9f, "Idle"}, {0.3f, "Jiggle"}, {3, "Idle"}, {0.4f, "Jiggle"}}) {
        RunFor(seconds);
        EXPECT_EQ(animator.CurrentState().Text(), state);
    }
}

TEST_F(MenusTest, AShopEntryIsWornAtTheFirstTapAndClosesTheShopAtTheSecond) {
    InitializeSdk();
    Make<SkinManager>().skins.resize(2);
    const ShopOpenController& shop = AddShop();
    auto& entry = AddButton<SelectShopSkinButton>();
    entry.shopName = "Skins";
    // The object's name matters, as it ends the event name "Skin Selected : Mint".
    entry.skinSelector = Create("Mint").Add<SkinSelector>();
    // The null leaves layer 0 alone, so the entry sets and compares layer 1 only.
    entry.skinSelector->skins = {nullptr, Make<Skin>()};
    auto& frame = Make<ActiveOnSelectedSkin>();
    frame.skinSelector = entry.skinSelector;
    frame.activator = ActivatorOf(2);
    // Changes in layer 0 don't restart the game. The SetSkin(0, ...) below must therefore add no
    // load, and the single one expected comes from the first tap, which changes layer 1.
    Make<RestartOnSkinChange>().ignoreIndices = {0};
    RunFrames();
    Record(Game::onLoadGame, "load");
    ShopManager::Instance()->OpenShop("Skins");
    SkinManager::Instance()->SetSkin(0, &Make<Skin>());
    EXPECT_EQ(frame.activator->SelectedIndex(), 0);

    TapOn(entry);
    EXPECT_EQ(frame.activator->SelectedIndex(), 1);
    EXPECT_TRUE(shop.Open());
    // The entry is worn by now, so this tap closes the shop without a second selection event or
    // load.
    TapOn(entry);
    EXPECT_FALSE(shop.Open());
    EXPECT_THAT(heard, ElementsAre("load"));
    EXPECT_THAT(RecordedEventNames(), Contains("Skin Selected : Mint").Times(1));
}

TEST_F(MenusTest, AListScrollsToItsSelectedEntryOnceForEachEnable) {
    Make<SkinManager>().skins = {Make<Skin>()};
    auto& scroll = Control().Add<InitializeScrollViewToSeeSelectedSkinButton>();
    scroll.scrollRect = scroll.Object().Add<ScrollView>();
    scroll.skinSelectorsSpanwer = Make<SkinSelectorsSpawner>();
    UIRect& content = scroll.Object().AddChild("Content").Add<UIRect>();
    content.SetAnchors({0.5f, 1}, {0.5f, 1});
    content.SetPivot({0.5f, 1});
    content.SetSizeDelta({100, 1000});
    scroll.scrollRect->content = content;
    for (const int y : {300, 0}) {
        auto& entry = content.Object().AddChild("Entry").Add<SkinSelector>();
        entry.Object().Add<UIRect>().SetAnchoredPosition({0, y});
        // A null skin demands nothing, so the entry at y 0 counts as selected, while the other
        // asks for a skin that is not worn.
        entry.skins = {y == 0 ? nullptr : &Make<Skin>()};
        scroll.skinSelectorsSpanwer->skinSelectors.emplace_back(entry);
    }
    RunFrames();
    // The selected entry lies in the middle of the content, 500 below its top, and the offset 450
    // puts it 50 below the upper edge of the view. The other entry, 200 below the top, would have
    // given 150.
    EXPECT_NEAR(scroll.scrollRect->Offset(), 450, 0.5);
    // Scrolled away by hand; the frames that follow must not pull the list back.
    scroll.scrollRect->SetOffset(0);
    RunFrames();
    EXPECT_EQ(scroll.scrollRect->Offset(), 0);
}

TEST_F(MenusTest, TheOptionsToggleCloseWhenHiddenAndGoWhenEmpty) {
    auto& button = AddButton<OpenOptionsMenu>();
    button.optionsMenu = Make<OptionsMenu>();
    Activator& activator = ActivatorOf(2);
    activator.activationGroups[1].gameObjects = {Create("Sound")};
    button.optionsMenu->activator = activator;
    auto& janitor = Make<DestroyOptionMenuWhenEmpty>();
    janitor.optionMenu = button.optionsMenu;
    janitor.useDelay = true;
    RunFrames();
    TapOn(button);
    EXPECT_EQ(activator.SelectedIndex(), 1);
    button.optionsMenu->SetEnabled(false);
    EXPECT_EQ(activator.SelectedIndex(), 0);

    EXPECT_FALSE(button.optionsMenu->IsEmpty());
    // This is the only object in the group that opens, so the menu is empty without it, and the
    // janitor destroys the menu once its delay is over.
    activator.activationGroups[1].gameObjects[0]->Destroy();
    RunFor(0.6f);
    EXPECT_FALSE(button.optionsMenu);
}

TEST_F(MenusTest, ATabSelectsItsModeAtTheFirstTapAndStartsTheRunAtTheSecond) {
    Make<GameModeManager>();
    Make<RestartOnGameModeChange>();
    Control().Add<GameScreenButton>();
    const auto& classic = AddModeTab("Classic");
    const auto& versus = AddModeTab("Versus");
    auto& notInVersus = Make<ActiveOnGameMode>();
    notInVersus.gameModes = {"Versus"};
    // Turns the condition round: the object is active in every mode except "Versus".
    notInVersus.active = false;
    Activator& screens = ActivatorOf(3);
    Make<ActivatorController_GameState>().activator = screens;
    RunFrames();
    Record(Game::onLoadGame, "load");
    EXPECT_TRUE(classic.Button().IsOn() && notInVersus.Object().ActiveSelf());

    TapOn(versus);
    EXPECT_TRUE(GameModeManager::IsCurrent("Versus"));
    EXPECT_FALSE(notInVersus.Object().ActiveSelf());
    EXPECT_EQ(screens.SelectedIndex(), 0);
    TapOn(versus);
    EXPECT_EQ(screens.SelectedIndex(), 1);
    // The first tap changes the mode, which restarts the game and gives the one load. The second
    // starts the run without loading again.
    EXPECT_THAT(heard, ElementsAre("load"));
}

TEST_F(MenusTest, ASkinCanSetTheModeAndAModeCanSelectASkin) {
    InitializeSdk();
    // Works with a skin item of the same name, so this "GameMode" must match the skinItemName set
    // on the item below.
    Make<GameModeManager>().Object().Add<SkinItemApplicator_SetGameMode>().skinItemName = "GameMode";
    auto& manager = Make<SkinManager>();
    manager.skins.resize(2);
    auto& rules = Make<Skin>();
    auto& item = rules.Object().Add<SkinItem_String>();
    item.skinItemName = "GameMode";
    item.value = "Color";
    auto& colorLook = Make<SelectSkinOnGameMode>();
    colorLook.gameMode = "Color";
    colorLook.skins = {Make<Skin>()};
    RunFrames();
    EXPECT_FALSE(colorLook.SkinSelected());

    // One call sets off a chain: the skin in layer 1 carries the mode "Color", and that mode
    // selects the skin of colorLook. That skin goes into layer 0, so it does not replace the one
    // that started the chain.
    manager.SetSkin(1, &rules);
    EXPECT_TRUE(GameModeManager::IsCurrent("Color"));
    EXPECT_TRUE(colorLook.SkinSelected());
}

}  // namespace
}  // namespace coilrun
