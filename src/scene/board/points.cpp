#include "scene/board/points.h"

#include <algorithm>
#include <array>
#include <optional>

#include "gameplay/pieces/point_fx.h"
#include "scene/board/figures.h"

namespace coilrun {
namespace {

class PointsInTheClear : public PlacedFigure {
public:
    Ref<WorldText> text;

private:
    /// Where the points go best: above the kill and toward the middle of the board, beside the killer's own
    /// figures over its head.
    static constexpr Vec2 best{1.6f, 1.6f};
    /// The grid of places around the kill: so many steps apart, to either side, below and above.
    static constexpr float step = 0.4f;
    static constexpr int sideways = 6;
    static constexpr int down = 6;
    static constexpr int up = 8;
    /// Places around the kill, for a side of the board that has the middle to the right, nearest the best
    /// first: 13 by 15 of them, reaching 2.4 to either side, 2.4 below and 3.2 above.
    static constexpr std::array<Vec2, (2 * sideways + 1) * (down + up + 1)> spots = [] {
        std::array<Vec2, (2 * sideways + 1) * (down + up + 1)> all{};
        std::size_t next = 0;
        for (int column = -sideways; column <= sideways; ++column) {
            for (int row = -down; row <= up; ++row) all[next++] = Vec2(step * column, step * row);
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

    Turn PlacingTurn() const override { return Turn::points; }
    void Appear() override {
        offset.reset();
        text->SetEnabled(true);
    }

    void Place(Surroundings& surroundings) override {
        size = Surroundings::DrawnSize(*text);
        // The object rises from the kill and stands at its offset from it.
        const Vec2 kill = Vec2(Object().Position()) - offset.value_or(Vec2(0));
        const float toMiddle = kill.x > 0 ? -1.0f : 1.0f;
        const std::array<const WorldText*, 1> own{text.Get()};
        std::optional<Vec2> next;
        // Blocks stand in the way whole where there is room, else only their numbers.
        for (const Avoid avoid : {Avoid::blocks, Avoid::blockNumbers}) {
            surroundings.Gather(Reach(surroundings, kill), avoid, own);
            // Where they stand while that stays clear, so that they rise steadily.
            if (offset && IsClear(surroundings, kill + *offset)) next = offset;
            for (std::size_t spot = 0; spot < spots.size() && !next; ++spot) {
                if (IsClear(surroundings, kill + spots[spot] * Vec2(toMiddle, 1)))
                    next = spots[spot] * Vec2(toMiddle, 1);
            }
            if (next) break;
        }
        // Nowhere clear: hidden until a place clears, as a tag is, since beside another figure they misread.
        text->SetEnabled(next.has_value());
        if (!next) return;
        offset = next;
        const Vec2 at = kill + *offset;
        Object().SetPosition({at, Object().Position().z});
        const Rect shown = surroundings.InView(size, at);
        text->Object().SetPosition({shown.Centre(), text->Object().Position().z});
        surroundings.Take(*text, shown);
    }

    Rect Kept(const Surroundings& surroundings, Vec2 at) const {
        const Rect shown = surroundings.InView(size, at);
        return Rect::Around(shown.Centre(), shown.Size() + Vec2(2 * gap));
    }

    bool IsClear(const Surroundings& surroundings, Vec2 at) const {
        return surroundings.IsClear(Kept(surroundings, at));
    }

    /// All that any place around the kill could touch.
    Rect Reach(const Surroundings& surroundings, Vec2 kill) const {
        const Vec2 half = Kept(surroundings, kill).Size() / 2.0f;
        return Rect::Between(kill + Vec2(-sideways, -down) * step - half,
                             kill + Vec2(sideways, up) * step + half);
    }

    std::optional<Vec2> offset;
    /// This frame's.
    Vec2 size{};
};

}  // namespace

void KeepPointsInTheClear(PointFx& points) {
    points.Object().Add<PointsInTheClear>().text = points.valueText;
}

}  // namespace coilrun
