/*
 * Checks that a settings type parsed from a JSON asset is read on first use and kept until
 * unloaded, and that a broken file then gives null and one error with its path.
 */
#include "engine/storage/serialized_resourced_asset.h"

#include "engine/core/json.h"
#include "support/engine_test.h"

namespace coilrun {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

struct Limits : SerializedResourcedAsset<Limits> {
    int most = 0;

    static Limits Parse(std::string_view text) { return {{}, ParseJson(text).at("most").get<int>()}; }
};

using SerializedResourcedAssetTest = EngineTest;

TEST_F(SerializedResourcedAssetTest, SettingsAreLoadedOnceAndABrokenFileIsNamed) {
    const std::string path = "ResourcedScriptalbeObjects/Limits.json";
    WriteAsset(path, R"({"most": 4})");
    EXPECT_EQ(Limits::Instance()->most, 4);
    WriteAsset(path, "{");
    EXPECT_EQ(Limits::Instance()->most, 4);
    // Until this call the broken text is never read, as the value 4 is still held.
    Limits::Unload();
    EXPECT_EQ(Limits::Instance(), nullptr);
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr(path)));
}

}  // namespace
}  // namespace coilrun
