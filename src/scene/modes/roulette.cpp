#include "scene/modes/roulette.h"

#include "gameplay/bonus/bonus_block_manager.h"
#include "scene/sounds.h"
#include "scene/stage.h"
#include "scene/widgets/basics.h"

namespace coilrun {
namespace {

/// Shows the label on its object while another has nothing to say.
class StandIn : public Component {
public:
    Ref<Label> other;

private:
    void LateUpdate() override { Object().Require<Label>().SetEnabled(other->Text().empty()); }
};

Widget Caption(Widget panel, std::string_view text, Color color) {
    return Text(panel, text, {.size = theme::buttonText, .color = color, .width = 300})
        .At(anchor::centre, {58, 0});
}

}  // namespace

void BuildRoulette(const Stage& stage) {
    const Widget panel = Pill(stage.hud, {500, 150}, theme::raised).Named("Roulette");
    panel.At(anchor::top, {0, -360}).Fadeable().Hidden();
    const Widget wheel = Pill(panel, {126, 126}, theme::gold).At(anchor::left, {75, 0});

    auto& roulette = stage.System("Roulette").Add<BonusBlockManager>();
    roulette.UI = panel;
    roulette.iconSwaper = Icon(wheel, "star", 84, theme::ink);
    roulette.text = Caption(panel, "", theme::text);
    Caption(panel, "Bonus", theme::gold).Add<StandIn>().other = roulette.text;
    roulette.rewards = {{BonusBlockRewardType::GAIN_BALLS, Sprite("icons/balls"), "+10 balls"},
                        {BonusBlockRewardType::START_FURY, Sprite("icons/star"), "Fury!"},
                        {BonusBlockRewardType::KILL_ALL_BLOCKS, Sprite("icons/blast"), "Blast!"}};
    BonusBlockManager::OnBonusBlockTriggered.Subscribe(&roulette, [] { PlaySound(sounds::unlock, 0.6f); });
}

}  // namespace coilrun
