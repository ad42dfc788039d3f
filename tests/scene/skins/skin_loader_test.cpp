/*
 * Writes small JSON skin files as assets, loads them into a library and checks the items, roles,
 * parents and error lines that come out. The fixture's Load puts its text in skins/test.json, so
 * those skins are listed under "test"; a test that needs another asset writes it before the call.
 * The last test builds the shipped skins instead and checks the snakes among them.
 */
#include "scene/skins/skin_loader.h"

#include <set>

#include "kits/skin/skin_items.h"
#include "scene/skins/skins.h"
#include "support/engine_test.h"

namespace coilrun {
namespace {

using ::testing::AllOf;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

class SkinLoaderTest : public EngineTest {
protected:
    SkinLibrary& Load(std::string_view json, const SkinItemKinds& kinds = BasicSkinItemKinds()) {
        WriteAsset("skins/test.json", json);
        auto& library = Make<SkinLibrary>();
        LoadSkins(library, kinds);
        return library;
    }
};

TEST_F(SkinLoaderTest, ReadsEveryFormOfItem) {
    WriteAsset("art/star.svg", "<svg/>");
    const Skin& skin = Load(R"([{"name": "All",
        "bool On": true, "int Cost Price": 7, "string Id": "all",
        "color Ball": {"gradient": ["#000000", "#FFFFFF"], "maxIndex": 4, "interpolate": false},
        "float Ball": {"sequence": [9, 1, 2, 8], "head": 1, "tail": 1, "mode": "Repeat"},
        "color Build": {"default": "#000000", "android": "#FF0000"},
        "sprite Build": {"default": "star", "ios": null},
        "sprite Running": {"default": null, "platforms": {"desktop": "<disc>", "android": "star"}}}])")
                           .Get("All");

    EXPECT_TRUE(skin.GetSkinItem<SkinItem_BoolBase>("On")->GetBool(0, 1));
    EXPECT_EQ(skin.GetSkinItem<SkinItem_IntBase>("Price")->GetInt(0, 1), 7);
    EXPECT_EQ(skin.GetSkinItem<SkinItem_StringBase>("Id")->GetString(0, 1), "all");
    // The item's own maxIndex counts, not the 100 passed: index 2 of 4 is halfway and takes white
    // whole, while 2 of 100 would stay at black.
    EXPECT_EQ(skin.GetSkinItem<SkinItem_ColorBase>("Ball")->GetColor(2, 100), colors::white);
    // Six places keep one head and one tail and repeat the middle between them: 9, 1, 2, 1, 2, 8.
    // Index 3 is the second round's 1 and index 5 is the tail.
    EXPECT_EQ(skin.GetSkinItem<SkinItem_FloatBase>("Ball")->GetFloat(3, 6), 1);
    EXPECT_EQ(skin.GetSkinItem<SkinItem_FloatBase>("Ball")->GetFloat(5, 6), 8);
    // The test runs as Android, so that entry wins over the default; where only ios is named, the
    // default star holds.
    EXPECT_EQ(skin.GetSkinItem<SkinItem_ColorBase>("Build")->GetColor(0, 1), colors::red);
    EXPECT_EQ(skin.GetSkinItem<SkinItem_SpriteBase>("Build")->GetSprite(0, 1), Sprite("star"));
    EXPECT_EQ(skin.GetSkinItem<SkinItem_SpriteBase>("Running")->GetSprite(0, 1), Sprite("star"));
}

TEST_F(SkinLoaderTest, ListsSkinsByRoleAndFindsParentsInLaterFiles) {
    WriteAsset("skins/zoo.json", R"([{"name": "Base", "int Cost": 3}])");
    SkinLibrary& library = Load(R"([{"name": "B", "parent": "Middle"}, {"name": "Big", "role": "boss"},
        {"name": "Middle", "role": "template", "parent": "Base"}, {"name": "A"}])");

    // The list keeps the order of the file, B before A, and leaves out the boss and the template.
    EXPECT_THAT(library.List("test").skins, ElementsAre(library.Find("B"), library.Find("A")));
    EXPECT_EQ(library.List("test").bossLevelSkin, &library.Get("Big"));
    // Cost comes down two steps, from Base through the template Middle, although Base stands in
    // another file.
    EXPECT_EQ(library.Get("B").GetSkinItem<SkinItem_Int>("Cost")->value, 3);
}

TEST_F(SkinLoaderTest, ReadsKindsThatTheGameAdds) {
    struct Goal : SkinItemBase {
        int score = 0;
    };
    SkinItemKinds kinds;
    kinds["goal"] = ReaderOf<Goal>([](const Json& json, Goal& goal) { SkinJson::Read(json, goal.score); });
    EXPECT_EQ(Load(R"([{"name": "A", "goal Win": 50}])", kinds).Get("A").GetSkinItem<Goal>("Win")->score, 50);
}

TEST_F(SkinLoaderTest, ReportsAndSkipsAMalformedEntryButKeepsTheRest) {
    // Each fault is the one thing wrong in its entry, so a single error line is due per round.
    // Among them are numbers too large for their type, the name Cost given twice, a head and tail
    // that use up a two-value sequence, and a skin that is its own parent.
    for (const char* fault :
         {R"("int Cost": 1.5)", R"("int Cost": 99999999999)", R"("float Size": 1e300)",
          R"("color Ball": "red")", R"("sprite Ball": "missing")", R"("bool On": 1)",
          R"("colour Ball": "#FFFFFF")", R"("int": 1)", R"("int Cost": 1, "int Price Cost": 2)",
          R"("float Size": {"gradient": [1], "max": 2})",
          R"("float Size": {"sequence": [1, 2], "head": 1, "tail": 1})", R"("role": "hero")",
          R"("parent": "Nobody")", R"("parent": "Bad")"}) {
        SkinLibrary& library = Load(fmt::format(R"([{{"name": "Bad", {}}}, {{"name": "Good"}}])", fault));
        EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("skins/test.json : Bad : "))) << fault;
        EXPECT_EQ(library.Find("Bad"), nullptr) << fault;
        EXPECT_THAT(library.List("test").skins, ElementsAre(&library.Get("Good"))) << fault;
    }
}

TEST_F(SkinLoaderTest, ReportsNamelessAndRepeatedEntriesAndBrokenFiles) {
    WriteAsset("skins/broken.json", "[{");
    SkinLibrary& library = Load(R"([{"name": "A"}, 7, {"name": "A"}])");
    // Entries count from 1, so the bare 7 is entry 2. A file that cannot be parsed does not keep
    // the next one from loading.
    EXPECT_THAT(TakeErrors(),
                ElementsAre(HasSubstr("skins/broken.json"), HasSubstr("skins/test.json : entry 2"),
                            AllOf(HasSubstr(" : A : "), HasSubstr("another skin"))));
    EXPECT_EQ(library.List("test").skins.size(), 1U);
}

TEST_F(SkinLoaderTest, EveryShippedSnakeHasAnIdOfItsOwnAndALook) {
    const SceneSkins skins = BuildSkins(Scene::Main());
    std::set<std::string> ids;
    for (const Skin* snake : skins.library.List("snakes").skins) {
        SCOPED_TRACE(snake->Describe());
        const auto* id = snake->GetSkinItem<SkinItem_StringBase>("NameID");
        // The second member of insert's result is false for an id already present, so a missing id
        // and a shared one both fail here.
        EXPECT_TRUE(id && ids.insert(id->GetString(0, 1)).second);
        EXPECT_TRUE(snake->GetSkinItem<SkinItem_ColorBase>("Ball"));
        EXPECT_TRUE(snake->GetSkinItem<SkinItem_SpriteBase>("Ball"));
        EXPECT_TRUE(snake->GetSkinItem<SkinItem_FloatBase>("BallScale"));
        EXPECT_TRUE(snake->GetSkinItem<SkinItem_ColorBase>("BallFx"));
    }
    // An empty list of snakes would skip the loop and pass without this.
    EXPECT_FALSE(ids.empty());
}

}  // namespace
}  // namespace coilrun
