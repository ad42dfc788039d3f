#include "scene/screens/ad_break.h"

#include "kits/ads/in_game_ads_caller.h"
#include "scene/stage.h"
#include "scene/widgets/basics.h"

namespace coilrun {

void BuildAdBreak(const Stage& stage) {
    // Light, and no shield: the player finds the snake and puts a finger down before the run goes on.
    const Widget screen = Box(stage.curtain, {}, theme::shade.WithAlpha(0.7f)).Named("Ad break").Stretched();
    auto& caller = stage.System("In-run ads").Add<InGameAdsCaller>();
    caller.screen = screen.Fadeable().Hidden();
    caller.titleText = Text(screen, "", {.size = theme::titleText}).At(anchor::centre, {0, 420});
    caller.adIcon = Icon(screen, "video", 220, theme::muted).At(anchor::centre, {0, 170});
    caller.timerText = Text(screen, "", {.size = 200, .color = theme::ember}).At(anchor::centre, {0, 170});
}

}  // namespace coilrun
