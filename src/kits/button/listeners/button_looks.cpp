/*
 * Applies the up and down looks to objects, materials, colours and sprites. The base classes
 * choose the value for each state, and the overrides here find the target and write to it. A look
 * without a target changes nothing.
 */
#include "kits/button/listeners/button_looks.h"

#include "engine/render/sprite_renderer.h"
#include "engine/scene/scene_object.h"
#include "engine/text/world_text.h"

namespace coilrun {
namespace {

void SetAllActive(const std::vector<Ref<SceneObject>>& objects, bool active) {
    for (SceneObject* object : objects) {
        if (object) object->SetActive(active);
    }
}

/// Fills an empty target with the object's own `Fallback`, and answers whether there is a target now.
template <class Fallback, class Target>
bool FindTarget(Ref<Target>& target, const SceneObject& object) {
    // The find is stored in the caller's reference, so later changes reuse it, while a miss is
    // searched for again next time. `Fallback` can be narrower than `Target`: a `Renderer`
    // reference is filled with a `SpriteRenderer`.
    if (!target) target = object.Get<Fallback>();
    return target != nullptr;
}

}  // namespace

void ButtonRenderer_ObjectActivation::SetUp() {
    // Hiding comes before showing, here and in `SetDown`, so an object in both lists ends up
    // active.
    SetAllActive(activateOnDown, false);
    SetAllActive(activateOnUp, true);
}

void ButtonRenderer_ObjectActivation::SetDown() {
    SetAllActive(activateOnUp, false);
    SetAllActive(activateOnDown, true);
}

void ButtonRenderer_Material::SetUp() {
    if (buttonRenderer) buttonRenderer->SetMaterial(up);
}

void ButtonRenderer_Material::SetDown() {
    if (buttonRenderer) buttonRenderer->SetMaterial(down);
}

void ButtonColorRenderer::Show(Color color) {
    // With `dontControlAlpha`, a target at alpha 0.3 that turns black stays at alpha 0.3.
    if (Color* shown = TargetColor()) *shown = dontControlAlpha ? color.WithAlpha(shown->a) : color;
}

Color* ButtonRenderer_MaterialColor::TargetColor() {
    return FindTarget<SpriteRenderer>(spriteRenderer, Object()) ? &spriteRenderer->OwnMaterial().color
                                                                : nullptr;
}

Color* ButtonRenderer_SpriteColor::TargetColor() {
    return FindTarget<SpriteRenderer>(spriteRenderer, Object()) ? &spriteRenderer->color : nullptr;
}

Color* ButtonRenderer_TextColor::TargetColor() {
    return FindTarget<WorldText>(textMesh, Object()) ? &textMesh->color : nullptr;
}

void ButtonRenderer_SpriteTexture::SetSprite(Sprite sprite) {
    if (FindTarget<SpriteRenderer>(spriteRenderer, Object())) spriteRenderer->sprite = sprite;
}

void ButtonRenderer_Texture::SetSprite(Sprite sprite) {
    if (FindTarget<SpriteRenderer>(spriteRenderer, Object()))
        spriteRenderer->OwnMaterial().mainTexture = sprite;
}

}  // namespace coilrun
