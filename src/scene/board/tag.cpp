#include "scene/board/tag.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>

#include "engine/core/time.h"
#include "gameplay/names/username.h"
#include "gameplay/snake/ball_counter.h"
#include "gameplay/snake/ball_snake.h"
#include "gameplay/versus/placement_manager.h"
#include "scene/board/figures.h"
#include "scene/board/parts.h"
#include "scene/widgets/theme.h"

namespace coilrun {
namespace {

constexpr float tagSize = 0.36f;
constexpr float nameY = 1.62f;
constexpr float placeY = 1.2f;

/// Puts the tag where it covers nothing that must be read and no block lies under it: over the head, else
/// beside it, toward the middle of the board first, else as little lower down beside it as clears what is in
/// the way. It keeps its place while that stays clear, and hides only while no place near the head is.
class TagInTheClear : public PlacedFigure {
public:
    std::array<Ref<WorldText>, 2> lines;
    /// Its snake's count of balls.
    Ref<WorldText> count;

private:
    /// Beside a block that the head pushes, under it, or higher, beside the count of balls.
    static constexpr std::array<Vec2, 5> spots{Vec2(0), Vec2(1, -1.6f), Vec2(-1, -1.6f), Vec2(1, 0),
                                               Vec2(-1, 0)};
    /// How far below a place beside the head the tag may go to find room.
    static constexpr float lowest = 2.4f;
    /// Room kept around the tag when it takes a place, so that what comes nearer is seen before it covers.
    static constexpr float ahead = 0.2f;
    /// How far a tag beside the head stands from its middle, beyond its own half width: clear of the count of
    /// balls over the head.
    static constexpr float besideTheCount = 0.45f;
    /// A tag that comes out or jumps to another place fades in over this long, from a dimmer fill.
    static constexpr float fadeIn = 0.15f;
    static constexpr float faintest = 0.4f;
    /// Over the tag's place, for its name and its placement.
    static constexpr std::array<float, 2> lineHeights{nameY, placeY};

    Turn PlacingTurn() const override { return Turn::tag; }

    void Wake() override {
        for (std::size_t i = 0; i < lines.size(); ++i) colors[i] = lines[i]->color;
    }

    [[gnu::flatten]] void Place(Surroundings& surroundings) override {
        // Read once: every place tried below is measured from them.
        board = &surroundings;
        head = Object().Parent()->Position();
        const Rect* counted = surroundings.Taken(*count);
        ownCount = counted ? std::optional(*counted) : std::nullopt;
        for (std::size_t i = 0; i < lines.size(); ++i) sizes[i] = Surroundings::DrawnSize(*lines[i]);
        const std::array<const WorldText*, 3> own{lines[0].Get(), lines[1].Get(), count.Get()};
        surroundings.Gather(Reach(), Avoid::blocks, own);
        // The first place that is clear, unless the one it stands at still is: over the head is always best.
        // The places lower down are sought only when neither is clear.
        std::optional<Vec2> next = FirstClear(0);
        const Vec2 now = Object().LocalPosition();
        if (next != Offset(0)) {
            if (shown && IsClear(now, 0))
                next = now;
            else if (!next)
                next = FirstClear(lowest);
        }
        // A tag that slides down beside a block is read on; one that comes out or leaps is eased in.
        if (next && (!shown || glm::distance(*next, now) > 1)) shownFor = 0;
        if (next) Object().SetLocalPosition({*next, 0});
        shown = next.has_value();
        shownFor += Time::Delta();
        const Vec2 tag = Object().Position();
        for (std::size_t i = 0; i < lines.size(); ++i) {
            WorldText& line = *lines[i];
            const Rect at = LineAt(i, tag);
            line.Object().SetPosition({at.Centre(), line.Object().Position().z});
            line.color = Faded(colors[i]);
            // So that the figures after it this frame keep clear of where it now is.
            if (shown && line.IsActiveAndEnabled()) surroundings.Take(line, at);
        }
    }

    /// Hidden, or opaque over a fill that brightens from near its rim's colour: its rim keeps it readable on
    /// a light ground, its fill on a dark one, at every step of the fade.
    Color Faded(Color color) const {
        if (!shown) return color.WithAlpha(0);
        const float share = std::min(1.0f, faintest + (1 - faintest) * shownFor / fadeIn);
        const Color rim = lines[0]->outlineColor;
        return (rim + (color - rim) * share).WithAlpha(color.a);
    }

    Vec2 Offset(std::size_t spot) const {
        const float toMiddle = head.x > 0 ? -1.0f : 1.0f;
        const float side = Width() / 2 + besideTheCount;
        return {spots[spot].x * toMiddle * side, spots[spot].y};
    }

    float Width() const { return std::max(sizes[0].x, sizes[1].x); }

    /// Where a line would show with the tag at that place, as it keeps itself in view.
    Rect LineAt(std::size_t line, Vec2 tag) const {
        return board->InView(sizes[line], tag + Vec2(0, lineHeights[line]));
    }

    /// What a line that shows `at` keeps clear.
    static Rect Kept(const Rect& at, float room) {
        // The board comes down toward the tag, and rivals climb past it.
        return Rect::Around(at.Centre(), at.Size() + Vec2(0, 2 * room));
    }

    /// The first place clear, by the order of the spots, with room ahead where there is: down to `depth`
    /// below the places beside the head.
    std::optional<Vec2> FirstClear(float depth) const {
        // Room ahead is wanted, but a place that is clear only now still beats hiding.
        for (const float room : {ahead, 0.0f}) {
            // Below the place over the head lie the head and the body.
            for (std::size_t spot = depth > 0 ? 1 : 0; spot < spots.size(); ++spot) {
                if (const auto clear = Clear(Offset(spot), room, depth)) return clear;
            }
        }
        return std::nullopt;
    }

    /// With the tag at that offset from the head.
    bool IsClear(Vec2 offset, float room) const { return Drop(offset, room) <= 0; }

    /// The place at that offset when it is clear, else the nearest clear one below it, down to `depth` lower.
    std::optional<Vec2> Clear(Vec2 offset, float room, float depth) const {
        const float floor = offset.y - depth;
        // Each step goes just below all that is in the way, so that a few reach any clear place.
        for (int step = 0; step < 8 && offset.y >= floor; ++step) {
            const float drop = Drop(offset, room);
            if (drop <= 0) return offset;
            offset.y -= drop;
        }
        return std::nullopt;
    }

    /// How far the tag at that offset must go down to leave all that its lines cover above them; 0 when
    /// they cover nothing.
    float Drop(Vec2 offset, float room) const {
        float drop = 0;
        for (std::size_t line = 0; line < lines.size(); ++line) {
            const Rect at = LineAt(line, head + offset);
            drop = std::max(drop, board->Drop(Kept(at, room)));
            // Its own snake's count moves with it, so no room is kept from it.
            if (ownCount) drop = std::max(drop, DropFrom(Kept(at, 0), *ownCount));
        }
        return drop;
    }

    static float DropFrom(const Rect& kept, const Rect& other) {
        // So that a line that goes down by the drop no longer touches what it cleared.
        constexpr float margin = 0.01f;
        return kept.Overlaps(other) ? kept.Max().y - other.Min().y + margin : 0;
    }

    /// All that any place the tag might take could touch, so that each place is tried against a few
    /// figures and blocks rather than the whole board: its lines where it stands and at the corners of the
    /// places that it tries, with room ahead above and below them.
    Rect Reach() const {
        // Beside the head toward the middle at its height, lowest on the other side, and where it stands
        // unless that is over the head, which lies between the two.
        const Vec2 now = Object().LocalPosition();
        const std::array<Vec2, 3> corners{Offset(3), Offset(2) - Vec2(0, lowest), now};
        const std::size_t measured = now == Offset(0) ? 2 : 3;
        Vec2 min(infinity);
        Vec2 max(-infinity);
        for (std::size_t line = 0; line < lines.size(); ++line) {
            for (std::size_t corner = 0; corner < measured; ++corner) {
                const Rect at = LineAt(line, head + corners[corner]);
                min = {std::min(min.x, at.x), std::min(min.y, at.y)};
                max = {std::max(max.x, at.x + at.width), std::max(max.y, at.y + at.height)};
            }
        }
        // The places between round apart from the corners by a few of a float's steps at the head's distance
        // from the middle of the world, far less than this.
        const float slack = 1e-3f * (1 + std::max(std::abs(head.x), std::abs(head.y)));
        const Vec2 around(slack, ahead + slack);
        return Rect::Between(min - around, max + around);
    }

    // The places that it tries lie between the corners that it gathers from.
    static_assert(std::ranges::all_of(spots, [](Vec2 spot) {
        return spot.x >= spots[2].x && spot.x <= spots[3].x && spot.y >= spots[2].y && spot.y <= spots[3].y;
    }));

    std::array<Color, 2> colors{};
    /// This frame's.
    std::array<Vec2, 2> sizes{};
    const Surroundings* board = nullptr;
    std::optional<Rect> ownCount;
    Vec2 head{};
    bool shown = true;
    float shownFor = fadeIn;
};

WorldText& AddTagLine(SceneObject& tag, float y, Color color) {
    // Over the pieces, with a dark rim, so that a block or a bar cannot hide it.
    WorldText& text = AddFloatingText(tag, {0, y}, tagSize, color);
    text.box = {3.4f, 1.5f * tagSize};
    text.style.minSize = tagSize;
    return text;
}

}  // namespace

void AddTag(SceneObject& parent, BallSnake& snake, Color placeColor) {
    SceneObject& tag = parent.AddChild("Tag");
    auto& username = tag.Add<Username>();
    username.snake = snake;
    username.textComponent = AddTagLine(tag, nameY, theme::muted);

    auto& placement = tag.Add<Placement>();
    placement.snake = snake;
    placement.textComponent = AddTagLine(tag, placeY, placeColor);
    snake.placement = placement;

    auto& clear = tag.Add<TagInTheClear>();
    clear.lines = {username.textComponent, placement.textComponent};
    clear.count = snake.Object().GetInChildren<BallSnake_BallCounter>(true)->valueTextComponent;
}

}  // namespace coilrun
