#include "scene/modes/roulette.h"

#include "gameplay/bonus/bonus_block_manager.h"
#include "scene/sounds.h"
#include "scene/stage.h"
#include "scene/widgets/basics.h"

namespace coilrun {

void BuildRoulette(const Stage& stage) {
    const Widget panel = Pill(stage.hud, {500, 150}, theme::ink.WithAlpha(0.92f)).Named("Roulette");
    panel.At(anchor::top, {0, -360}).Fadeable().Hidden();
    const Widget wheel = Pill(panel, {126, 126}, theme::gold).At(anchor::left, {75, 0});
    const TextLook caption{.size = theme::smallText, .color = theme::gold, .width = 310};
    Text(panel, "BONUS", caption).At(anchor::centre, {56, 33});

    auto& roulette = stage.System("Roulette").Add<BonusBlockManager>();
    roulette.UI = panel;
    roulette.iconSwaper = Icon(wheel, "star", 84, theme::ink);
    roulette.text = Text(panel, "", {.size = theme::buttonText, .width = 310}).At(anchor::centre, {56, -20});
    roulette.rewards = {{BonusBlockRewardType::GAIN_BALLS, Sprite("icons/balls"), "+10 balls"},
                        {BonusBlockRewardType::START_FURY, Sprite("icons/star"), "Fury!"},
                        {BonusBlockRewardType::KILL_ALL_BLOCKS, Sprite("icons/blast"), "Blast!"}};
    BonusBlockManager::OnBonusBlockTriggered.Subscribe(&roulette, [] { PlaySound(sounds::unlock, 0.6f); });
}

}  // namespace coilrun
