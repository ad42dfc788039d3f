/*
 * Builds the scenery as children of the camera, so that it follows the view without code of its
 * own. The sky is resized to the view in late update, the lanes stay fixed, and the motifs slide
 * down against the camera's climb. Colours that belong to a skin arrive through applicators.
 */
#include "scene/board/backdrop.h"

#include "kits/skin/applicators.h"
#include "scene/board/parts.h"
#include "scene/widgets/theme.h"

namespace coilrun {
namespace {

/// Higher than the view on the tallest screen.
constexpr float fieldHeight = 28;

/// Stretches a fade over the camera's view.
class Sky : public SkinItemApplicator_ColorBase {
public:
    Ref<Camera> camera;
    Ref<SpriteRenderer> image;

private:
    // The renderer's own colour comes from a separate applicator on the same object; this one
    // supplies the other end of the fade.
    void OnColorChange(Color color) override { image->bottomColor = color; }
    // One per cent over the view, so that no sliver shows at its edges.
    void LateUpdate() override { image->size = camera->VisibleBounds().Size() * 1.01f; }
};

/// Moves its children down the view more slowly than the board, each coming back in at the top.
class Drift : public Component {
    void LateUpdate() override {
        constexpr float parallax = 0.45f;
        const float gap = fieldHeight / static_cast<float>(Object().ChildCount());
        const float travelled = Object().Position().y * parallax;
        for (int i = 0; i < Object().ChildCount(); ++i) {
            SceneObject& child = Object().Child(i);
            // Heights run from -14 up to 14 around the field. With the field at y 10, travelled is
            // 4.5, so child 0 wraps from -4.5 to 23.5 and stands at 9.5. Working from the index
            // and not from the last position keeps errors from adding up.
            const float y = Repeat(gap * static_cast<float>(i) - travelled, fieldHeight) - fieldHeight / 2;
            child.SetLocalPosition({child.LocalPosition().x, y, 0});
        }
    }
};

SpriteRenderer& AddScenery(SceneObject& parent, std::string name, Vec2 size, float x = 0) {
    SpriteRenderer& image = AddImage(parent, std::move(name), Sprite::Solid(), size, -1);
    image.sortingLayer = "Background";
    image.Object().SetLocalPosition({x, 0, 0});
    return image;
}

void BuildMotif(SceneObject& field) {
    field.Add<Drift>();
    for (int i = 0; i < 22; ++i) {
        // Steps of the golden ratio scatter evenly and never line up.
        const float across = Repeat(static_cast<float>(i) * 0.618f, 1);
        // Motif 1 stands at 0.618 of the way across, x 1.18; motif 2 wraps from 1.236 to 0.236, x
        // -2.64.
        SpriteRenderer& image = AddScenery(field, "Motif", Vec2(0.8f), Lerp(-5.0f, 5.0f, across));
        image.color = colors::clear;
        image.Object().SetLocalScale(1 - 0.25f * static_cast<float>(i % 3));
        image.Object().Add<SkinItemApplicator_SpriteRendererSprite>().skinItemName = "Motif";
        image.Object().Add<SkinItemApplicator_SpriteRendererColor>().skinItemName = "Motif";
    }
}

}  // namespace

Color LaneColor() {
    return theme::text.WithAlpha(0.03f);
}

void BuildBackdrop(Camera& camera) {
    camera.background = theme::ink;
    SceneObject& backdrop = camera.Object().AddChild("Backdrop");
    // Cancels the camera's depth: a camera at z -10 puts the backdrop at 10 in front of it, on the
    // board's plane.
    backdrop.SetLocalPosition({0, 0, -camera.Object().Position().z});

    // Needs no size here, since Sky sets it in late update.
    SpriteRenderer& fade = AddScenery(backdrop, "Sky", {});
    fade.Object().Add<SkinItemApplicator_SpriteRendererColor>().skinItemName = "Background";
    auto& sky = fade.Object().Add<Sky>();
    sky.skinItemName = "BackgroundBottom";
    sky.camera = camera;
    sky.image = fade;

    for (const float x : laneXs)
        AddScenery(backdrop, "Lane", {laneWidth, fieldHeight}, x).color = LaneColor();
    BuildMotif(backdrop.AddChild("Motifs"));
}

}  // namespace coilrun
