/*
 * Finds room for the moving figures over the board. Once a frame the placer surveys the blocks and
 * the still numbers, then calls the placed figures turn by turn. A figure gathers what lies near
 * it, asks its questions of that list, and takes its place, which adds it to what later figures
 * gather. The gathered list is shared, so Gather has to come before the questions, and its answers
 * hold until the next Gather.
 */
#include "scene/board/figures.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "engine/render/camera.h"
#include "engine/scene/active_list.h"
#include "gameplay/board/geometry.h"
#include "gameplay/pieces/block.h"

namespace coilrun {
namespace {

/// A figure that does not move, listed while it is active.
class Readable : public Component {
public:
    Ref<WorldText> text;

private:
    void OnEnable() override { Object().GetScene().Service<ActiveList<Readable>>().Add(*this); }
};

/// Where the text shows, when it does.
std::optional<Rect> Seen(const WorldText& text) {
    if (!text.IsActiveAndEnabled() || text.color.a <= 0) return std::nullopt;
    // The layout is kept from frame to frame, where the plain text would be parsed anew.
    const Vec2 size = Surroundings::DrawnSize(text);
    // An empty text takes up no room, so nothing has to avoid it.
    if (size.x <= 0 || size.y <= 0) return std::nullopt;
    return Rect::Around(text.Object().Position(), size);
}

}  // namespace

Surroundings::Surroundings() {
    // Enough for a crowded board, so that play does not allocate.
    blocks.reserve(64);
    figures.reserve(64);
    near.reserve(64);
}

[[gnu::flatten]] Vec2 Surroundings::DrawnSize(const WorldText& text) {
    // A mirrored text has a negative scale, which must not give a negative size.
    return text.TextSize() * glm::abs(Vec2(text.Object().WorldScale()));
}

[[gnu::flatten]] Rect Surroundings::InView(Vec2 size, Vec2 at) const {
    // Assumes a view centred on x 0. With half a view of 5.4, a text 2 wide may be centred up to
    // 4.4 from the middle, less the margin. One too wide to fit gets a reach of 0 and stands in
    // the middle. Height is left alone.
    const float reach = std::max(0.0f, halfView - size.x / 2 - board::viewMargin);
    return Rect::Around({std::clamp(at.x, -reach, reach), at.y}, size);
}

[[gnu::flatten]] void Surroundings::Gather(const Rect& reach, Avoid avoid,
                                           std::span<const WorldText* const> own) {
    near.clear();
    for (Block& block : blocks) {
        // The picture is tested first, so that numbers are measured just for blocks near a figure.
        // This relies on a number lying within its block's picture.
        if (!reach.Overlaps(block.picture)) continue;
        if (avoid == Avoid::blocks) {
            near.push_back(block.picture);
        } else if (const auto& number = NumberOf(block); number && reach.Overlaps(*number)) {
            near.push_back(*number);
        }
    }
    for (const Figure& figure : figures) {
        // Without the exclusion, a figure listed already would be told to keep clear of itself.
        if (reach.Overlaps(figure.bounds) && std::ranges::find(own, figure.text) == own.end())
            near.push_back(figure.bounds);
    }
}

bool Surroundings::IsClear(const Rect& kept) const {
    return !FirstIn(kept);
}

[[gnu::flatten]] const Rect* Surroundings::FirstIn(const Rect& kept) const {
    const auto touched =
        std::ranges::find_if(near, [&kept](const Rect& other) { return kept.Overlaps(other); });
    // Points into the gathered list, so it must not be kept past the next Gather.
    return touched == near.end() ? nullptr : &*touched;
}

[[gnu::flatten]] float Surroundings::Drop(const Rect& kept) const {
    // So that what goes down by the drop no longer touches what it cleared.
    constexpr float margin = 0.01f;
    float drop = 0;
    for (const Rect& other : near) {
        // The largest need wins: with the top of `kept` at 5 and a touched bottom at 4.2, the drop
        // is 0.81. What lies at the lower place is not looked at, so a caller that cares has to
        // ask again there.
        if (kept.Overlaps(other)) drop = std::max(drop, kept.Max().y - other.Min().y + margin);
    }
    return drop;
}

void Surroundings::Take(const WorldText& text, const Rect& at) {
    figures.push_back({&text, at});
}

const std::optional<Rect>& Surroundings::NumberOf(Block& block) {
    // Marked even when no number shows, so that an empty result is remembered too and not measured
    // again this frame.
    if (!std::exchange(block.measured, true)) block.number = Seen(*block.block->valueTextComponent);
    return block.number;
}

const Rect* Surroundings::Taken(const WorldText& text) const {
    const auto taken = std::ranges::find(figures, &text, &Figure::text);
    // Points into the figures, which may move in memory at the next Take.
    return taken == figures.end() ? nullptr : &taken->bounds;
}

[[gnu::flatten]] void Surroundings::Survey(Scene& scene) {
    halfView = Camera::Main()->VisibleBounds().width / 2;
    // Clearing keeps the reserved memory, and drops the places taken last frame along with the
    // measured numbers.
    blocks.clear();
    figures.clear();
    for (const coilrun::Block* block : BlockManager::Instance()->Blocks()) {
        const Rect picture = Rect::Around(block->Position(), Vec2(board::BlockPicture(2 * block->Extent())));
        blocks.push_back({block, picture});
    }
    scene.Service<ActiveList<Readable>>().ForEach([this](const Readable& readable) {
        if (const auto seen = Seen(*readable.text)) figures.push_back({readable.text.Get(), *seen});
    });
}

void PlacedFigure::OnEnable() {
    Object().GetScene().Service<ActiveList<PlacedFigure>>().Add(*this);
    // Runs after the figure is listed, and before the placer has chosen its place.
    Appear();
}

void FigurePlacer::LateUpdate() {
    Scene& scene = Object().GetScene();
    auto& surroundings = scene.Service<Surroundings>();
    surroundings.Survey(scene);
    auto& placed = scene.Service<ActiveList<PlacedFigure>>();
    // The order gives counts first choice of room and points the last. Within a turn the list's
    // order decides, and a later figure can already gather the ones before it.
    for (const Turn turn : {Turn::count, Turn::tag, Turn::points}) {
        placed.ForEach([&](PlacedFigure& figure) {
            if (figure.PlacingTurn() == turn) figure.Place(surroundings);
        });
    }
}

void MarkReadable(WorldText& text) {
    text.Object().Add<Readable>().text = text;
}

}  // namespace coilrun
