#include "scene/screens/game_over.h"

#include "framework/continue/continue_displays.h"
#include "framework/continue/continue_manager.h"
#include "framework/score/score_displays.h"
#include "scene/stage.h"
#include "scene/widgets/basics.h"
#include "scene/widgets/buttons.h"
#include "scene/widgets/containers.h"

namespace coilrun {
namespace {

/// Empties the ring on its object as the time to continue runs out.
class CountdownRing : public Component {
    void LateUpdate() override {
        const ContinueManager& manager = *ContinueManager::Instance();
        Object().Require<Image>().fillAmount =
            manager.CountdownRemainingTime() / manager.continueCountdownDuration;
    }
};

void Result(Widget screen) {
    const Widget result = Column(screen).Named("Result").At(anchor::centre, {0, 400});
    Aside(result, "SCORE");
    const Widget score = Text(result, "", {.size = 200});
    score.Get<Label>().style.minSize = 90;
    auto& counter = score.Add<ScoreCounter>();
    counter.textComponent = score;
    // The next load zeroes the score while this screen is still fading out.
    counter.updateOnlyOnEnable = true;

    const Widget best = Row(result, {.gap = 16});
    const TextLook look{.size = theme::buttonText, .color = theme::gold, .hug = true};
    Text(best, "Best", look);
    const Widget figure = Text(best, "", look);
    figure.Add<BestScoreCounter>().textComponent = figure;
    result.Add<ActivateOnlyWhenHaveABestScore>().activationRoot = best;
}

Widget Countdown(Widget screen) {
    const Widget countdown =
        Icon(screen, "ring", 300, theme::raised).Named("Countdown").At(anchor::centre, {0, -90});
    const Widget ring = Icon(countdown, "ring", 300, theme::mint);
    ring.Get<Image>().fill = Image::Fill::Radial;
    ring.Add<CountdownRing>();
    const Widget seconds = Text(countdown, "", {.size = 104, .width = 200});
    seconds.Add<CountdownCounter>().textComponent = seconds;
    return countdown;
}

}  // namespace

void BuildGameOver(const Stage& stage) {
    // Not a shield: a press on it goes through to restart.
    Box(stage.gameOverLayer, {}, theme::shade).Stretched().Object().SetSiblingIndex(0);
    Result(stage.gameOver);

    const Widget button = Pulsing(Node(stage.gameOver, "Offer"), 1.04f).At(anchor::centre, {0, -380});
    VideoButton(button, "GameOver.Continue", "Continue").Add<WatchRewardedToContinueButton>();
    SceneObject& offer = stage.System("Continue offer");
    offer.Add<ActivatorController_Continue_ByRewarded>().activator = OneOf(offer, {{}, {button}});

    // Once the offer is over, or when there is none, a sign for another go takes the countdown's place.
    const Widget countdown = Countdown(stage.gameOver);
    const Widget again = PoppingIn(Node(stage.gameOver, "Again")).At(anchor::centre, {0, -160});
    Pulsing(Icon(again, "again", 190, theme::ember));
    SceneObject& pivot = stage.System("Countdown pivot");
    Activator& middle = OneOf(pivot, {{again}, {countdown}});
    pivot.Add<ContinueCountdownPivotActivator_Rewarded>().activator = middle;
    // A continue stops the countdown without announcing it, and the run's second death brings no offer.
    ContinueManager::onGameOverConfirmed.Subscribe(&middle, [&middle] {
        if (Game::Instance()->State() == EGameState::GameOver) middle.SetSelectedIndex(0);
    });

    const float delay = stage.systems.GetInChildren<Game>()->delayBeforeCanRestart;
    FadingIn(Aside(stage.gameOver, "Tap to restart"), delay).At(anchor::centre, {0, -590});
}

}  // namespace coilrun
