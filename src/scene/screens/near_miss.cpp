#include "scene/screens/near_miss.h"

#include <algorithm>

#include "engine/render/camera.h"
#include "features/near_miss/near_caster.h"
#include "features/near_miss/near_text.h"
#include "gameplay/pieces/layers.h"
#include "scene/cohort_gate.h"
#include "scene/stage.h"
#include "scene/widgets/basics.h"

namespace coilrun {
namespace {

constexpr float canvasUnitsPerWorldUnit = 100;
/// A word any farther from the middle of the board would leave the screen.
constexpr float farthestX = 3.7f;

/// Lays its object's own space over the board, so that positions below it are world points.
class BoardSpace : public Component {
    int OrderBand() const override { return 1000; }
    void LateUpdate() override {
        const Affine board = Camera::Main()->WorldToScreen();
        const Affine parent = Object().Parent()->Require<UIRect>().ToScreen();
        Object().SetLocalPosition({parent.Inverse(board.origin), 0});
        Object().SetLocalScale(board.Scale() / parent.Scale());
    }
};

}  // namespace

void BuildNearMiss(const Stage& stage) {
    auto& caster = stage.System("Near miss").Add<NearCaster>();
    caster.LayerMask = {layers::block};
    // Time enough to cover the ray's length at the slowest speed.
    caster.TimeOut = 0.25f;

    const Widget board = Node(stage.hudLayer, "Near miss");
    board.Add<BoardSpace>();
    ActivateWithCohort(ABTests::Near, board.Object());

    const Widget spot = Node(board, "Spot").Fadeable();
    auto& text = spot.Add<NearText>();
    text.Canvas = spot;
    text.VisibleDuration = 0.6f;

    // Under the block's lower edge, where the word is not lost against the block.
    const Widget holder = Node(spot, "Holder").At(anchor::centre, {0, -0.55f});
    holder.Object().SetLocalScale(1 / canvasUnitsPerWorldUnit);
    const Widget word = Text(holder, "Close!", {.size = theme::titleText, .width = 320});
    NearCaster::OnNear.Subscribe(&word.Object(), [word](Vec3 point) {
        word.At(anchor::centre,
                {(std::clamp(point.x, -farthestX, farthestX) - point.x) * canvasUnitsPerWorldUnit, 0});
    });
}

}  // namespace coilrun
