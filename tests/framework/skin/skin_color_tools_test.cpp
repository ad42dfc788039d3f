/*
 * Follows a colour from a picker, through a skin item, to the sprite that wears it. Picker, item
 * and applicator find each other by the name "Bar", and the pick reaches the sprite within the
 * next frames without ending the run.
 */
#include "framework/skin/skin_color_tools.h"

#include "engine/render/sprite_renderer.h"
#include "framework/game/game.h"
#include "kits/skin/applicators.h"
#include "kits/skin/skin_items.h"
#include "kits/skin/skin_selector.h"
#include "support/engine_test.h"

namespace coilrun {
namespace {

using SkinColorToolsTest = EngineTest;

TEST_F(SkinColorToolsTest, APickedColourShowsAtOnceAndLeavesTheSharedSkinAlone) {
    auto& game = Make<Game>();
    game.restartMode = EGameRestartMode::ManagedRestart;
    Make<SkinManager>().skins.resize(2);
    auto& shared = Make<SkinItem_Color>();
    shared.skinItemName = "Bar";
    shared.color = colors::black;
    auto& selector = Make<SkinSelector>();
    selector.skins = {shared.Object().Add<Skin>(), nullptr};
    Make<DebugSkinColor>().skinSelector = selector;
    auto& bar = Make<SpriteRenderer>();
    bar.Object().Add<SkinItemApplicator_SpriteRendererColor>().skinItemName = "Bar";

    auto& picker = Make<ColorPicker>();
    picker.Title = "Bar";
    auto& tool = Make<SkinColorPicker>();
    tool.colorPicker = picker;
    tool.skinSelector = selector;
    RunFrames();
    game.LoadGame();
    game.GameStart();
    EXPECT_EQ(picker.GetColor(), colors::black);

    picker.SetColor(colors::red);
    RunFrames();
    EXPECT_EQ(bar.color, colors::red);
    EXPECT_EQ(picker.GetColor(), colors::red);
    // The picked red lives elsewhere than in the shared item, which other users of the skin would
    // see change.
    EXPECT_EQ(shared.color, colors::black);
    EXPECT_TRUE(game.IsPlaying());

    tool.restartOnColorChange = true;
    // With the flag set, a pick restarts the game even when the title matches no item.
    picker.Title = "No such item";
    picker.SetColor(colors::red);
    EXPECT_FALSE(game.IsPlaying());
}

}  // namespace
}  // namespace coilrun
