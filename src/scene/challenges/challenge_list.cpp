/*
 * Builds the challenge page: a grid of numbered blocks, a tally of wins above it, and a pop-up
 * with the details of one challenge. `BuildChallengeList` hands the page's content to `TallyLine`
 * and `Entries`, and its root to `Details`. The skins of the list become selectors, one to a grid
 * entry, and the spawner on the grid collects them. The scroll view's starting place and the tally
 * both work from that collection; the tally reaches it through the `ChallengeManager`, which is
 * given the spawner after this page is built.
 */
#include "scene/challenges/challenge_list.h"

#include "engine/animation/animator.h"
#include "engine/scene/scene.h"
#include "engine/ui/scroll_view.h"
#include "kits/skin/applicators.h"
#include "progression/challenges/challenge_icons.h"
#include "progression/challenges/challenge_manager.h"
#include "progression/challenges/challenge_pop_up.h"
#include "scene/challenges/mission.h"
#include "scene/stage.h"
#include "scene/widgets/basics.h"
#include "scene/widgets/buttons.h"
#include "scene/widgets/containers.h"
#include "scene/widgets/snake_preview.h"

namespace coilrun {
namespace {

constexpr Vec2 blockSize{204, 204};
// Height kept free between the page's bar and the scroller.
constexpr float tallyHeight = 80;

/// Gives an entry's lip the colour of its face, and shows its tick once the challenge is won.
class EntryLook : public Component {
public:
    Ref<Image> face;
    Ref<Image> lip;
    Ref<SceneObject> tick;

private:
    // Read on enabling and not per frame, so a new win shows the next time the entry is enabled.
    void OnEnable() override {
        tick->SetActive(Object().Require<ChallengeIconCompletion>().ChallengeCompleted());
    }
    // `ChallengeBlock` holds the face as its `colorImage`, so the lip follows the face from frame
    // to frame instead of being coloured once.
    void LateUpdate() override { lip->color = face->color.Shaded(theme::lipLight); }
};

/// How many of the challenges have been won.
class Tally : public Component {
public:
    Ref<Image> fill;
    Ref<Label> figure;

private:
    // The manager must exist by the time this first runs. With 3 wins out of 12 the bar fills to
    // 0.25 and the figure reads "3/12".
    void LateUpdate() override {
        const ChallengeManager& manager = *ChallengeManager::Instance();
        const std::size_t all = manager.challengesSkinSelectorSpawner->SkinSelectors().size();
        const int won = manager.ChallengeCompletedCount();
        fill->fillAmount = InverseLerp(0, static_cast<float>(all), static_cast<float>(won));
        figure->Format("{}/{}", won, all);
    }
};

// A press dips to 95% and is back at full size by 0.3. A hit starts at 90%, overshoots to 106% and
// settles by 0.18. Both go on to "Normal", so neither needs a call to end it.
AnimatorGraph BlockMotion() {
    AnimatorGraph graph;
    graph.Add("Normal");
    graph.Add("Pressed", AnimationClip().Scale("", {{0, 1}, {0.06f, 0.95f}, {0.3f, 1}})).Then("Normal");
    graph.Add("Hit", AnimationClip().Scale("", {{0, 0.9f}, {0.08f, 1.06f}, {0.18f, 1}})).Then("Normal");
    return graph;
}

// Builds one cell of the grid. The button, the number and the completion state share the selector
// on the entry, so that they agree on which challenge the cell stands for.
SkinSelector& Entry(Widget grid, Skin& challenge) {
    // Counted before the entry is added, so it starts at zero: the first block's button is
    // "Challenge.0" and the fifth "Challenge.4". Another child in the grid would shift these
    // names.
    const int index = grid.Object().ChildCount();
    const Widget entry = Node(grid, challenge.Object().Name(), blockSize);
    auto& selector = entry.Add<SkinSelector>();
    WearRules(selector, challenge);

    const Widget block = Pressable(Slab(entry, blockSize, theme::raised), fmt::format("Challenge.{}", index));
    block.Fadeable().Add<Animator>(BlockMotion());
    block.Add<ChallengeButton>().challengeSelector = selector;
    auto& number = block.Add<ChallengeBlock>();
    number.valueTextComponent =
        Text(block.Part("Face"), "", {.size = theme::titleText, .color = theme::ink, .width = 170});
    number.colorImage = block.Part("Face");
    number.skinSelector = selector;

    auto& completion = entry.Add<ChallengeIconCompletion>();
    completion.challengeSelector = selector;
    completion.canvasGroup = block;
    completion.completedAlpha = 0.5f;
    completion.notCompletedAlpha = 1;

    // On the entry and not on the block, so that the block's canvas group, which dims a won
    // challenge to 0.5, leaves the tick bright.
    const Widget tick = Pill(entry, {72, 72}, theme::gold).Named("Tick").At(anchor::topRight, {-20, -20});
    Icon(tick, "check", 48, theme::ink);
    // It must sit beside `ChallengeIconCompletion`, which it requires from its own object, and
    // have its references filled before it is enabled.
    auto& look = entry.Add<EntryLook>();
    look.face = block.Part("Face");
    look.lip = block.Part("Lip");
    look.tick = tick;
    return selector;
}

SkinSelectorsSpawner& Entries(Widget content, const SkinList& challenges) {
    const Widget scroller = Scroller(content).Stretched({.top = Page::barHeight + tallyHeight});
    // Four cells of 204 and three gaps of 42 come to 942 units across, before the padding.
    const Widget grid =
        ScrollingGrid(scroller, {.columns = 4, .cell = blockSize, .gap = Vec2(42), .padding = 30});
    auto& entries = grid.Add<SkinSelectorsSpawner>();
    // Selectors are kept in the list's order, the same as the order of the blocks on the page.
    for (Skin* challenge : challenges.skins) entries.skinSelectors.emplace_back(Entry(grid, *challenge));

    auto& scroll = scroller.Add<InitializeScrollViewToSeeFirstUncompletedChallengeIcon>();
    scroll.scrollRect = scroller;
    scroll.skinSelectorsSpanwer = entries;
    return entries;
}

void TallyLine(Widget content) {
    // Placed 30 under the bar, in the strip that `Entries` leaves free.
    const Widget line = Row(content, {.gap = 30}).At(anchor::top, {0, -Page::barHeight - 30});
    auto& tally = line.Add<Tally>();
    tally.fill = ProgressBar(line, {760, 22}, theme::gold).Part("Fill");
    tally.figure = Text(line, "", {.color = theme::gold, .width = 150, .align = TextAlign::Right});
}

/// The player's snake, and a block with the sign of the goal.
void Preview(Widget card, SkinUserBase& user) {
    const Widget window =
        Box(card, {700, 330}, theme::ink, 40).Named("Preview").Docked(anchor::top, {0, -200});
    SnakePreview(window, user, {.ballSize = 54, .swimming = true}).At(anchor::centre, {-160, 0});
    const Widget block = Slab(window, blockSize, theme::gold).At(anchor::centre, {135, 0});
    // The star is just the sprite it is built with; the applicator looks for a "GoalIcon" item
    // through the pop-up's user.
    auto& sign = Icon(block.Part("Face"), "star", 124, theme::ink).Add<SkinItemApplicator_ImageSprite>();
    sign.skinUser = user;
    sign.skinItemName = "GoalIcon";
}

ChallengePopUp& Details(Widget page) {
    const PopUp look = MakePopUp(page, "Challenge details", {860, 1130}, "Challenge");
    // On the page, so that the pop-up closes with it.
    auto& user = page.Add<SkinUserSimple>();
    // The slots are sized here but left empty. The snake, the sign and the mission text below
    // share this one user, so what it wears shows in all three.
    user.skins.resize(SkinManager::rulesLayer + 1);
    user.parentSkinUser = page.Object().GetScene().Find<SkinManager>(true);
    auto& popUp = page.Add<ChallengePopUp>();
    popUp.activator = ShowHideActivator(page.Object(), look.transition);
    popUp.popUpTitle = look.card.Part("Title");
    popUp.skinUser = user;

    Preview(look.card, user);
    MissionText(look.card, &user, 780).At(anchor::top, {0, -720});
    TextButton(look.card, "ChallengePopUp.Start", "Start", {.color = theme::ember})
        .At(anchor::bottom, {0, 140})
        .Add<StartChallengePopUpButton>()
        .popUp = popUp;
    CloseButton(look.card, "ChallengePopUp.Close").Add<CloseChallengePopUpButton>().popUp = popUp;
    return popUp;
}

}  // namespace

ChallengeList BuildChallengeList(const Stage& stage, const SkinList& challenges) {
    const Page page = MakePage(stage.pages, "Challenges", "Challenges", "Challenges.Back");
    TallyLine(page.content);
    // Braces evaluate from left to right, so the grid's entries are made before the pop-up. The
    // two references point to components on the page and hold as long as those do.
    return {page, Entries(page.content, challenges), Details(page.root)};
}

}  // namespace coilrun
