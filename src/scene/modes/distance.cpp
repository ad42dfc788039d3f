/*
 * Builds the milestone that lies across the board, a thin trigger under a dashed line with a text,
 * and the distance readout in the HUD. The `DistanceMileStone` is handed its trigger, text and
 * look here.
 */
#include "scene/modes/distance.h"

#include "engine/physics/collider.h"
#include "gameplay/distance/distance_meter.h"
#include "gameplay/distance/distance_mile_stone.h"
#include "gameplay/pieces/layers.h"
#include "scene/board/parts.h"
#include "scene/stage.h"
#include "scene/widgets/basics.h"

namespace coilrun {
namespace {

void AddDash(SceneObject& parent, float x) {
    SpriteRenderer& dash = AddImage(parent, "Dash", Sprite::Solid(), {0.7f, 0.12f}, order::ground);
    dash.color = theme::gold.WithAlpha(0.7f);
    dash.cornerRadius = 0.06f;
    dash.Object().SetLocalPosition({x, 0, 0});
}

}  // namespace

DistanceMileStone& BuildMileStone(const Stage& stage) {
    SceneObject& object = stage.scene.Create("Milestone");
    object.SetLayer(layers::item);
    auto& marker = object.Add<DistanceMileStone>();
    marker.trigger = object.Add<BoxCollider>(Vec2(12, 0.3f));
    marker.trigger->SetTrigger(true);

    SceneObject& look = object.AddChild("Look");
    // Eleven dashes, 0.7 wide and one unit apart, leave gaps of 0.3 and span 10.7, within the
    // trigger's width of 12.
    for (int i = -5; i <= 5; ++i) AddDash(look, static_cast<float>(i));
    marker.text = AddText(look, {0, 0.85f}, 1.04f, theme::gold, order::ground);
    // The look is a child of its own, so it can be hidden without switching off the marker and its
    // trigger.
    marker.UI = look;
    return marker;
}

void BuildDistanceMeter(const Stage& stage) {
    const Widget meter = Node(stage.hud, "Distance").At(anchor::top, {0, -90});
    Text(meter, "", {.size = theme::buttonText, .color = theme::gold});
    meter.Add<DistanceMeter>();
}

}  // namespace coilrun
