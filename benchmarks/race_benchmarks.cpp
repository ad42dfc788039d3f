#include "engine/core/time.h"
#include "engine/scene/scene.h"
#include "features/races/older/leaderboard_logic_manager.h"
#include "playtest/player.h"
#include "promises.h"

namespace coilrun {
namespace {

/// Launches the game with both races on, joins the older one, and leaves its board open.
void JoinTheRace(Player& player) {
    player.host.wantsPicture = true;
    player.records = R"({"TKRC_DailyRaceV2": {"enabled": true}, "QXWeeklyRaceCohort": {"IsActive": true}})";
    player.Relaunch(1, true);
    player.Wait(3.2);
    for (const char* control : {"Menu.Race", "Race.Join"}) {
        player.Tap(control);
        player.Wait(0.6);
    }
}

/// Scrolls a row every three frames, to and fro over the ten that the short board has room for.
void ScrollingARaceBoard(benchmark::State& state) {
    Player player;
    JoinTheRace(player);
    auto& board = *LeaderboardLogicManagerRecyclableOld();
    RecyclingListView& list = *board.recyclingListView;
    const auto allOpponents = board.league.PlayerDataHolder.LeaderboardDataPlayers;
    int step = 0;
    const auto frame = [&] {
        const float rows = static_cast<float>(std::abs(step++ % 60 - 30)) / 3 - 5;
        list.SetOffset(list.MaxOffset() / 2 + rows * list.sizeOfOneCell);
        player.RunFrame();
    };
    const auto secondsWith = [&](int rows) {
        board.league.PlayerDataHolder.LeaderboardDataPlayers.assign(allOpponents.begin(),
                                                                    allOpponents.begin() + rows - 1);
        board.SnapToMainPlayer();
        return SecondsPerCall(frame, 120);
    };

    const double shortBoard = secondsWith(20);
    const double longBoard = secondsWith(1001);
    for ([[maybe_unused]] auto iteration : state) frame();
    Promise(state, "1001 rows / 20", longBoard / shortBoard, 1.2);
}
BENCHMARK(ScrollingARaceBoard)->Iterations(600);

/// The run stands still, so that every frame has the same work to do.
void PlayingWithTheRaceBoardsClosed(benchmark::State& state) {
    Player player;
    JoinTheRace(player);
    for (const char* control : {"Race.Close", "Menu.DailyRace", "DailyRace.Close", "Screen"}) {
        player.Tap(control);
        player.Wait(1);
    }
    Time::SetScale(0);
    const auto frame = [&] { player.RunFrame(); };
    PromiseNoAllocation(state, frame);

    const double with = SecondsPerCall(frame);
    for (const char* name : {"Older race", "Newer race", "Race level end", "Race button"}) {
        Check(Scene::Main().FindNamed(name), "a part of the races has another name");
        while (SceneObject* object = Scene::Main().FindNamed(name)) object->DestroyNow();
    }
    Promise(state, "with / without", with / SecondsPerCall(frame), 1.15);
}
BENCHMARK(PlayingWithTheRaceBoardsClosed)->Iterations(600);

}  // namespace
}  // namespace coilrun
