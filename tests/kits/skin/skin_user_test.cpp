/*
 * Covers how a user of skins finds an item by name, first in its own layers and then in its parent
 * user, and how applicators, the selector, the restorer and the skin test build on that lookup.
 * Sizes stand in for looks: a skin holds one number, and the scale or number that comes out tells
 * which skin answered. Objects are made and linked first. Where components must take part, Wake or
 * RunFrames comes next, and later calls to SetSkin send the change on to whoever listens.
 */
#include "kits/skin/ab_test_select_skin.h"
#include "kits/skin/applicators.h"
#include "kits/skin/skin_restorer.h"
#include "kits/skin/skin_selector.h"
#include "support/allocations.h"
#include "support/sdk_test.h"

namespace coilrun {
namespace {

using ::testing::ElementsAre;

class SkinUserTest : public SdkTest {
protected:
    // Item has to be named by the caller while Value is deduced from the argument. The skin and
    // its item sit on the same object, so a test can add further items through skin.Object().
    template <class Item, class Value>
    static Skin& SkinWith(Symbol name, Value value) {
        auto& skin = Make<Skin>();
        auto& item = skin.Object().Add<Item>();
        item.skinItemName = name;
        item.value = value;
        return skin;
    }
    static Skin& Sized(float size) { return SkinWith<SkinItem_Float>("Size", size); }

    // Gives 0 when neither the layers nor the parents have the item, so a test skin should not use
    // 0 as its size.
    static float SizeOf(const SkinUserBase& user) {
        const auto* item = user.GetSkinItem<SkinItem_FloatBase>("Size");
        return item ? item->GetFloat(0, 1) : 0;
    }

    /// Scales the object by the item "Size".
    static SkinItemApplicatorBase& AddScaler(SceneObject& object) {
        auto& scaler = object.Add<SkinItemApplicator_TransformUniformScale>();
        scaler.skinItemName = "Size";
        return scaler;
    }

    // The board is layer 0 and the snake layer 1. Where both hold an item, the snake's wins for a
    // user that asks the manager.
    static SkinManager& AddManager(Skin* board, Skin* snake) {
        auto& manager = Make<SkinManager>();
        manager.skins = {board, snake};
        return manager;
    }
};

TEST_F(SkinUserTest, AnItemIsFoundByNameOrAliasAndByItsClassOrABase) {
    Skin& parent = Sized(2);
    parent.Object().Require<SkinItem_Float>().skinItemAliases = {"Scale"};
    Skin& skin = SkinWith<SkinItem_Int>("Size", 7);
    skin.parentSkin = parent;

    EXPECT_EQ(skin.GetSkinItem<SkinItem_IntBase>("Size")->GetInt(0, 1), 7);
    // The child's own "Size" has the right name but is an int, so the search goes on to the
    // parent's float.
    EXPECT_EQ(skin.GetSkinItem<SkinItem_Float>("Size")->value, 2);
    EXPECT_EQ(skin.GetSkinItem<SkinItem_FloatBase>("Scale")->GetFloat(0, 1), 2);
    EXPECT_EQ(skin.GetSkinItem<SkinItem_FloatGradient>("Size"), nullptr);
}

TEST_F(SkinUserTest, HigherLayersWinAndThenTheParentUserAnswersWithoutAllocating) {
    auto& user = Make<SkinUserSimple>();
    // The empty top layer is passed over, so layer 1 answers with 2 before layer 0 is asked.
    user.skins = {Sized(1), Sized(2), nullptr};
    user.parentSkinUser = AddManager(&Sized(3), nullptr);
    EXPECT_EQ(SizeOf(user), 2);
    // A skin without the item is no obstacle either: layer 0 answers with 1.
    user.SetSkin(1, &Make<Skin>());
    EXPECT_EQ(SizeOf(user), 1);
    user.SetSkin(0, nullptr);
    // The user has layers 0 to 2, so index 3 changes nothing. Had the list grown, the size would
    // be 9 instead of the parent's 3.
    user.SetSkin(3, &Sized(9));
    EXPECT_EQ(SizeOf(user), 3);
    // With its own layers out of the way, the measured lookup goes through to the parent.
    EXPECT_EQ(AllocationsDuring([&] { SizeOf(user); }), 0U);
}

TEST_F(SkinUserTest, EachChangedLayerMakesOneRoundWithTheApplicatorsFirst) {
    InitializeSdk();
    SkinManager& manager = AddManager(&Sized(1), nullptr);
    const SceneObject& scaled = AddScaler(Create()).Object();
    auto& selector = Make<SkinSelector>();
    // One skin more than the manager has layers: the third finds no place, makes no round and does
    // not keep SkinSelected from being true.
    selector.skins = {Sized(2), Sized(3), Sized(4)};
    std::vector<std::string> heard;
    // Reads the scale inside the callback, so "size 2" rather than "size 1" proves that the
    // applicator had already run when this listener was called.
    manager.onSkinChange.Subscribe(this,
                                   [&] { heard.push_back(fmt::format("size {}", scaled.LocalScale().x)); });
    SkinManager::onSkinManagerSkinChange_withSkinIndex.Subscribe(
        this, [&](int layer) { heard.push_back(fmt::format("layer {}", layer)); });
    RunFrames();

    EXPECT_FALSE(selector.SkinSelected());
    selector.SelectSkin();
    // The layers already wear these skins, so the second call adds nothing to what was heard.
    selector.SelectSkin();
    EXPECT_THAT(heard, ElementsAre("size 2", "layer 0", "size 3", "layer 1"));
    EXPECT_TRUE(selector.SkinSelected());
}

TEST_F(SkinUserTest, AChildFollowsItsCurrentParentOnly) {
    SkinManager& manager = AddManager(nullptr, nullptr);
    auto& child = Make<SkinUserSimple>();
    int changes = 0;
    // The parent is set before Wake. A child that listened once for each of the two would count
    // the manager's change twice.
    child.SetParentSkinUser(&manager);
    child.onSkinChange.Subscribe(this, [&] { ++changes; });
    Wake();
    manager.SetSkin(0, &Sized(1));
    // Setting the same parent again is no change, so the count stays at 1.
    child.SetParentSkinUser(&manager);
    EXPECT_EQ(changes, 1);
    // Losing the parent is itself the second change. The manager's next skin must not make a
    // third.
    child.SetParentSkinUser(nullptr);
    manager.SetSkin(0, &Sized(2));
    EXPECT_EQ(changes, 2);
}

TEST_F(SkinUserTest, AnApplicatorAdoptsTheSelectorBesideItWhichPreviewsOverTheGame) {
    AddManager(&Sized(2), &Sized(3));
    auto& selector = Make<SkinSelector>();
    // Layers are laid over the game's one by one. The empty layer 0 lets the board's 2 through,
    // while the itemless skin in layer 1 hides the snake's 3, so the selector's object gets 2.
    selector.skins = {nullptr, Make<Skin>()};
    AddScaler(selector.Object());
    auto& ignored = Make<SkinUserSimple>();
    // Without autofill the scaler does not take the user beside it and asks the manager, whose
    // higher layer gives 3.
    AddScaler(ignored.Object()).autofillSkinUser = false;
    RunFrames();
    EXPECT_EQ(selector.Object().LocalScale().x, 2);
    EXPECT_EQ(ignored.Object().LocalScale().x, 3);
    selector.SetSkin(1, &Sized(5));
    EXPECT_EQ(selector.Object().LocalScale().x, 5);
}

TEST_F(SkinUserTest, ApplicatorsFindTheirTargetsAndLeaveThemAloneWithoutAnItem) {
    Skin& skin = SkinWith<SkinItem_String>("Title", "XXX");
    auto& gradient = skin.Object().Add<SkinItem_ColorGradient>();
    gradient.skinItemName = "Ball";
    gradient.colors = {colors::black, colors::white};
    SkinManager& manager = AddManager(&skin, nullptr);
    auto& label = Make<Label>();
    auto& text = label.Object().Add<SkinItemApplicator_LocalisedText>();
    text.skinItemName = "Title";
    text.localisationItemIDFormat = "a.XXX.XXX.b";
    auto& tint = label.Object().Add<SkinItemApplicator_TextColor>();
    tint.skinItemName = "Ball";
    // Step 1 of 5 lies at 1 / (5 - 1) = 0.25 of the way from black to white.
    tint.index = 1;
    tint.count = 5;
    // No image is added beside this applicator, which must get through the frame without a target.
    Make<SkinItemApplicator_ImageColor>().skinItemName = "Ball";
    RunFrames();
    EXPECT_EQ(label.color.r, 0.25f);

    // The new skin has a "Title" but no "Ball": both places in the format take the new word, while
    // the colour keeps its 0.25.
    manager.SetSkin(0, &SkinWith<SkinItem_String>("Title", "Mint"));
    EXPECT_EQ(label.Text(), "a.Mint.Mint.b");
    EXPECT_EQ(label.color.r, 0.25f);
}

TEST_F(SkinUserTest, TheChosenSkinIsWornAgainAtTheNextLaunch) {
    // Builds the scene anew and returns the new skins, so the caller must compare with those of
    // the latest launch.
    const auto launch = [this] {
        Relaunch();
        auto& list = Make<SkinList>();
        list.skins = {SkinWith<SkinItem_String>("NameID", "Ember"), Make<Skin>(),
                      SkinWith<SkinItem_String>("NameID", "Mint")};
        AddManager(nullptr, list.skins[0]);
        // The object's name is part of the key under which the choice is stored,
        // "Snake_SelectedSkin".
        auto& restorer = Create("Snake").Add<SkinRestorer>();
        restorer.skinList = list;
        restorer.skinIndex = 1;
        auto& caller = Make<SkinRestorer_Caller_Start>();
        caller.skinRestorer = restorer;
        caller.ignoreIndices = {0};
        RunFrames();
        return list.skins;
    };
    auto skins = launch();
    // The restorer minds layer 1, so a change of layer 0 stores nothing.
    SkinManager::Instance()->SetSkin(0, skins[2]);
    EXPECT_EQ(SkinManager::Instance()->GetSkin(1), skins[0]);
    EXPECT_FALSE(Preferences::HasKey("Snake_SelectedSkin"));
    SkinManager::Instance()->SetSkin(1, skins[2]);
    // This skin has no "NameID" to be stored under, so "Mint" stays on record and is worn at the
    // next launch.
    SkinManager::Instance()->SetSkin(1, skins[1]);

    skins = launch();
    EXPECT_EQ(SkinManager::Instance()->GetSkin(1), skins[2]);
}

TEST_F(SkinUserTest, ASkinTestPutsTheOldSkinBackAtItsEnd) {
    auto& test = Make<ABTest_SelectSkin>();
    test.skinManager = AddManager(&Sized(1), nullptr);
    test.skin = Sized(2);
    Wake();
    test.StartTest();
    EXPECT_EQ(SizeOf(*test.skinManager), 2);
    test.EndTest();
    // A layer that was merely emptied would give 0, and one left alone 2.
    EXPECT_EQ(SizeOf(*test.skinManager), 1);
}

}  // namespace
}  // namespace coilrun
