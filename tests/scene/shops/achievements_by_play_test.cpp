#include <gmock/gmock.h>

#include "engine/scene/scene.h"
#include "framework/continue/continue_manager.h"
#include "playtest/bot.h"
#include "playtest/sight.h"
#include "progression/shops/grid_shop.h"
#include "scene/challenges/challenge_player.h"

namespace coilrun {
namespace {

/// Plays the shipped game by finger: one run a day, with its continue.
class AchievementsByPlay : public testing::Test, public ChallengePlayer {
protected:
    AchievementsByPlay() {
        records.reset();
        host.seed = Seed(host.seed);
    }

    /// Plays from the menu that `choose` leads to until these skins are earned.
    template <class Choose>
    void Earn(std::vector<std::string> skins, int patience, Choose choose) {
        for (int run = 0; run < patience && !skins.empty(); ++run) {
            NextDay();
            choose(run);
            // A continue is offered only while there is a video to pay for it; the ads go again before the
            // tap that restarts, which would bring one of its own.
            SetAdsEnabled(true);
            Tap("Screen");
            Bot(*this, Bot::Style::Careful).Play(600);
            if (ContinueManager::Instance()->Continue()) Bot(*this, Bot::Style::Careful).Play(600);
            SetAdsEnabled(false);
            Wait(4);
            if (FindControl("Screen")) Go("Screen");
            std::erase_if(skins, [](const std::string& skin) { return Percent(skin) == 100; });
        }
        EXPECT_THAT(skins, testing::IsEmpty());
        EXPECT_THAT(host.errors, testing::IsEmpty());
    }

private:
    void NextDay() {
        Quit();
        host.Advance(24 * 3600);
        ++host.seed;
        Launch();
        Wait(1);
    }

    static int Percent(const std::string& skin) {
        for (const auto* button : Scene::Main().FindAll<SkinGridButton>(true)) {
            if (SkinNameID(*button->skinSelector) == skin) return button->AchievementDonePercent();
        }
        return 0;
    }
};

TEST_F(AchievementsByPlay, InEndless) {
    Earn({"Posy", "Comet", "Brine", "Puddle", "Dart", "Nova", "Cinder"}, 60,
         [this](int) { Go("Mode.Endless"); });
}

TEST_F(AchievementsByPlay, InLevels) {
    Earn({"Express"}, 60, [this](int) { Go("Mode.Levels"); });
}

TEST_F(AchievementsByPlay, InVersus) {
    // The bot reaches the upper half of the field about once in fifteen runs.
    Earn({"Rattle", "Monarch"}, 120, [this](int) { Go("Mode.Versus"); });
}

TEST_F(AchievementsByPlay, InChallenges) {
    Earn({"Stealth"}, 20, [this](int run) { Enter(run % 8); });
}

}  // namespace
}  // namespace coilrun
