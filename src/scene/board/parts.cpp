/*
 * Small builders that put images, texts and model roots into the scene as children of a given
 * object, and return references for the caller to adjust further.
 */
#include "scene/board/parts.h"

#include "scene/widgets/theme.h"

namespace coilrun {

SpriteRenderer& AddImage(SceneObject& parent, std::string name, Sprite sprite, Vec2 size, int sortingOrder) {
    auto& image = parent.AddChild(std::move(name)).Add<SpriteRenderer>();
    image.sprite = sprite;
    image.size = size;
    image.sortingOrder = sortingOrder;
    return image;
}

WorldText& AddText(SceneObject& parent, Vec2 position, float size, Color color, int sortingOrder) {
    // The child's name is fixed, and clips that scale a text look it up by "Text".
    auto& text = parent.AddChild("Text").Add<WorldText>();
    text.Object().SetLocalPosition({position, 0});
    text.style.size = size;
    text.color = color;
    text.sortingOrder = sortingOrder;
    return text;
}

WorldText& AddFloatingText(SceneObject& parent, Vec2 position, float size, Color color) {
    WorldText& text = AddText(parent, position, size, color, order::label);
    text.outlineWidth = 0.06f;
    text.outlineColor = theme::ink;
    return text;
}

SceneObject& NewModel(SceneObject& pools, std::string name) {
    SceneObject& model = pools.AddChild(std::move(name));
    // Switched off before the caller adds components, so that the model is only a pattern to copy
    // and does not itself take part in play.
    model.SetActive(false);
    return model;
}

}  // namespace coilrun
