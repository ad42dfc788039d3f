/*
 * Builds the objects of the leveling mode on the stage and hands each component the widgets it
 * drives. BuildLevels is the single entry: it adds the manager, warms the pool of finish lines,
 * sets up the board skins and the end of a level, then builds the displays.
 * LevelManager::onLevelCompleted is the shared signal, on which the confetti bursts and the sound
 * plays. The progress bar, the level subtitle and the skip button form one activation group, so
 * one switch shows or hides them together.
 */
#include "scene/modes/levels.h"

#include "engine/animation/animator.h"
#include "engine/render/particle_system.h"
#include "engine/ui/ui_button.h"
#include "features/level_skins/level_skin_selector.h"
#include "features/races/older/daily_race_level_end_manager.h"
#include "gameplay/leveling/finish_line.h"
#include "gameplay/leveling/level_displays.h"
#include "gameplay/leveling/level_manager.h"
#include "gameplay/leveling/level_progression_bar.h"
#include "gameplay/leveling/skip_level_button.h"
#include "gameplay/pieces/block.h"
#include "gameplay/tuning/look_applicators.h"
#include "scene/board/board.h"
#include "scene/board/parts.h"
#include "scene/skins/skins.h"
#include "scene/sounds.h"
#include "scene/stage.h"
#include "scene/widgets/basics.h"
#include "scene/widgets/buttons.h"
#include "scene/widgets/containers.h"
#include "scene/widgets/shine.h"

namespace coilrun {
namespace {

/// Bursts when the level is completed.
class Confetti : public ParticleSystem {
    void Wake() override {
        // The subscription is made on waking, so the burst answers every completed level for as
        // long as the pooled line is kept.
        LevelManager::onLevelCompleted.Subscribe(this, [this] { Play(); });
    }
};

void AddConfetti(SceneObject& line, float x, Color color) {
    auto& confetti = line.AddChild("Confetti").Add<Confetti>();
    confetti.Object().SetLocalPosition({x, 5, 0});
    // The burst has to wait for the end of the level. Playing on enable would set it off as soon
    // as the line is shown.
    confetti.playOnEnable = false;
    confetti.sortingOrder = order::burst;
    confetti.sprite = Sprite::Solid();
    confetti.startColor = color;
    confetti.cornerShare = 0.25f;
    confetti.count = 22;
    confetti.lifetime = {0.8f, 1.4f};
    confetti.size = {0.18f, 0.4f};
    confetti.speed = {4, 20};
    confetti.spin = {-360, 360};
    confetti.drag = 3;
}

// Makes the model that the pool of finish lines is filled from. The four emitters stand 2.4 apart,
// at -3.6, -1.2, 1.2 and 3.6, so the burst is even about the middle of the 11.2 wide strip.
FinishLine& FinishLineModel(SceneObject& pools) {
    SceneObject& object = NewModel(pools, "Finish line");
    AddImage(object, "Checks", Sprite("board/finish"), {11.2f, 0.8f}, order::ground);
    AddText(object, {0, 1.2f}, 1.04f, theme::text.WithAlpha(0.3f), order::ground).SetText("FINISH");
    AddConfetti(object, -3.6f, theme::rose);
    AddConfetti(object, -1.2f, theme::gold);
    AddConfetti(object, 1.2f, theme::mint);
    AddConfetti(object, 3.6f, theme::ember);
    return object.Add<FinishLine>();
}

// Gives the selector its five lists by library name. The handler repaints blocks that are already
// on the board, which a change of skin would otherwise leave in their old look until something
// else repainted them.
void BuildBoardSkins(SceneObject& object, SkinLibrary& library) {
    auto& selector = object.Add<LevelSkinSelector>();
    selector.levelSkins = library.List("boards");
    selector.newColorsSkins = library.List("boards_colors");
    selector.newMotifsSkins = library.List("boards_motifs");
    selector.colorsAndMotifsSkins = library.List("boards_colors_and_motifs");
    selector.colorsExtendedSkins = library.List("boards_colors_extended");
    // A race puts its skin on once the opening lines have been placed.
    SkinManager::onSkinManagerSkinChange.Subscribe(&selector, [] {
        // A skin can change while there is no block manager, and then there is nothing to repaint.
        if (const BlockManager* manager = BlockManager::Instance()) {
            for (Block* block : manager->Blocks()) block->Repaint();
        }
    });
}

// The number starts empty and is filled in through the part named "Text", which both LevelBar and
// the clips of Arrival look up by that name.
Widget LevelBlock(Widget bar, float x, Color ink) {
    const Widget block = Art(bar, Sprite("board/block"), {100, 100}).At(anchor::centre, {x, 0});
    Text(block, "", {.color = ink, .width = 88}).At(anchor::centre, {0, 4});
    return block;
}

/// The next level's block jumps as it is reached, and its number darkens since the block lights up.
AnimatorGraph Arrival() {
    // A share of 0 gives theme::text and 1 gives theme::ink, so the curve's values are shares of
    // the way between the two colors.
    const auto darken = [](Label& number, float share) {
        number.color = Lerp(theme::text, theme::ink, share);
    };
    // Both states set scale and darkness, so going back to "Idle" undoes all that "Hit" has
    // changed. The darkness has a single key at time 0: the number changes color at once rather
    // than fading.
    const auto pose = [&](KeyCurve scale, float darkness) {
        return AnimationClip().Scale("", std::move(scale)).Drive<Label>("Text", darken, {{0, darkness}});
    };
    AnimatorGraph graph;
    graph.Add("Idle", pose({{0, 1}}, 0));
    // The block swells to 1.35 times its size in 0.12 seconds and is back to 1 at 0.35 seconds,
    // while the number stays dark.
    graph.Add("Hit", pose({{0, 1}, {0.12f, 1.35f}, {0.35f, 1}}, 1));
    return graph;
}

Widget LevelBar(Widget hud) {
    constexpr Vec2 track{500, 20};
    const Widget root = Node(hud, "Level bar").At(anchor::top, {0, -70});
    auto& bar = root.Add<LevelProgressionBar>();
    const Widget empty = Box(root, track, theme::raised);
    // Docked at the left, so that a change of width moves the right end and the bar fills from
    // left to right.
    const Widget fill = Box(empty, track, theme::text).Docked(anchor::left);
    // The blocks are centred 250 + 46 = 296 from the middle. Being 100 wide, they reach in to 246
    // and so cover the last 4 units of the track, which leaves no gap at either end.
    const Widget begin = LevelBlock(root, -track.x / 2 - 46, theme::ink);
    const Widget end = LevelBlock(root, track.x / 2 + 46, theme::text);
    bar.barImage = empty;
    bar.barFillImage = fill;
    bar.barFillTransform = fill;
    bar.blockBeginImage = begin;
    bar.blockBeginValueText = begin.Part("Text");
    bar.blockEndImage = end;
    bar.blockEndValueText = end.Part("Text");
    root.Add<SkinItemApplicator_LevelProgressionBarEmptyColor>().skinItemName = "LevelBarEmpty";

    auto& controller = root.Add<LevelProgressionBarController>();
    controller.levelProgressionBar = bar;
    // The animator sits on the end block itself, which is why its clips scale the empty path and
    // find the number as a direct "Text".
    controller.blockEndAnimator = end.Add<Animator>(Arrival());
    return root;
}

void CompletionText(Widget hud) {
    const Widget root = Node(hud, "Level completed").At(anchor::centre, {0, 380});
    const Widget text = PoppingIn(Text(root, "", {.size = theme::titleText, .color = theme::gold}));
    text.Add<LevelCompletedText>().textComponent = text;
    // Choice 0 is an empty group and choice 1 holds the text. The activator is on the root, which
    // stays active while the text is switched off.
    root.Add<LevelCompletedActivator>().activator = OneOf(root.Object(), {{}, {text}});
}

Widget LevelSubtitle(Widget subtitle) {
    const Widget text = Text(subtitle, "", {.size = theme::buttonText, .color = theme::muted}).Named("Level");
    text.Add<LevelIndicator>().textComponent = text;
    text.Add<Leveling_EnableTextBestFit>().textComponent = text;
    return text;
}

/// In columns, which take no room on the shelf while the button is hidden.
Widget SkipLevel(Widget shelf) {
    const Widget place = Column(shelf).Named("Skip level");
    const Widget offer = Column(place);
    const Widget button =
        OfferingVideo(Pressable(Slab(offer, {190, 190}, theme::mint, 40), "Menu.SkipLevel"));
    const Widget face = button.Part("Face");
    Icon(face, "video", 84, theme::ink).At(anchor::centre, {0, 26});
    Text(face, "Skip level", {.size = theme::smallText, .color = theme::ink, .width = 170})
        .At(anchor::bottom, {0, 42});
    Shine(face, 178);
    // The component sits on the inner column, which stays active while the button is hidden and so
    // can bring it back. The outer column is left to the mode's switch, so the two do not fight
    // over one object.
    offer.Add<SkipLevelButton>().button = button.Hidden();
    return place;
}

}  // namespace

void BuildLevels(const Stage& stage, const SceneSkins& skins, const Board& board) {
    // The same skin that the endless manager wears, so both modes play by the normal rules.
    stage.System("Levels").Add<LevelManager>().skin = skins.library.Get("NormalRules");
    AddWarmPool<FinishLineFactory>(FinishLineModel(board.pools), 1);
    BuildBoardSkins(stage.System("Board skin"), skins.library);
    auto& levelEnd = stage.System("Level end").Add<DailyRaceLevelEndManager>();
    LevelManager::onLevelCompleted.Subscribe(&levelEnd, [] { PlaySound(sounds::levelDone); });
    CompletionText(stage.hud);

    SceneObject& displays = stage.System("Level displays");
    const std::vector<Widget> inLevels{LevelBar(stage.hud), LevelSubtitle(stage.subtitle),
                                       SkipLevel(stage.leftShelf)};
    // Choice 0 shows none of the three displays and choice 1 shows them all.
    displays.Add<LevelingActivator>().activator = OneOf(displays, {{}, inLevels});
}

}  // namespace coilrun
