/*
 * Builds what surrounds a challenge's run: the cover before it, the mission and progress during
 * it, and the two result pop-ups after it. The HUD's texts are filled by applicators that look for
 * the goal item, while the cover's heading and the result's sound hang on static events of
 * `ChallengeManager`. Nothing here decides when the cover or a result is shown: the caller
 * connects the returned widgets and activator to that.
 */
#include "scene/challenges/challenge_run.h"

#include <cmath>

#include "progression/challenges/challenge_manager.h"
#include "progression/challenges/goal_applicators.h"
#include "scene/challenges/mission.h"
#include "scene/screens/hud.h"
#include "scene/screens/menu.h"
#include "scene/sounds.h"
#include "scene/stage.h"
#include "scene/widgets/basics.h"
#include "scene/widgets/buttons.h"
#include "scene/widgets/containers.h"
#include "scene/widgets/offer_pop_up.h"
#include "scene/widgets/panels.h"

namespace coilrun {
namespace {

/// Keeps the pill on its object around a text, and hidden with it.
class Backing : public Component {
public:
    Ref<Label> text;

private:
    int OrderBand() const override { return 1; }
    void LateUpdate() override {
        auto& rect = Object().Require<UIRect>();
        // In steps, so that figures of different widths do not make it tremble.
        const float width = std::ceil(text->TextSize().x / 40) * 40 + 50;
        // The height stays as it was built. A text 130 wide is rounded up to 160 and gives a pill
        // of 210, as does any other width above 120 and up to 160.
        rect.SetSizeDelta({width, rect.SizeDelta().y});
        // The image is switched and not the object: an inactive object would get no more updates,
        // and so could not bring the pill back.
        Object().Require<Image>().SetEnabled(text->Enabled());
    }
};

/// It takes all presses, so that a snake that dies behind it cannot be continued or restarted.
Transition& Result(const Stage& stage, std::string_view title, std::string_view icon, Color color) {
    const PopUp result = MakePopUp(stage.popUps, std::string(title), {860, 700}, title);
    result.root.Get<Image>().color.a = 0.6f;
    result.card.Part("Title").Sized({780, 110});
    const Widget middle = Node(result.card, "Sign").At(anchor::centre, {0, -70});
    Pulsing(LightRays(middle, 480)).Get<Image>().color = color.WithAlpha(0.4f);
    Icon(PoppingIn(Pill(middle, {250, 250}, color), 0.15f), icon, 160, theme::ink);
    return result.transition;
}

}  // namespace

ChallengeCover BuildChallengeCover(const Stage& stage, const Label& title) {
    const Widget cover = SafeArea(stage.menuLayer).Named("Challenge cover");
    const Widget heading = Text(cover, "", {.size = 104, .color = theme::ember}).At(anchor::top, {0, -335});
    auto& label = heading.Get<Label>();
    // The title is copied when a challenge starts, because at this point it does not yet name a
    // chosen one. The handler holds both labels by reference, so `title` has to live as long as
    // the subscription.
    ChallengeManager::onChallengeStart.Subscribe(&label, [&label, &title] { label.SetText(title.Text()); });
    MissionText(cover, nullptr, 960).Docked(anchor::top, {0, -450});
    DragHint(cover);
    return {cover, IconButton(cover, "ChallengeCover.Back", "back")
                       .Docked(anchor::topLeft, {theme::margin, -theme::margin})};
}

void BuildChallengeHud(const Stage& stage) {
    // The applicators sit on an object apart from the HUD and write to its labels through
    // `textComponent`.
    SceneObject& texts = stage.System("Challenge texts");
    auto& mission = texts.Add<SkinItemApplicator_ChallengeMissionText>();
    mission.textComponent = Text(stage.hud, "").Named("Mission").At(anchor::top, {0, -70});
    mission.skinItemName = goalItem;
    // The rule lines are left to the cover and the pop-up, which show them through `MissionText`;
    // the HUD keeps to the goal itself.
    mission.includeModifiers = false;

    // Blocks as light as the text scroll under it.
    const Widget pill = Pill(stage.hud, {300, 84}, theme::ink.WithAlpha(0.85f)).At(anchor::top, {0, -280});
    HoldInStrip(pill);
    auto& progress = texts.Add<SkinItemApplicator_ChallengeProgressionCounter>();
    progress.textComponent =
        Text(pill, "", {.size = theme::buttonText, .color = theme::gold}).Named("Progress");
    pill.Add<Backing>().text = progress.textComponent;
    progress.skinItemName = goalItem;
}

Activator& BuildChallengeResults(const Stage& stage) {
    auto& results = stage.System("Challenge results").Add<Activator>();
    // Group 0 is empty, so that there is a state in which neither result is shown.
    results.activationGroups = {
        {},
        {.activationControllers = {Result(stage, "Challenge won!", "check", theme::gold)}},
        {.activationControllers = {Result(stage, "Time's up!", "stopwatch", theme::rose)}}};
    // This handler is for the sound alone; the pop-up is chosen through the returned activator.
    ChallengeManager::onChallengeCompleted.Subscribe(
        &results, [](bool success) { PlaySound(success ? sounds::levelDone : sounds::death); });
    return results;
}

}  // namespace coilrun
