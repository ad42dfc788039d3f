#include "scene/board/count.h"

#include <algorithm>
#include <array>

#include "gameplay/versus/versus_mode_manager.h"
#include "scene/board/figures.h"

namespace coilrun {
namespace {

class CountInTheClear : public PlacedFigure {
    /// How far it may go from its place over the head: to either side, down toward the head, and up.
    static constexpr float furthest = 1.6f;
    static constexpr float lowest = 0.2f;
    static constexpr float highest = 0.8f;
    /// Places tried before it gives up and stays over the head.
    static constexpr std::size_t patience = 24;

    Turn PlacingTurn() const override { return Turn::count; }
    void Wake() override {
        text = Object().Require<WorldText>();
        rest = Vec2(Object().LocalPosition());
    }

    [[gnu::flatten]] void Place(Surroundings& surroundings) override {
        if (!text->Enabled()) return;
        const Vec2 home = Vec2(Object().Parent()->Position()) + rest;
        size = Surroundings::DrawnSize(*text);
        Rect at = surroundings.InView(size, home);
        // Outside versus no other count or tag is there to keep off, and the count keeps its place over the
        // head.
        if (VersusModeManager::ModeEnabled()) {
            const std::array<const WorldText*, 1> own{text.Get()};
            surroundings.Gather(Rect::Around(home, Vec2(2 * furthest + 2)), Avoid::blockNumbers, own);
            at = Nearest(surroundings, at);
        }
        Object().SetPosition({at.Centre(), Object().Position().z});
        surroundings.Take(*text, at);
    }

    /// The clear place nearest `home`, found by stepping just past what is in the way on either side, or
    /// `home` when none is near.
    Rect Nearest(const Surroundings& surroundings, const Rect& home) const {
        // So that a place just past a figure no longer touches it.
        constexpr float margin = 0.02f;
        std::array<Vec2, 4 * patience + 1> found{};
        std::size_t count = 1;
        std::size_t next = 0;
        for (std::size_t tried = 0; tried < patience && next < count; ++tried) {
            // The nearest of those found and not yet tried.
            const auto nearest =
                std::min_element(found.begin() + next, found.begin() + count,
                                 [](Vec2 a, Vec2 b) { return glm::dot(a, a) < glm::dot(b, b); });
            std::iter_swap(found.begin() + next, nearest);
            const Vec2 step = found[next++];
            const Rect kept = surroundings.InView(size, home.Centre() + step);
            const Rect* in = surroundings.FirstIn(kept);
            if (!in) return kept;
            // Measured from where it shows, which is kept in view.
            const Vec2 shownStep = kept.Centre() - home.Centre();
            for (const Vec2 past :
                 {Vec2(in->Min().x - kept.Max().x - margin, 0), Vec2(in->Max().x - kept.Min().x + margin, 0),
                  Vec2(0, in->Min().y - kept.Max().y - margin),
                  Vec2(0, in->Max().y - kept.Min().y + margin)}) {
                const Vec2 place = shownStep + past;
                const bool allowed =
                    std::abs(place.x) <= furthest && place.y >= -lowest && place.y <= highest;
                const bool known = std::any_of(found.begin(), found.begin() + count, [place](Vec2 other) {
                    return glm::distance(other, place) < margin;
                });
                if (allowed && !known) found[count++] = place;
            }
        }
        return home;
    }

    Ref<WorldText> text;
    Vec2 rest{};
    /// This frame's.
    Vec2 size{};
};

}  // namespace

void KeepCountInTheClear(WorldText& count) {
    count.Object().Add<CountInTheClear>();
}

}  // namespace coilrun
