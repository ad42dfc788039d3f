/*
 * Arranges children only when their recorded sizes no longer match. `ArrangeIfChanged` compares
 * and collects the active children, then `Arrange` of the concrete layout places them with `Put`
 * and finishes with `Enclose`, which may in turn change the size that a parent layout sees.
 */
#include "engine/ui/layout.h"

#include "engine/scene/scene_object.h"
#include "engine/ui/label.h"

namespace coilrun {

void Layout::Rebuild() {
    for (int i = 0; i < Object().ChildCount(); ++i) {
        if (auto* inner = Object().Child(i).Get<Layout>()) inner->Rebuild();
    }
    // With the record gone, the count differs as soon as there is a child, so everything is placed
    // again even if no size has changed.
    arrangedSizes.clear();
    ArrangeIfChanged();
}

void Layout::Enclose(Vec2 size) {
    auto& rect = Object().Require<UIRect>();
    // Equal anchors mean a fixed size on that axis, and only there does `mix` take the new one.
    rect.SetSizeDelta(glm::mix(rect.SizeDelta(), size, glm::equal(rect.AnchorMin(), rect.AnchorMax())));
}

void Layout::Put(UIRect& child, Vec2 anchor, Vec2 offset) {
    // A child that stretches across keeps doing so.
    const glm::bvec2 fixed = glm::equal(child.AnchorMin(), child.AnchorMax());
    child.SetAnchors(glm::mix(child.AnchorMin(), anchor, fixed), glm::mix(child.AnchorMax(), anchor, fixed));
    // The anchored position is that of the pivot. For a child 100 wide with its pivot at 0, the
    // shift is -50, which puts its centre on the offset.
    child.SetAnchoredPosition(offset + (child.Pivot() - 0.5f) * child.Size());
}

void Layout::ArrangeIfChanged() {
    // Sizing a hugging label moves nothing in or out, so the count holds for the whole loop.
    const SceneObject& object = Object();
    const int count = object.ChildCount();
    bool changed = std::ssize(arrangedSizes) != count;
    if (changed) arrangedSizes.resize(static_cast<std::size_t>(count));
    activeChildren.clear();
    for (int i = 0; i < count; ++i) {
        const SceneObject& child = object.Child(i);
        auto* rect = child.ActiveSelf() ? child.Get<UIRect>() : nullptr;
        if (rect && child.Get<HugText>())
            rect->SetSizeDelta({child.Require<Label>().TextSize().x, rect->SizeDelta().y});
        if (rect) activeChildren.push_back(rect);
        const Vec2 size = rect ? rect->Size() : Vec2(0);
        // The exchange must run for every child to keep the record current; a short-circuiting
        // `||` would skip it after the first change.
        changed |= std::exchange(arrangedSizes[i], size) != size;
    }
    if (changed) Arrange(activeChildren);
}

void StackLayout::Arrange(const std::vector<UIRect*>& children) {
    const int along = horizontal ? 0 : 1;
    const Vec2 direction = horizontal ? Vec2(1, 0) : Vec2(0, -1);
    Vec2 total(0);
    for (UIRect* child : children) {
        if (child != children.front()) total[along] += gap;
        // In a column with a gap of 10, children 100 and 50 high get their centres at -50 and
        // -135, and the total is 160.
        Put(*child, 0.5f - direction / 2.0f, direction * (total[along] + child->Size()[along] / 2));
        total[along] += child->Size()[along];
        total[1 - along] = std::max(total[1 - along], child->Size()[1 - along]);
    }
    Enclose(total);
}

void GridLayout::Arrange(const std::vector<UIRect*>& children) {
    const int count = static_cast<int>(children.size());
    const Vec2 pitch = cellSize + gap;
    // The division rounds up, so 7 children in 3 columns make 3 rows. `columns` must be at least
    // 1.
    const Vec2 total = pitch * Vec2(columns, (count + columns - 1) / columns) - gap;
    for (int i = 0; i < count; ++i) {
        const Vec2 centre = pitch * Vec2(i % columns, i / columns) + cellSize / 2.0f;
        children[i]->SetSizeDelta(cellSize);
        Put(*children[i], {0.5f, 1}, {centre.x - total.x / 2, -padding - centre.y});
    }
    Enclose({total.x, total.y + 2 * padding});
}

}  // namespace coilrun
