/*
 * Draws a snake from a pool of images and keeps it dressed in the user's skin. The pool is made
 * once, large enough for the closest packing; a skin change then works out the spacing and count,
 * shows and dresses that many balls, and poses them. A swimming snake is posed again by a looping
 * tween, which relies on the same spacing and count.
 */
#include "scene/widgets/snake_preview.h"

#include <numbers>
#include <vector>

#include "gameplay/tuning/tuning_items.h"
#include "kits/skin/skin_item_applicator.h"
#include "scene/widgets/basics.h"
#include "scene/widgets/transitions.h"

namespace coilrun {
namespace {

constexpr float fullTurn = 2 * std::numbers::pi_v<float>;
// Both the lower limit for a skin's spacing and the measure for the pool of balls. The two must
// agree, or `count` could exceed the number of images.
constexpr float closestSpacing = 0.6f;
/// The body's curve: how far it leans at most, in radians, and the ball widths that one wave takes.
constexpr float lean = 0.55f;
// Five balls at spacing 1 span 4 widths, a little over half a wave.
constexpr float waveLength = 7.5f;

int BallsThatFit(const SnakePreviewLook& look, float spacing) {
    // Keeps the length when the spacing changes. For 5 balls, spacing 1 gives 5, and 0.6 gives 1 +
    // round(6.67) = 8. The spacing must be above zero.
    return 1 + RoundToInt(static_cast<float>(look.balls - 1) / spacing);
}

/// Dresses a row of images as a snake and lays them along a wave.
class SnakePicture : public SkinItemApplicatorBase {
public:
    SnakePreviewLook look;
    /// Head first.
    std::vector<Ref<Image>> balls;

    /// `phase` moves the wave down the body, in radians.
    void Pose(float phase) {
        // Between the centres of the first and last ball, in ball widths.
        const float length = spacing * static_cast<float>(count - 1);
        for (int i = 0; i < count; ++i) {
            const float along = spacing * static_cast<float>(i);
            const float wave = along / waveLength * fullTurn - phase;
            // The sideways reach is 0.55 * 7.5 / 6.28, about 0.66 ball widths. With this factor
            // the slope of the curve is at most `lean`, which is why the angle below can use
            // `lean` with the sine. The head is at the top: with 5 balls at spacing 1 it is 2 *
            // 0.92 = 1.84 widths above the middle.
            const Vec2 place{lean * waveLength / fullTurn * std::cos(wave), (length / 2 - along) * 0.92f};
            balls[i]->Object().SetLocalPosition({place * look.ballSize, 0});
            balls[i]->Object().SetLocalAngle(upright ? 0 : -glm::degrees(lean * std::sin(wave)));
        }
    }

private:
    void OnSkinChange() override {
        const auto* gap = GetSkinItem<SkinItem_FloatBase>("BallSpacingScale");
        // A skin without the item gets 1, and one that asks for 0.3 gets 0.6.
        spacing = std::max(gap ? gap->GetFloat(0, 1) : 1, closestSpacing);
        const auto* orientation = GetSkinItem<SkinItem_ESnakeOrientationMode>("BallOrientation");
        upright = orientation && orientation->mode == ESnakeOrientationMode::None;
        // Must come before the dressing, which passes `count` on to the skin's items.
        count = BallsThatFit(look, spacing);
        for (int i = 0; i < std::ssize(balls); ++i) {
            balls[i]->Object().SetActive(i < count);
            if (i < count) Dress(*balls[i], i);
        }
        // Places the balls anew for the new spacing; a snake that does not swim is not posed
        // anywhere else.
        Pose(0);
    }

    void Dress(Image& ball, int index) const {
        // Colour and sprite share the name "Ball" and are told apart by their kind. Each missing
        // item has its own fallback: white, a disc, and scale 1.
        const auto* color = GetSkinItem<SkinItem_ColorBase>("Ball");
        const auto* sprite = GetSkinItem<SkinItem_SpriteBase>("Ball");
        const auto* scale = GetSkinItem<SkinItem_FloatBase>("BallScale");
        ball.color = color ? color->GetColor(index, count) : colors::white;
        ball.sprite = sprite ? sprite->GetSprite(index, count) : Sprite::Disc();
        ball.Object().SetLocalScale(scale ? scale->GetFloat(index, count) : 1);
    }

    float spacing = 1;
    bool upright = false;
    int count = 0;
};

Tween Swim(SceneObject& snake) {
    auto& picture = snake.Require<SnakePicture>();
    // A phase of one full turn looks the same as 0, so with an even pace the loop has no visible
    // seam.
    return Tween::Between(picture, 0, fullTurn, 2.2f, [&picture](float phase) { picture.Pose(phase); })
        .SetEase(Ease::Linear)
        .SetLoops(Tween::forever);
}

}  // namespace

Widget SnakePreview(Widget parent, SkinUserBase& user, const SnakePreviewLook& look) {
    // The wave swings 0.66 to either side and a ball adds its own width, about 2.3 in all, which
    // fits in 2.5 at scale 1.
    const Widget snake = Node(parent, "Snake preview", Vec2(2.5f, look.balls) * look.ballSize);
    auto& picture = snake.Add<SnakePicture>();
    picture.skinUser = user;
    picture.look = look;
    // Tail first, so that each ball is drawn over the one behind it.
    for (int i = BallsThatFit(look, closestSpacing); i > 0; --i) {
        // Inserting at the front turns the tail-first making into a head-first list. The balls
        // stay hidden until a skin change activates as many as it needs.
        picture.balls.insert(picture.balls.begin(), Art(snake, Sprite::Disc(), Vec2(look.ballSize)).Hidden());
    }
    return look.swimming ? WhileEnabled(snake, Swim) : snake;
}

}  // namespace coilrun
