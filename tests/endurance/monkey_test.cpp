#include "playtest/monkey.h"

#include "endurance/endurance.h"
#include "playtest/bot.h"

namespace coilrun {
namespace {

class MonkeyTest : public ::testing::TestWithParam<int> {
protected:
    /// Every feature for one seed in three. The others drop some, since one feature can hide another.
    Json ChooseRecords() {
        Json records = EveryFeature();
        for (Json& record : records) {
            if (GetParam() % 3 != 0 && random.Chance(0.35f)) record = Json::object();
        }
        return records;
    }

    /// What happens to a phone between two minutes of play.
    void Disturb() {
        constexpr std::array shapes{glm::ivec2(1080, 1920), glm::ivec2(540, 1260), glm::ivec2(1536, 2048)};
        if (random.Chance(0.3f))
            player.host.SetWallClock(player.host.WallClock() + std::chrono::hours(random.Range(-30, 100)));
        if (random.Chance(0.1f))
            player.host.display = Display::OfPhone(shapes[random.Range(0, shapes.size())]);
        player.SetAdsEnabled(random.Chance(0.8f));
        player.host.online = random.Chance(0.8f);
        if (random.Chance(0.15f)) {
            player.Quit();
            player.Launch();
        }
    }

    Random random{static_cast<std::uint64_t>(GetParam())};
    Player player;
};

TEST_P(MonkeyTest, NothingBreaksAndAFingerCanAlwaysGetBackToARun) {
    player.host.seed = random.Bits();
    player.records = ToText(ChooseRecords());
    player.Launch();
    Monkey monkey(player, random.Bits());
    // 48 seeds of half an hour are a day.
    for (const double end = IsLongForm() ? 30 * 60 : 4 * 60; player.host.SteadySeconds() < end;) {
        Disturb();
        monkey.Play(random.Range(5.0f, 60.0f));
        player.host.online = true;
        ASSERT_TRUE(ReachesARun(player));
        // The monkey alone would never finish a level or a challenge.
        Bot(player, random.Chance(0.6f) ? Bot::Style::Careful : Bot::Style::Reckless)
            .Play(random.Range(0.0f, 40.0f));
        ASSERT_THAT(player.host.errors, ::testing::IsEmpty());
    }
}

INSTANTIATE_TEST_SUITE_P(Seed, MonkeyTest, ::testing::Range(0, IsLongForm() ? 48 : 8));

}  // namespace
}  // namespace coilrun
