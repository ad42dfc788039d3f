#include "scene/board/points.h"

#include <algorithm>
#include <array>
#include <optional>

#include "engine/render/camera.h"
#include "gameplay/board/geometry.h"
#include "gameplay/pieces/block.h"
#include "gameplay/pieces/point_fx.h"
#include "scene/board/parts.h"

namespace coilrun {
namespace {

class PointsInTheClear : public Component {
public:
    Ref<WorldText> text;

private:
    /// Where the points go best: above the kill and toward the middle of the board, beside the killer's own
    /// figures over its head.
    static constexpr Vec2 best{1.6f, 1.6f};
    /// Places around the kill, for a side of the board that has the middle to the right, nearest the best
    /// first: a grid of 13 by 15 places 0.4 apart, reaching 2.4 to either side, 2.4 below and 3.2 above.
    static constexpr std::array<Vec2, 13 * 15> spots = [] {
        std::array<Vec2, 13 * 15> all{};
        std::size_t next = 0;
        for (int column = -6; column <= 6; ++column) {
            for (int row = -6; row <= 8; ++row) all[next++] = Vec2(0.4f * column, 0.4f * row);
        }
        const auto away = [](Vec2 spot) {
            const float x = spot.x - best.x;
            const float y = spot.y - best.y;
            return x * x + y * y;
        };
        // Among places as near, the higher first, then the nearer the middle.
        std::ranges::sort(all, [&away](Vec2 a, Vec2 b) {
            if (away(a) != away(b)) return away(a) < away(b);
            return a.y != b.y ? a.y > b.y : a.x > b.x;
        });
        return all;
    }();
    /// Kept free around the points, so that no figure reads as their neighbour either.
    static constexpr float gap = 0.3f;
    /// Blocks stand in the way whole where there is room, else only their numbers.
    enum class Blocks { Whole, Numbers };

    // Once the tags have taken their places for the frame.
    int OrderBand() const override { return 2; }

    void OnEnable() override { offset.reset(); }

    void LateUpdate() override {
        const Vec2 kill = Vec2(Object().Position()) - offset.value_or(Vec2(0));
        const float toMiddle = kill.x > 0 ? -1.0f : 1.0f;
        std::optional<Vec2> next;
        for (const Blocks blocks : {Blocks::Whole, Blocks::Numbers}) {
            if (offset && IsClear(kill + *offset, blocks)) next = offset;
            for (const Vec2 spot : spots) {
                if (IsClear(kill + spot * Vec2(toMiddle, 1), blocks)) {
                    next = spot * Vec2(toMiddle, 1);
                    break;
                }
            }
            if (next) break;
        }
        // Nowhere clear: they still show, where they would have.
        offset = next.value_or(offset.value_or(best * Vec2(toMiddle, 1)));
        const Vec2 at = kill + *offset;
        Object().SetPosition({at, Object().Position().z});
        // As it would keep itself in view by the next frame.
        text->Object().SetLocalPosition({InView(at).x - at.x, 0, 0});
    }

    /// Where the text shows with the points' object there, as it keeps itself in view.
    Vec2 InView(Vec2 at) const {
        const float reach =
            Camera::Main()->VisibleBounds().width / 2 - text->TextSize().x / 2 - board::viewMargin;
        return {std::clamp(at.x, -reach, reach), at.y};
    }

    bool IsClear(Vec2 at, Blocks blocks) const {
        const Rect kept = Rect::Around(InView(at), text->TextSize() + Vec2(2 * gap));
        Scene& scene = Object().GetScene();
        for (const auto& figure : scene.Service<ReadableFigures>().ThisFrame(scene)) {
            if (kept.Overlaps(figure.bounds)) return false;
        }
        return std::ranges::none_of(BlockManager::Instance()->Blocks(), [&](const Block* block) {
            const WorldText& number = *block->valueTextComponent;
            const Rect shown =
                blocks == Blocks::Whole
                    ? Rect::Around(block->Position(), Vec2(board::BlockPicture(2 * block->Extent())))
                    : Rect::Around(number.Object().Position(), number.TextSize());
            return kept.Overlaps(shown);
        });
    }

    std::optional<Vec2> offset;
};

}  // namespace

void KeepPointsInTheClear(PointFx& points) {
    points.Object().Add<PointsInTheClear>().text = points.valueText;
}

}  // namespace coilrun
