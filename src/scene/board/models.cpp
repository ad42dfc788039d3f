/*
 * Builds an inactive model of each thing on the board under one parent and gives it a pool, whose
 * copies are made while the scene starts. `BuildPools` is the way in: a function for each model
 * adds its components, links them by reference and leaves the result to `AddWarmPool`. The blocks
 * share `BlockModel`, and the special kinds add a badge, a tint or a larger side. Clips find what
 * they move by child names such as "Face", "Halo" and "Text", so a child and its clip must be
 * renamed together.
 */
#include "scene/board/models.h"

#include "engine/animation/animator.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "framework/modes/mode_components.h"
#include "gameplay/board/geometry.h"
#include "gameplay/camera/screen_insets.h"
#include "gameplay/modes/color_mode_manager.h"
#include "gameplay/pieces/ball_item.h"
#include "gameplay/pieces/bar.h"
#include "gameplay/pieces/block_collider.h"
#include "gameplay/pieces/block_kinds.h"
#include "gameplay/pieces/burst_fx.h"
#include "gameplay/pieces/layers.h"
#include "gameplay/pieces/point_fx.h"
#include "gameplay/snake/ball.h"
#include "gameplay/snake/ball_collider.h"
#include "gameplay/snake/ball_movement_controller.h"
#include "kits/skin/applicators.h"
#include "scene/board/figures.h"
#include "scene/board/parts.h"
#include "scene/board/points.h"
#include "scene/widgets/theme.h"

namespace coilrun {
namespace {

using board::ballRadius;
using board::cell;

/// Fades a block out whole as it slides under the strip of figures at the top of the screen, so that no
/// sliver of its lip is left along the strip's edge.
class SinkUnderTheStrip : public Component {
    // Keeps the alpha that each image and text was built with. The star and the badges join the
    // face after this component is added, so the lists are gathered on waking, when the block is
    // whole.
    void Wake() override {
        for (SpriteRenderer* image : Object().GetAllInChildren<SpriteRenderer>(true))
            images.emplace_back(*image, image->color.a);
        for (WorldText* text : Object().GetAllInChildren<WorldText>(true))
            texts.emplace_back(*text, text->color.a);
    }

    void LateUpdate() override {
        const Camera* camera = Camera::Main();
        if (!camera) return;
        const ScreenInsets& insets = Object().GetScene().Service<ScreenInsets>();
        const float coveredAtTop = ScreenInsets::InWorld(insets.top, *camera);
        const float floor = camera->Object().Position().y + camera->halfHeight - coveredAtTop;
        const float height = 2 * Object().Require<Block>().Extent();
        // The share of the block's height below the strip's edge: 1 when its top just touches the
        // edge, 0.5 when its middle is on it. At 0.5 the fade below gives (0.5 - 0.333) * 1.5 =
        // 0.25, and at a third it reaches 0.
        const float below = (floor - Object().Position().y) / height + 0.5f;
        // Gone while a third of it still shows below the strip.
        const float share = std::clamp((below - 1.0f / 3) * 1.5f, 0.0f, 1.0f);
        // Scaled from the stored alpha, since scaling the current one would dim the block further
        // each frame and never bring it back. A badge built at 0.6 shows at 0.15 when the share is
        // 0.25.
        for (auto& [image, alpha] : images) image->color.a = alpha * share;
        for (auto& [text, alpha] : texts) text->color.a = alpha * share;
    }

    std::vector<std::pair<Ref<SpriteRenderer>, float>> images;
    std::vector<std::pair<Ref<WorldText>, float>> texts;
};

/// In the color mode a value stands for a colour, and would be mistaken for a price.
void HideInColorMode(WorldText& figure) {
    // The gate is inverted: the mode listed is the one in which the figure is off. It sits on the
    // figure's own object, so the block's face and badge stay.
    auto& gate = figure.Object().Add<ActiveOnGameMode>();
    gate.gameModes = {ColorModeManager::colorModeName};
    gate.active = false;
}

Ball& BallModel(SceneObject& pools) {
    SceneObject& object = NewModel(pools, "Ball");
    auto& ball = object.Add<Ball>();
    ball.ballImage = AddImage(object, "Image", Sprite::Disc(), Vec2(2 * ballRadius), 0);
    // The collider takes the radius and the image above it the diameter, so both come to 0.5
    // across.
    ball.sphereCollider = object.Add<CircleCollider>(ballRadius);

    auto& movement = object.Add<Ball_MovementController>();
    movement.ball = ball;
    movement.physicsBody = object.Add<DynamicBody>();
    // Off in the model. The ball keeps the reference through which the controller can be switched
    // on.
    movement.SetEnabled(false);
    ball.movementController = movement;

    auto& contacts = object.Add<Ball_Collider>();
    contacts.ball = ball;
    contacts.collider = ball.sphereCollider;
    return ball;
}

// A hit squeezes the face to 0.89 of its size and lifts it by 0.09 within 0.04 s, then settles by
// 0.16 s and goes back to idle. Only the "Face" child moves, with the number on it, so the
// collider on the block's own object stays put.
AnimatorGraph Flinch() {
    const auto pose = [](KeyCurve scale, KeyCurve lift) {
        return AnimationClip().Scale("Face", std::move(scale)).LocalY("Face", std::move(lift));
    };
    AnimatorGraph graph;
    graph.Add("Idle", pose({{0, 1}}, {{0, 0}}));
    graph.Add("Hit", pose({{0, 0.96f}, {0.04f, 0.89f}, {0.16f, 1}}, {{0, 0.03f}, {0.04f, 0.09f}, {0.16f, 0}}))
        .SpeedFrom("speed")
        .Then("Idle");
    return graph;
}

template <class Kind>
Kind& BlockModel(SceneObject& pools, std::string name, float side = cell) {
    SceneObject& object = NewModel(pools, std::move(name));
    object.SetLayer(layers::block);
    auto& block = object.Add<Kind>();
    // The collider fills the cell, or the head would snag on the seams of a barrage.
    block.boxCollider = object.Add<BoxCollider>(Vec2(side));
    object.Add<Block_Collider>().block = block;
    // For a side of 2.1 the picture is 1.96 wide and the number 0.777 high. The big block, at 4.2,
    // gets 4.06 and 1.554.
    block.colorImage =
        AddImage(object, "Face", Sprite("board/block"), Vec2(board::BlockPicture(side)), order::piece);
    block.valueTextComponent =
        AddText(block.colorImage->Object(), {0, side * 0.035f}, side * 0.37f, theme::ink, order::onPiece);
    HideInColorMode(*block.valueTextComponent);
    block.animator = object.Add<Animator>(Flinch());
    // "Hit" takes its speed from this parameter: 1 plays it in its own 0.16 s, 2 would take half
    // that.
    block.animator->SetFloat("speed", 1);
    object.Add<SinkUnderTheStrip>();
    return block;
}

/// Lowers the block's number a little, and answers the place above it. The number stays clear of the count
/// of balls over a head that pushes the block.
Vec2 MakeRoomForBadge(const Block& block) {
    // The place is fixed for a face of one cell, 0.98 from middle to edge, and is measured from
    // the face's middle. It does not grow with the side, so a larger block would need its own.
    block.valueTextComponent->Object().SetLocalPosition({0, 0, 0});
    return {0, 0.63f};
}

FuryBlock& FuryBlockModel(SceneObject& pools) {
    auto& block = BlockModel<FuryBlock>(pools, "Fury block");
    SceneObject& star =
        AddImage(block.colorImage->Object(), "Star", Sprite("icons/star"), Vec2(0.58f), order::onPiece)
            .Object();
    star.SetLocalPosition({MakeRoomForBadge(block), 0});
    AnimatorGraph twinkle;
    // The star's own animator scales the star, while the block's scales the face, so the two do
    // not fight over one object. At its largest the star reaches 0.63 + 0.29 * 1.08 = 0.94, still
    // inside the face's 0.98. Equal first and last keys keep the loop from jumping.
    twinkle.Add("Twinkle", AnimationClip().Scale("", {{0, 0.9f}, {0.4f, 1.08f}, {0.8f, 0.9f}}).Loop());
    star.Add<Animator>(twinkle);
    return block;
}

template <class Kind>
Kind& BadgedBlockModel(SceneObject& pools, std::string name, std::string_view badge, float badgeSize) {
    auto& block = BlockModel<Kind>(pools, std::move(name));
    AddText(block.colorImage->Object(), MakeRoomForBadge(block), badgeSize, theme::ink.WithAlpha(0.6f),
            order::onPiece)
        .SetText(badge);
    return block;
}

void BuildBlockPools(SceneObject& pools) {
    // The number is how many copies the pool's warmer makes and hands back at the start.
    AddWarmPool<BlockFactory>(BlockModel<Block>(pools, "Block"), 40);
    AddWarmPool<FuryBlockFactory>(FuryBlockModel(pools), 3);
    AddWarmPool<InterBlockFactory>(BadgedBlockModel<InterBlock>(pools, "Ad block", "AD", figureSize), 1);

    auto& bonus = BadgedBlockModel<BonusBlock>(pools, "Bonus block", "BONUS", figureSize);
    // The tint goes on the model itself, so it must be set before the first copy is made.
    bonus.colorImage->color = theme::gold;
    AddWarmPool<BonusBlockFactory>(bonus, 3);

    auto& big = BlockModel<BigBlock>(pools, "Big block", 2 * cell);
    big.colorImage->color = theme::ember;
    AddWarmPool<BigBlockFactory>(big, 1);
}

BallItem& BallItemModel(SceneObject& pools) {
    SceneObject& object = NewModel(pools, "Ball item");
    object.SetLayer(layers::item);
    auto& item = object.Add<BallItem>();
    item.skinUser = object.Add<SkinUserSimple>();
    // As wide as the halo at rest, not the smaller disc, so the item is touched at the halo's
    // edge. The halo's breathing does not change it.
    object.Add<CircleCollider>(0.45f).SetTrigger(true);
    object.Add<BallItem_Collider>().ballItem = item;

    item.halo = AddImage(object, "Halo", Sprite::Disc(), Vec2(0.9f), order::piece);
    item.halo->color.a = 0.2f;
    item.BallImage = AddImage(object, "Image", Sprite::Disc(), Vec2(0.54f), order::onPiece);
    // The figure's lower edge is at 0.76 - 0.22 = 0.54, clear of the halo at its widest, 0.495.
    // "Top", at 1, is just over the figure's upper edge at 0.98.
    item.valueTextComponent = AddText(object, {0, 0.76f}, figureSize, theme::text, order::onPiece);
    HideInColorMode(*item.valueTextComponent);
    MarkReadable(*item.valueTextComponent);
    item.top = object.AddChild("Top");
    item.top->SetLocalPosition({0, 1, 0});

    AnimatorGraph breathing;
    breathing.Add("Breathe", AnimationClip().Scale("Halo", {{0, 0.9f}, {0.6f, 1.1f}, {1.2f, 0.9f}}).Loop());
    object.Add<Animator>(breathing);
    return item;
}

Bar& BarModel(SceneObject& pools) {
    SceneObject& object = NewModel(pools, "Bar");
    object.SetLayer(layers::bar);
    auto& bar = object.Add<Bar>();
    bar.boxCollider = object.Add<BoxCollider>();
    bar.image = AddImage(object, "Image", Sprite::Solid(), {}, order::piece);
    // Half the width rounds the bar's ends fully. Neither the collider nor the image has a size in
    // the model.
    bar.image->cornerRadius = bar.Width() / 2;
    auto& tint = bar.image->Object().Add<SkinItemApplicator_SpriteRendererColor>();
    tint.skinItemName = "Bar";
    return bar;
}

template <class Kind>
Kind& BurstModel(SceneObject& pools, std::string name) {
    SceneObject& object = NewModel(pools, std::move(name));
    auto& burst = object.Add<Kind>();
    burst.particleSystemComponent = object.Add<ParticleSystem>();
    // Over the pieces and what is drawn on them, but under the floating figures.
    burst.particleSystemComponent->sortingOrder = order::burst;
    return burst;
}

BallFx& BallBurstModel(SceneObject& pools) {
    auto& burst = BurstModel<BallFx>(pools, "Ball burst");
    ParticleSystem& drops = *burst.particleSystemComponent;
    drops.count = 7;
    drops.lifetime = {0.2f, 0.36f};
    drops.size = {0.1f, 0.22f};
    drops.speed = {3, 7};
    drops.gravity = 10;
    return burst;
}

BlockFx& BlockBurstModel(SceneObject& pools) {
    auto& burst = BurstModel<BlockFx>(pools, "Block burst");
    ParticleSystem& chips = *burst.particleSystemComponent;
    chips.sprite = Sprite::Solid();
    // For the shop, which leaves a burst's colour as it finds it.
    chips.startColor = theme::gold;
    chips.cornerShare = 0.25f;
    chips.count = 18;
    // Within the block's half side of 1.05, so the chips start from inside the block that broke.
    chips.radius = 0.8f;
    chips.lifetime = {0.3f, 0.55f};
    chips.size = {0.2f, 0.5f};
    chips.speed = {4, 11};
    chips.spin = {-360, 360};
    chips.light = {0.7f, 1};
    chips.gravity = 8;
    return burst;
}

PointFx& PointModel(SceneObject& pools) {
    SceneObject& object = NewModel(pools, "Points");
    auto& points = object.Add<PointFx>();
    points.valueText = AddFloatingText(object, {0, 0}, 1.04f, theme::gold);
    // One above the counts and tags, which share the label order.
    points.valueText->sortingOrder = order::label + 1;
    points.movement = object.Add<PointFx_Movement>();
    object.Add<PointFx_AnimationEvent_AnimationEnd>().pointFx = points;
    // The killer's own figures pass right over the kill.
    KeepPointsInTheClear(points);

    // Ends both the shrinking and the clip, so the text has reached nothing when `AnimationEnd` is
    // called. The text pops to 1.25 by 0.12 s, holds at 1 from 0.25 to 0.6 s, then shrinks. Both
    // calls have an empty path, so their components must be on the animator's own object.
    constexpr float seconds = 0.8f;
    AnimatorGraph graph;
    graph.Add("Rise", AnimationClip()
                          .CallAt<PointFx>(0, "", &PointFx::UpdatePointFx)
                          .Scale("Text", {{0, 0.3f}, {0.12f, 1.25f}, {0.25f, 1}, {0.6f, 1}, {seconds, 0}})
                          .CallAt<PointFx_AnimationEvent_AnimationEnd>(
                              seconds, "", &PointFx_AnimationEvent_AnimationEnd::AnimationEnd));
    object.Add<Animator>(graph);
    return points;
}

}  // namespace

void BuildPools(SceneObject& pools) {
    Renderer::AddSortingLayer("PopUpFx");
    AddWarmPool<BallFactory>(BallModel(pools), 200);
    BuildBlockPools(pools);
    AddWarmPool<BallItemFactory>(BallItemModel(pools), 24);
    AddWarmPool<BarFactory>(BarModel(pools), 20);
    AddWarmPool<BallFxFactory>(BallBurstModel(pools), 24);
    AddWarmPool<BlockFxFactory>(BlockBurstModel(pools), 24);
    AddWarmPool<PointFxFactory>(PointModel(pools), 3);
}

}  // namespace coilrun
