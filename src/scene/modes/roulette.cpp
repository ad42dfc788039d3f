#include "scene/modes/roulette.h"

#include "engine/scene/scene.h"
#include "engine/ui/ui_rect.h"
#include "gameplay/bonus/bonus_block_manager.h"
#include "gameplay/camera/screen_insets.h"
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
    return Text(panel, text, {.size = theme::buttonText, .color = color, .width = 280})
        .At(anchor::centre, {48, 0});
}

constexpr Vec2 panelSize{440, 104};

/// Reports how far the panel covers the foot of the screen while it shows, as the screen's bottom inset.
class ReportFootInset : public Component {
public:
    Ref<UIRect> panel;

private:
    void LateUpdate() override {
        const bool shown = panel->Object().ActiveInHierarchy();
        Object().GetScene().Service<ScreenInsets>().bottom = shown ? panel->ScreenBounds().Max().y : 0;
    }
};

}  // namespace

void BuildRoulette(const Stage& stage) {
    // At the foot of the screen, over the snake's tail and what it has passed, not the lines ahead.
    const Widget panel = Pill(stage.hud, panelSize, theme::raised).Named("Roulette");
    panel.At(anchor::bottom, {0, panelSize.y / 2 + 8}).Fadeable().Hidden();
    const Widget wheel = Pill(panel, {92, 92}, theme::gold).At(anchor::left, {62, 0});

    auto& roulette = stage.System("Roulette").Add<BonusBlockManager>();
    roulette.UI = panel;
    roulette.iconSwaper = Icon(wheel, "star", 62, theme::ink);
    roulette.text = Caption(panel, "", theme::text);
    Caption(panel, "Bonus", theme::gold).Add<StandIn>().other = roulette.text;
    roulette.rewards = {{BonusBlockRewardType::GAIN_BALLS, Sprite("icons/balls"), "+10 balls"},
                        {BonusBlockRewardType::START_FURY, Sprite("icons/star"), "Fury!"},
                        {BonusBlockRewardType::KILL_ALL_BLOCKS, Sprite("icons/blast"), "Blast!"}};
    roulette.Object().Add<ReportFootInset>().panel = panel.Get<UIRect>();
    BonusBlockManager::OnBonusBlockTriggered.Subscribe(&roulette, [] { PlaySound(sounds::unlock, 0.6f); });
}

}  // namespace coilrun
