#include "playtest/endless_run.h"

#include "playtest/sight.h"

namespace coilrun {

void StartRun(Player& player, std::uint64_t seed, std::string_view modeTab) {
    player.Relaunch(seed);
    player.Wait(1);
    // The remote records can take the modes' tabs away.
    if (FindControl(modeTab)) player.Tap(modeTab);
    player.Wait(0.5);
    player.Tap("Screen");
}

}  // namespace coilrun
