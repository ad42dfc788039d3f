#pragma once

#include <memory>
#include <vector>

#include "engine/core/color.h"
#include "engine/render/sprite.h"
#include "kits/button/listeners/button_renderer.h"

namespace coilrun {

struct Material;
class Renderer;
class SpriteRenderer;
class WorldText;

/// Shows one set of objects while the button is up and another while it is down.
class ButtonRenderer_ObjectActivation : public ButtonRenderer {
public:
    std::vector<Ref<SceneObject>> activateOnUp;
    std::vector<Ref<SceneObject>> activateOnDown;

private:
    void SetUp() override;
    void SetDown() override;
};

/// Swaps a renderer's material.
class ButtonRenderer_Material : public ButtonRenderer {
public:
    Ref<Renderer> buttonRenderer;
    std::shared_ptr<Material> up;
    std::shared_ptr<Material> down;

private:
    void SetUp() override;
    void SetDown() override;
};

/// Swaps a colour. Where the target is left empty, the one on the same object is taken.
class ButtonColorRenderer : public ButtonRenderer {
public:
    Color colorUp = colors::white;
    Color colorDown = colors::black;
    /// Leaves the alpha as it is.
    bool dontControlAlpha = false;

private:
    void SetUp() override { Show(colorUp); }
    void SetDown() override { Show(colorDown); }
    void Show(Color color);
    /// Null without a target.
    virtual Color* TargetColor() = 0;
};

class ButtonRenderer_MaterialColor : public ButtonColorRenderer {
public:
    Ref<Renderer> spriteRenderer;

private:
    Color* TargetColor() override;
};

class ButtonRenderer_SpriteColor : public ButtonColorRenderer {
public:
    Ref<SpriteRenderer> spriteRenderer;

private:
    Color* TargetColor() override;
};

class ButtonRenderer_TextColor : public ButtonColorRenderer {
public:
    Ref<WorldText> textMesh;

private:
    Color* TargetColor() override;
};

/// Swaps a picture. Where the target is left empty, the one on the same object is taken.
class ButtonSpriteRenderer : public ButtonRenderer {
public:
    Sprite spriteUp;
    Sprite spriteDown;

    virtual void SetSprite(Sprite sprite) = 0;

private:
    void SetUp() override { SetSprite(spriteUp); }
    void SetDown() override { SetSprite(spriteDown); }
};

class ButtonRenderer_SpriteTexture : public ButtonSpriteRenderer {
public:
    Ref<SpriteRenderer> spriteRenderer;

    void SetSprite(Sprite sprite) override;
};

/// Swaps the main texture of the target's material.
class ButtonRenderer_Texture : public ButtonSpriteRenderer {
public:
    Ref<Renderer> spriteRenderer;

    void SetSprite(Sprite sprite) override;
};

/// Shows nothing: a starting point for a new look.
class ButtonRenderer_Template : public ButtonRenderer {
private:
    void SetUp() override {}
    void SetDown() override {}
};

}  // namespace coilrun
