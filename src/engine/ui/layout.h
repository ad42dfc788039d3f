#pragma once

#include <vector>

#include "engine/ui/ui_rect.h"

namespace coilrun {

/// Places an object's active children, and sizes the object around them. It acts again only when one of them
/// comes, goes or changes size, so in between they are free to be animated.
class Layout : public Component {
public:
    /// Lays out at once, the layouts below first.
    void Rebuild();

protected:
    virtual void Arrange(const std::vector<UIRect*>& children) = 0;
    /// Sets the own size on each axis that does not stretch with the parent.
    void Enclose(Vec2 size);
    /// Puts a child's centre at an offset from the anchor.
    static void Put(UIRect& child, Vec2 anchor, Vec2 offset);

private:
    void OnEnable() override { Rebuild(); }
    void LateUpdate() override { ArrangeIfChanged(); }
    void ArrangeIfChanged();

    /// One for each child; zero for those that take no room.
    std::vector<Vec2> arrangedSizes;
    std::vector<UIRect*> activeChildren;
};

/// A column from the top down, or a row from left to right, centred across.
class StackLayout : public Layout {
public:
    bool horizontal = false;
    float gap = 0;

private:
    void Arrange(const std::vector<UIRect*>& children) override;
};

/// Rows of equal cells from the top down.
class GridLayout : public Layout {
public:
    int columns = 3;
    Vec2 cellSize{100};
    Vec2 gap{0};
    /// Room above the first row and below the last.
    float padding = 0;

private:
    void Arrange(const std::vector<UIRect*>& children) override;
};

/// Marks a label in a layout whose width is that of its text.
class HugText : public Component {};

}  // namespace coilrun
