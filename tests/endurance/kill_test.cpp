/*
 * Kills the game at random moments and checks that its preference file is complete up to the last
 * finished frame. A forked child shops and plays while a witness component stores frame numbers
 * and reports them through shared memory. The parent waits for a chosen frame, kills the child and
 * reads the file it left. Prices collected beforehand turn the saved purchases back into balls, so
 * that balance and purchases can be checked against each other.
 */
#include <atomic>
#include <csignal>
#include <thread>

#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include "endurance/endurance.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/scene/scene.h"
#include "engine/storage/preferences.h"
#include "kits/skin/skin_items.h"
#include "playtest/bot.h"
#include "playtest/sight.h"
#include "scene/skins/skin_library.h"

namespace coilrun {
namespace {

// The final sum is measured against this: the balls left plus the balls spent may not come to
// less.
constexpr int startingBalls = 5000;
constexpr const char* balanceKey = "MoneyManager_Money_Ball";
constexpr const char* frameKey = "KillTest_Frame";

/// Saves each frame's number with that frame's other changes, and tells the parent when a frame is over.
class FrameWitness : public Component {
public:
    explicit FrameWitness(std::atomic<int>& finished) : finished(&finished) {}

private:
    // The number read here was stored by the previous update, so its frame is over. In frame 12
    // this reports 11 and then stores 12. Storing first would report a frame whose changes may not
    // be in the file yet.
    void Update() override {
        *finished = Preferences::GetInt(frameKey);
        Preferences::SetInt(frameKey, static_cast<int>(Time::Frame()));
    }

    std::atomic<int>* finished;
};

// The controls are listed anew for each tap, because a purchase can change what is on offer.
// Results of the taps are ignored: an absent popup or an empty shelf is no failure.
void Shop(Player& player, const char* tab, std::string_view entryPrefix, int taps) {
    TryTap(player, tab);
    player.Wait(0.3);
    for (int tap = 0; tap < taps; ++tap) {
        std::vector<SceneObject*> entries = ReachableControls();
        std::erase_if(entries, [&](SceneObject* entry) { return !entry->Name().starts_with(entryPrefix); });
        if (!entries.empty()) TryTap(player, entries.front()->Name());
        TryTap(player, "AchievementPopUp.Close");
    }
}

/// Shops and plays until it is killed.
[[noreturn]] void LiveUntilKilled(Player& player, std::atomic<int>& finished) {
    // Runs in the child and never returns. The witness joins before the first tap, so the
    // purchases happen in frames that it counts.
    player.Launch();
    Scene::Overlay().Create("Witness").Add<FrameWitness>(finished);
    player.Wait(1);
    player.Tap("Consent.Accept");
    player.Wait(1);
    player.Tap("Menu.Skins");
    player.Wait(0.5);
    Shop(player, "Shop.Blocks", "Locked.", 40);
    Shop(player, "Shop.Collection", "Grid.", 3);
    while (ReachesARun(player)) Bot(player, Bot::Style::Careful).Play(30);
    // Reached when no run can be found any more. _exit skips the exit handlers and destructors
    // that the child inherited from the test program, and the parent sees that the child has
    // ended.
    _exit(1);
}

// A missing key counts as 0. A key that holds another type makes std::get throw.
int StoredInt(const PreferenceMap& saved, const std::string& key) {
    return saved.contains(key) ? std::get<int>(saved.at(key)) : 0;
}

class KillTest : public ::testing::TestWithParam<int> {
protected:
    // A block's price can be paid in parts, a grid's is paid at once. A grid price of 0 adds
    // nothing to the sum.
    struct Price {
        int block;
        int grid;
    };

    // This player exists just to read the prices, and is gone before KillOnce creates its own.
    KillTest() {
        Player browser;
        browser.Launch();
        for (Skin* skin : Scene::Main().Find<SkinLibrary>(true)->List("snakes").skins) {
            const auto number = [&](Symbol name) {
                auto* item = skin->GetSkinItem<SkinItem_IntBase>(name);
                return item ? item->GetInt(0, 1) : 0;
            };
            // A skin without a lock type also reads as 0 here, and so keeps its locked cost.
            const int grid = number("SkinLockedByType") == 0 ? number("SkinLockedCost") : 0;
            prices[skin->GetSkinItem<SkinItem_StringBase>("NameID")->GetString(0, 1)] = {number("SkinCost"),
                                                                                         grid};
        }
    }
    ~KillTest() override { munmap(&finished, sizeof finished); }

    /// The balls that the saved purchases account for.
    int BallsSpent(const PreferenceMap& saved) const {
        // Take a block price of 300 and a grid price of 500. With 120 paid in, a locked skin
        // accounts for 120 and an unlocked one for 620, as it must have been bought from the grid.
        // With 300 paid in and unlocked it is 300.
        int spent = 0;
        for (const auto& [id, price] : prices) {
            const int paidIn = StoredInt(saved, "LockedBlock_BallSpent_" + id);
            const bool unlocked = StoredInt(saved, "LockActivator_Unlocked_" + id) == 1;
            // The middle condition is for skins with a block price of 0, where nothing paid is not
            // less than the price.
            EXPECT_TRUE(unlocked || paidIn == 0 || paidIn < price.block) << id << " is paid for and locked";
            spent += paidIn + (unlocked && paidIn < price.block ? price.grid : 0);
        }
        return spent;
    }

    // Records, balance and counter are set before the fork, so the child starts with them. It gets
    // its own copy of the player, but the counter stays shared.
    void KillOnce(Random& random) {
        Player player;
        player.records = "{}";
        player.SetAdsEnabled(false);
        player.Store(balanceKey, startingBalls);
        player.Store("MoneyManager_Money_Initialized_Ball", 1);
        finished = 0;
        const pid_t child = fork();
        if (child == 0) LiveUntilKilled(player, finished);

        // Anywhere inside a frame: the child does not wait for us.
        int status = 0;
        for (const int frame = random.Range(0, random.Chance(0.6f) ? 700 : 5000); finished < frame;
             std::this_thread::yield()) {
            // With WNOHANG, 0 means that the child is still running. Without this check, a child
            // that ended early would leave the loop waiting for ever.
            ASSERT_EQ(waitpid(child, &status, WNOHANG), 0) << "the game ended by itself";
        }
        // Up to three milliseconds more move the kill away from the moment at which a frame is
        // reported.
        usleep(random.Range(0, 3000));
        kill(child, SIGKILL);
        // Once this returns the child is gone, and nothing writes to the file while it is read.
        waitpid(child, &status, 0);

        const PreferenceMap saved = PreferenceFile(player.host.dataFolder / Preferences::fileName).ReadAll();
        // The file may be ahead of the report but not behind it: after a report of 41, a stored 42
        // is fine and a 40 is a lost frame.
        EXPECT_GE(StoredInt(saved, frameKey), finished);
        // A run pays at most 5, and all the shopping comes before the first.
        const int earned = StoredInt(saved, balanceKey) + BallsSpent(saved) - startingBalls;
        // A balance of 4700 with 300 paid in gives 0. If the payment were missing from the file it
        // would be -300, and if the balance were still 5000 it would be 300, too much before any
        // run.
        EXPECT_GE(earned, 0);
        EXPECT_LE(earned, 5 * StoredInt(saved, "Achievement_PlayCount"));
    }

    std::map<std::string, Price> prices;
    /// Shared with the child.
    std::atomic<int>& finished = *new (mmap(nullptr, sizeof(std::atomic<int>), PROT_READ | PROT_WRITE,
                                            MAP_SHARED | MAP_ANONYMOUS, -1, 0)) std::atomic<int>;
};

// One generator serves all kills of a seed, so they strike at different moments. Four seeds make
// 20 kills in the short form and 200 in the long one.
TEST_P(KillTest, TheStoreHoldsEveryFinishedFrameAndNoHalfPurchase) {
    Random random(GetParam());
    for (int kill = 0; kill < (IsLongForm() ? 50 : 5); ++kill) KillOnce(random);
}

INSTANTIATE_TEST_SUITE_P(Seed, KillTest, ::testing::Range(0, 4));

}  // namespace
}  // namespace coilrun
