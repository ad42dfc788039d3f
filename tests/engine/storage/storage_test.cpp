#include <fstream>

#include "engine/storage/preferences.h"
#include "engine/storage/resources.h"
#include "support/engine_test.h"

namespace coilrun {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::HasSubstr;

class StorageTest : public EngineTest {
protected:
    const fs::path file = folder.Path() / Preferences::fileName;
};

TEST_F(StorageTest, ValuesKeepTheirTypeAcrossARelaunchAndAnotherTypeReadsAsAbsent) {
    const std::string awkward("7\0'; DROP TABLE preferences; é", 31);
    Preferences::SetInt("int", -7);
    Preferences::SetFloat("float", 2);
    Preferences::SetString("text", awkward);
    Preferences::SetString("empty", "");
    Preferences::SetInt("gone", 1);
    RunFrames();
    Preferences::DeleteKey("gone");
    Relaunch();

    EXPECT_EQ(Preferences::All(),
              (PreferenceMap{{"int", -7}, {"float", 2.0f}, {"text", awkward}, {"empty", ""}}));
    EXPECT_EQ(Preferences::GetInt("float", 5), 5);
    EXPECT_EQ(Preferences::GetFloat("int", 5), 5);
    EXPECT_EQ(Preferences::GetString("int", "absent"), "absent");
}

TEST_F(StorageTest, WhatAFrameChangedSurvivesACrashAfterIt) {
    Preferences::SetInt("coins", 40);
    RunFrames();
    const TemporaryFolder afterCrash;
    fs::copy(folder.Path(), afterCrash.Path());
    EXPECT_EQ(PreferenceFile(afterCrash.Path() / Preferences::fileName).ReadAll(),
              (PreferenceMap{{"coins", 40}}));
}

TEST_F(StorageTest, ADamagedFileIsSetAsideUntouchedAndTheGameStartsAfresh) {
    const std::function<void()> damages[] = {
        [&] { std::ofstream(file) << std::string(5000, 'x'); },
        [&] { fs::resize_file(file, fs::file_size(file) - 100); },
        [&] { fs::resize_file(file, fs::file_size(file) / 2); },
    };
    int number = 0;
    for (const auto& damage : damages) {
        SCOPED_TRACE(++number);
        Preferences::SetInt("coins", 40);
        runtime.reset();
        damage();
        const auto damaged = ReadFile(file);
        Relaunch();
        EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("damaged")));
        EXPECT_TRUE(Preferences::All().empty());
        EXPECT_EQ(ReadFile(fmt::format("{}.damaged-{}", file.string(), number)), damaged);
    }
}

TEST_F(StorageTest, ASecondCopyIsTurnedAwayAndLeavesTheProgressAlone) {
    Preferences::SetInt("coins", 40);
    runtime.reset();
    {
        const PreferenceFile firstCopy(file);
        const auto inUse = testing::Field(&StoreError::cause, StoreError::Cause::InUse);
        EXPECT_THAT([this] { Relaunch(); }, testing::Throws<StoreError>(inUse));
    }
    Relaunch();
    EXPECT_EQ(Preferences::GetInt("coins"), 40);
}

TEST_F(StorageTest, WithNowhereToWriteTheGameSaysSoAndPlaysOn) {
    // Nobody can write below a file, not even root.
    for (const fs::path& dataFolder : {file / "below", fs::path()}) {
        host.messages.clear();
        host.dataFolder = dataFolder;
        Relaunch();
        Preferences::SetInt("coins", 40);
        RunFrames();
        EXPECT_EQ(Preferences::GetInt("coins"), 40);
        EXPECT_THAT(host.messages, ElementsAre(HasSubstr("will not be saved")));
    }
}

TEST_F(StorageTest, AResourcePathCannotLeaveTheAssetFolder) {
    WriteAsset("notes/b.txt", "B");
    WriteAsset("notes/a.txt", "A");
    WriteAsset("../outside.txt", "private");
    EXPECT_THAT(Resources::List("notes"), ElementsAre("notes/a.txt", "notes/b.txt"));
    EXPECT_EQ(Resources::Read("notes/a.txt"), "A");

    for (const std::string& path : {std::string("../outside.txt"), std::string("notes/../../outside.txt"),
                                    (folder.Path() / "outside.txt").string(), std::string("notes")}) {
        EXPECT_FALSE(Resources::Read(path));
        EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr(path)));
    }
    EXPECT_TRUE(Resources::List("..").empty());
}

}  // namespace
}  // namespace coilrun
