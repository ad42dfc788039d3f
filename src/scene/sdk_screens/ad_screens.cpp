/*
 * Shows placeholder ads in two forms, a full screen and a strip, with tips from one shared table.
 * The full screen is driven by an optional card: Show stores it and resets the clock, Update
 * counts while it is there, and Close empties it and reports the seconds it was up. The strip has
 * no clock and picks a new tip when a game restarts.
 */
#include "scene/sdk_screens/ad_screens.h"

#include <array>

#include "engine/core/time.h"
#include "engine/ui/pointer_target.h"
#include "engine/ui/ui_button.h"
#include "framework/game/game.h"
#include "scene/widgets/basics.h"
#include "scene/widgets/buttons.h"
#include "scene/widgets/containers.h"
#include "scene/widgets/panels.h"
#include "sdk/analytics/analytics_storage.h"

namespace coilrun {
namespace {

/// Each fits the banner's one line.
constexpr std::array tips{
    "Star blocks start a fury",
    "Every point of a block costs one ball",
    "In a wall, aim for the lowest number",
    "Slide sideways to leave a costly block",
    "A fury smashes any block for free",
    "Bars don't hurt, but they fence you in",
    "Gather balls before the next wall",
    "Achievements unlock new skins",
};

std::string_view TipNumber(int number) {
    // Numbers past the end start over: with eight tips, 8 gives the first again and 10 the third.
    // The unsigned cast keeps the index within the table for a negative number too.
    return tips[static_cast<std::size_t>(number) % tips.size()];
}

Widget AdTag(Widget parent) {
    const Widget tag = Box(parent, {84, 54}, theme::raised, 12).Named("Ad tag");
    Text(tag, "AD", {.size = theme::smallText, .color = theme::muted, .width = 84});
    return tag;
}

void AddBlocks(Widget row) {
    const std::pair<const char*, Color> blocks[] = {
        {"4", theme::gold}, {"17", theme::ember}, {"38", theme::rose}};
    float delay = 0;
    for (const auto& [value, color] : blocks) {
        // The delay grows within the call, so the blocks pop in at 0.1, 0.2 and 0.3.
        const Widget block = PoppingIn(Slab(row, {190, 190}, color), delay += 0.1f);
        Text(block.Part("Face"), value, {.size = theme::titleText, .color = theme::ink, .width = 170});
    }
}

}  // namespace

AdScreen::AdScreen(Widget layer) {
    const Widget root = Backdrop(layer, "Ad");
    const Widget content = SafeArea(root);
    const Widget header =
        Row(content, {.gap = 24}).Docked(anchor::topLeft, {theme::margin, -theme::margin - 10});
    AdTag(header);
    Text(header, "Placeholder ad",
         {.size = theme::smallText, .color = theme::muted, .light = true, .hug = true});

    const Widget column = Column(content, {.gap = 50});
    const Widget poster = Card(column, {920, 860}, "Tip").Named("Ad.Card");
    AddBlocks(Row(poster, {.gap = 26}).At(anchor::centre, {0, 100}));
    tip = Text(poster, "", {.size = theme::titleText, .width = 800, .lines = 3}).At(anchor::bottom, {0, 230});
    // A press can still arrive once Close has emptied the card, while the screen is on its way
    // out, hence the check.
    PointerTarget::On(poster.Object()).onClick.Subscribe(this, [this] {
        if (card) card->onClick();
    });
    status = Text(column, "", {.size = theme::buttonText, .color = theme::gold});
    progress = ProgressBar(column, {640, 24}, theme::gold);
    button = TextButton(column, "Ad.Close", "", {.size = {640, 140}});
    button->Require<UIButton>().onClick.Subscribe(this, &AdScreen::Close);
    transition = Transitioned(root, Motion::Rise, content);
}

void AdScreen::Show(AdCard value) {
    card = std::move(value);
    secondsUp = 0;
    tip->SetText(TipNumber(card->number));
    status->Object().SetActive(card->rewardAfter.has_value());
    // Needs the card and the reset clock, so it follows them. It comes before the transition, so
    // that the screen does not open with the last ad's bar and button.
    ShowProgress();
    transition->SetActive(true);
}

void AdScreen::Update() {
    if (!card) return;
    // Real time, so that the ad runs on while the game is paused.
    secondsUp += Time::RealDelta();
    ShowProgress();
}

// Needs a card. With a reward after 15 seconds and closing allowed after 5, at 6 seconds the bar
// is at 0.4, the status reads "Reward in 9" and the button can be pressed as "Skip, no reward".
// From 15 on it reads "Collect".
void AdScreen::ShowProgress() {
    const float duration = card->rewardAfter.value_or(card->closableAfter);
    const bool done = secondsUp >= duration;
    // A duration of 0 counts as done from the start, so the division is not reached.
    Widget(*progress).Part("Fill").Get<Image>().fillAmount = done ? 1 : secondsUp / duration;
    button->Require<UIButton>().SetInteractable(secondsUp >= card->closableAfter);
    if (!card->rewardAfter) {
        // Without a reward the duration is closableAfter, so the button lights up just as it
        // becomes pressable.
        ShowButton("Close", done);
    } else if (done) {
        status->SetText("Reward earned!");
        ShowButton("Collect", true);
    } else {
        // Rounded up, so that 0.2 seconds left reads as 1 and the count does not show 0 before the
        // reward is earned.
        status->Format("Reward in {:.0f}", std::ceil(duration - secondsUp));
        ShowButton("Skip, no reward", false);
    }
}

void AdScreen::ShowButton(std::string_view text, bool highlighted) {
    const Widget slab(*button);
    const Color face = highlighted ? theme::ember : theme::raised;
    slab.Part("Face").Get<Image>().color = face;
    slab.Part("Lip").Get<Image>().color = face.Shaded(theme::lipLight);
    auto& caption = slab.Part("Text").Get<Label>();
    caption.color = highlighted ? theme::ink : theme::muted;
    caption.SetText(text);
}

void AdScreen::Close() {
    if (!card) return;
    transition->SetActive(false);
    // The card is emptied before the callback runs, and the screen is already told to go. A
    // callback may therefore show another ad straight away without its being undone here, and a
    // second press finds no card.
    std::exchange(card, std::nullopt)->onClosed(secondsUp);
}

AdBanner::AdBanner(Widget layer) {
    const Widget root = Layer(layer, "Banner");
    // It hangs from the area that the game keeps to, and is tall enough to reach under any system bar.
    const Widget strip = Box(SafeArea(root), {0, 3 * theme::bannerHeight}, theme::shade.WithAlpha(1));
    auto& rect = strip.Get<UIRect>();
    rect.SetPivot(anchor::top);
    // The strip spans the area's lower edge from corner to corner, with its own top edge on that
    // line.
    rect.SetAnchors(anchor::bottomLeft, anchor::bottomRight);
    rect.SetAnchoredPosition({0, 0});
    // The middle of the top third only. The strip is three banner heights tall, and its content
    // has to stay in the part above the system bar.
    const float middle = -theme::bannerHeight / 2;
    AdTag(strip).At(anchor::topLeft, {theme::margin + 42, middle});
    tip = Text(strip, "", {.size = theme::smallText, .color = theme::muted, .width = 780, .light = true})
              .At(anchor::top, {20, middle});
    transition = Transitioned(root);
    Game::onRestartAfterGameWasStarted.Subscribe(this, &AdBanner::ShowTip);
    // The first tip is set here, since the event comes only with a restart.
    ShowTip();
}

void AdBanner::ShowTip() {
    tip->SetText(TipNumber(AnalyticsStorageHelper::GetGameCount()));
}

}  // namespace coilrun
