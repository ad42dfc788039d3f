/*
 * Starts the game on bad stored preferences, bad remote records, a zero speed multiplier and a
 * disk that takes no writes, and requires that a run can still be reached. The parameterised tests
 * first play a long visit to collect realistic progress, then overwrite parts of that progress or
 * of the records with the test's value and hand the result to a new player. The short form spoils
 * everything in one visit, and the long form adds a visit for each key or field on its own. The
 * full disk test compares the file afterwards with what was saved before the disk filled up.
 */
#include <csignal>

#include <sys/resource.h>

#include "endurance/endurance.h"
#include "engine/host/notices.h"
#include "engine/storage/preferences.h"
#include "gameplay/snake/ball_snake.h"
#include "playtest/bot.h"
#include "playtest/monkey.h"

namespace coilrun {
namespace {

using Limits = std::numeric_limits<int>;

/// One of each type, so that every key and every field also meets a wrong one.
const std::vector<PreferenceValue> hostileValues{0, -1, Limits::min(), Limits::max(), 3e38f, "", "[{\"x\"]"};

/// Keys that a visit reads but is too short to write.
constexpr std::array rarelyWrittenKeys{"BestPlacement",
                                       "BestScore",
                                       "BestScore_Color",
                                       "BestScore_Leveling",
                                       "BestScore_Versus",
                                       "DailyRace_LastParticipationDate",
                                       "DailyRace_LastParticipationDay",
                                       "DailyRace_todaysScore",
                                       "HapticFeedbackUserEnable",
                                       "LeaderboardTotalScore",
                                       "Level",
                                       "LevelingSavedBallCount",
                                       "LevelingSavedFuryCount",
                                       "LevelingSavedScore",
                                       "LevelingSavedSnakeScore",
                                       "LootBox_Opened_Day",
                                       "LootBox_Opened_Hour",
                                       "PlayerLeaderboardFinalRank",
                                       "PlayerLeaderboardLastRank",
                                       "PlayerLeaderboardRank",
                                       "PlayerUsername",
                                       "SelectedLanguageCode",
                                       "Snake_SelectedSkin",
                                       "Solvane_PermanentBonusPopUpBOnusIndex",
                                       "Tamrisk.SelectedMediationType",
                                       "attribution_data_key",
                                       "winStreak"};

/// Launches the game and has a look at everything. It may complain in the log, but it must play.
void Visit(Player& player, double monkeySeconds) {
    // A failed assertion here returns from Visit alone, so the caller carries on after it.
    // Reaching a run a second time shows that the monkey's tapping left no screen without a way
    // out.
    player.Launch();
    ASSERT_TRUE(ReachesARun(player));
    Bot(player, Bot::Style::Careful).Play(20);
    Monkey(player, player.host.seed++).Play(monkeySeconds);
    ASSERT_TRUE(ReachesARun(player));
}

// The map is taken while the player still exists. emplace leaves a key alone that the visit did
// write: a Level stored as 3 stays 3, and a missing one becomes 1, so each listed key is there to
// be spoiled.
PreferenceMap ProgressOfARegular() {
    Player player;
    player.records = ToText(EveryFeature());
    Visit(player, 1500);
    PreferenceMap progress = Preferences::All();
    for (const char* key : rarelyWrittenKeys) progress.emplace(key, 1);
    return progress;
}

// The parameter is the hostile value itself, so one run of a test deals with one value and one
// type.
class HostileDataTest : public ::testing::TestWithParam<PreferenceValue> {
protected:
    // The player comes first because its host names the data folder, and the file must be written
    // before Visit launches the game on it. Log output is silenced, since complaints are expected
    // here.
    static void VisitWith(const PreferenceMap& progress, const Json& records) {
        Player player;
        PreferenceKeys keys;
        for (const auto& entry : progress) keys.insert(entry.first);
        PreferenceFile(player.host.dataFolder / Preferences::fileName).Write(progress, keys);
        player.records = ToText(records);
        player.host.quiet = true;
        Visit(player, 90);
    }

    // Visiting the variant keeps the type of the value it holds: -1 becomes a JSON number, and the
    // broken array text becomes a JSON string that is not parsed.
    static Json HostileJson() {
        return std::visit([](const auto& value) { return Json(value); }, GetParam());
    }
};

// In the short form a value costs one visit with all keys spoiled. In the long form n keys cost n
// more.
TEST_P(HostileDataTest, EveryStoredKey) {
    const PreferenceMap sound = ProgressOfARegular();
    PreferenceMap allHostile = sound;
    for (auto& entry : allHostile) entry.second = GetParam();
    VisitWith(allHostile, EveryFeature());
    if (!IsLongForm()) return;

    // When all keys are bad at once, one of them can keep the game from ever using another. Here
    // the rest stay sound, and the trace names the key if the visit fails.
    for (const auto& entry : sound) {
        SCOPED_TRACE(entry.first);
        PreferenceMap progress = sound;
        progress[entry.first] = GetParam();
        VisitWith(progress, EveryFeature());
    }
}

// The loop serves both forms: it gathers the spoiled numbers for the visit at the end, and in the
// long form it also makes a visit for the field at hand, whatever its type.
TEST_P(HostileDataTest, EveryRemoteField) {
    const PreferenceMap progress = ProgressOfARegular();
    const Json sound = EveryFeature();
    Json allNumbersHostile = sound;
    for (const auto& record : sound.items()) {
        for (const auto& field : record.value().items()) {
            // Switches and texts stay sound in the combined records, so the features remain on and
            // their numbers get used. Of {"enabled": true, "speedMultiplier": 2} only the 2 would
            // be replaced.
            if (field.value().is_number()) allNumbersHostile[record.key()][field.key()] = HostileJson();
            if (!IsLongForm()) continue;
            SCOPED_TRACE(record.key() + "." + field.key());
            Json records = sound;
            records[record.key()][field.key()] = HostileJson();
            VisitWith(progress, records);
        }
    }
    // This has to follow the loop, which fills these records. It is the one visit with spoiled
    // records that the short form makes.
    VisitWith(progress, allNumbersHostile);
}

// Seven values and two tests make fourteen cases.
INSTANTIATE_TEST_SUITE_P(Value, HostileDataTest, ::testing::ValuesIn(hostileValues));

// As a plain factor, zero would bring the climb to a halt. The milestone is added by hand, so the
// speed can be checked without playing up to one.
TEST(HostileSpeedTest, AMultiplierOfZeroDoesNotStrandTheSnakeAtAMilestone) {
    Player player;
    player.records = R"({"TKRC_DistanceMode": {"enabled": true, "speedMultiplier": 0},
                         "TKRC_DefaultGameMode": {"gameMode": 1}})";
    player.Launch();
    ASSERT_TRUE(ReachesARun(player));
    BallSnakeManager::Player()->AddMilestone();
    EXPECT_GT(BallSnakeManager::Player()->VerticalSpeed(), 1);
    EXPECT_LT(BallSnakeManager::Player()->VerticalSpeed(), 2);
}

/// While it lives, no file can be written to.
class FullDisk {
public:
    // Without ignoring the signal, the first write beyond the limit would end the process.
    // Ignored, it lets the write fail with an error that the game can handle.
    FullDisk() {
        std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &before);
        // The soft limit alone drops to zero. The hard one keeps its value, because an ordinary
        // process could not raise it again in the destructor.
        const rlimit none{0, before.rlim_max};
        setrlimit(RLIMIT_FSIZE, &none);
    }
    ~FullDisk() { setrlimit(RLIMIT_FSIZE, &before); }

private:
    rlimit before{};
};

// The saved map is taken before the disk fills up, and the file must still equal it at the end:
// failed saves may neither change nor truncate it.
TEST(FullDiskTest, TheGamePlaysOnSaysSoAndLosesNothingThatWasSaved) {
    Player player;
    player.host.quiet = true;
    Visit(player, 120);
    const PreferenceMap saved = Preferences::All();
    {
        const FullDisk full;
        Monkey(player, 1).Play(120);
        EXPECT_TRUE(ReachesARun(player));
        // A single element is expected, so two minutes of failing saves must lead to one notice
        // and not to a pile of them.
        EXPECT_THAT(Notices::Posted(), ::testing::ElementsAre(::testing::HasSubstr("is not being saved")));
        // Quitting inside the block makes the last save meet the full disk as well.
        player.Quit();
    }
    // In a box only as the game ends, when there is nowhere else to say it.
    EXPECT_THAT(player.host.messages,
                ::testing::ElementsAre(::testing::HasSubstr("could not be saved, and is lost")));
    // This reads the file itself, since the progress in memory has moved on during the monkey's
    // second turn.
    EXPECT_EQ(PreferenceFile(player.host.dataFolder / Preferences::fileName).ReadAll(), saved);
}

}  // namespace
}  // namespace coilrun
