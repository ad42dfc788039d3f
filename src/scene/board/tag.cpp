#include "scene/board/tag.h"

#include <array>
#include <cmath>

#include "engine/core/time.h"
#include "gameplay/names/username.h"
#include "gameplay/pieces/block.h"
#include "gameplay/snake/ball_snake.h"
#include "gameplay/versus/placement_manager.h"
#include "scene/board/parts.h"
#include "scene/widgets/theme.h"

namespace coilrun {
namespace {

constexpr float tagSize = 0.36f;
constexpr float nameY = 1.56f;
constexpr float placeY = 1.14f;

/// Moves the tag off a block that would lie under it, so that neither hides the other: beside the head,
/// toward the middle of the board first. It stays over the head when no place is clear.
class TagClearOfBlocks : public Component {
public:
    Ref<WorldText> name;
    Ref<WorldText> place;

private:
    void LateUpdate() override {
        const Vec2 head = Object().Parent()->Position();
        const float width = std::max(name->TextSize().x, place->TextSize().x);
        // Beside the head and under the block that it pushes, clear of the count of balls over it.
        const float side = width / 2 + 0.45f;
        const float toMiddle = head.x > 0 ? -1.0f : 1.0f;
        const std::array<Vec2, 3> spots{Vec2(0), Vec2(toMiddle * side, -1.6f), Vec2(-toMiddle * side, -1.6f)};

        Vec2 goal = spots[0];
        for (const Vec2 spot : spots) {
            if (IsClear(
                    Rect::Around(head + spot + Vec2(0, (nameY + placeY) / 2), {width, 2 * tagSize + 0.1f}))) {
                goal = spot;
                break;
            }
        }
        // Glides there, so that it can still be read on the way.
        const Vec2 now = Object().LocalPosition();
        const float share = 1 - std::exp(-14 * Time::Delta());
        Object().SetLocalPosition({Lerp(now, goal, share), 0});
    }

    static bool IsClear(const Rect& tag) {
        // The picture of a block is a little smaller than its cell.
        constexpr float drawn = 0.9f;
        for (const Block* block : BlockManager::Instance()->Blocks()) {
            if (tag.Overlaps(Rect::Around(block->Position(), Vec2(2 * drawn * block->Extent()))))
                return false;
        }
        return true;
    }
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

    auto& clear = tag.Add<TagClearOfBlocks>();
    clear.name = username.textComponent;
    clear.place = placement.textComponent;
}

}  // namespace coilrun
