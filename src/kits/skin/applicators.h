/*
 * Writes skin values into the components and transforms that show them. On a skin change the typed
 * base looks the item up by name, reads its value for `index` of `count` and passes it to the hook
 * that a class here overrides. The hook then resolves its target and sets one property. Without an
 * item the hook is not called, so the old value stays in place.
 */
#pragma once

#include <string>

#include "engine/render/camera.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/label.h"
#include "kits/activation/activator.h"
#include "kits/skin/skin_item_applicator.h"

// Each applicator takes an empty target from its own object, and applies nothing when there is none.

namespace coilrun {

class SkinItemApplicator_EnableComponent : public SkinItemApplicator_BoolBase {
public:
    // The type is the general `Component`, so filling it from the object picks out no particular
    // one; set it to say which component is switched.
    Ref<Component> targetComponent;

private:
    void OnBoolChange(bool value) override {
        if (Target(targetComponent)) targetComponent->SetEnabled(value);
    }
};

class SkinItemApplicator_CameraBackgroundColor : public SkinItemApplicator_ColorBase {
public:
    Ref<Camera> cameraComponent;

private:
    void OnColorChange(Color color) override {
        // Replaces the whole colour, alpha included, as the item gives it.
        if (Target(cameraComponent)) cameraComponent->background = color;
    }
};

class SkinItemApplicator_ImageColor : public SkinItemApplicator_ColorBase {
public:
    Ref<Image> image;

private:
    void OnColorChange(Color color) override {
        if (Target(image)) image->color = color;
    }
};

class SkinItemApplicator_ParticleSystemStartColor : public SkinItemApplicator_ColorBase {
public:
    // The skin sets only the start colour here; other settings of the system are left alone.
    Ref<ParticleSystem> particleSystemComponent;

private:
    void OnColorChange(Color color) override {
        if (Target(particleSystemComponent)) particleSystemComponent->startColor = color;
    }
};

class SkinItemApplicator_SpriteRendererColor : public SkinItemApplicator_ColorBase {
public:
    Ref<SpriteRenderer> sprite;

private:
    void OnColorChange(Color color) override {
        if (Target(sprite)) sprite->color = color;
    }
};

class SkinItemApplicator_TextColor : public SkinItemApplicator_ColorBase {
public:
    Ref<Label> textComponent;

private:
    void OnColorChange(Color color) override {
        if (Target(textComponent)) textComponent->color = color;
    }
};

class SkinItemApplicator_ImageSprite : public SkinItemApplicator_SpriteBase {
public:
    Ref<Image> image;

private:
    void OnSpriteChange(Sprite sprite) override {
        // An item that exists but holds an empty sprite is still applied, and so replaces the
        // sprite shown.
        if (Target(image)) image->sprite = sprite;
    }
};

class SkinItemApplicator_SpriteRendererSprite : public SkinItemApplicator_SpriteBase {
public:
    Ref<SpriteRenderer> spriteRenderer;

private:
    void OnSpriteChange(Sprite sprite) override {
        if (Target(spriteRenderer)) spriteRenderer->sprite = sprite;
    }
};

class SkinItemApplicator_ActivatorSelectedIndex : public SkinItemApplicator_IntBase {
public:
    Ref<Activator> activator;

private:
    void OnIntChange(int value) override {
        // The item's number goes on as it is, with no range check here, so the skin's values have
        // to suit the activator's list.
        if (Target(activator)) activator->SetSelectedIndex(value);
    }
};

// Sets the object's local position to `offset` times the item's value: an offset of (0, 2, 0) and
// a value of 1.5 give (0, 3, 0). The result replaces the position instead of adding to it, so
// applying twice moves nothing further.
class SkinItemApplicator_TransformLocalOffsetScale : public SkinItemApplicator_FloatBase {
public:
    Vec3 offset{};

private:
    void OnFloatChange(float value) override { Object().SetLocalPosition(offset * value); }
};

// Needs no target, since it scales its own object; the value replaces the earlier scale and does
// not multiply it.
class SkinItemApplicator_TransformUniformScale : public SkinItemApplicator_FloatBase {
    void OnFloatChange(float value) override { Object().SetLocalScale(value); }
};

/// Reads the item as part of a text's id.
class SkinItemApplicator_LocalisedStringBase : public SkinItemApplicator_StringBase {
public:
    /// The id, with the item's string in place of every "XXX".
    std::string localisationItemIDFormat = "XXX";

private:
    virtual void OnLocalisedStringChange(const std::string&) {}
    // Final, so that derived classes receive the finished text through `OnLocalisedStringChange`
    // and can't skip the id step.
    void OnStringChange(const std::string& value) final;
};

class SkinItemApplicator_LocalisedText : public SkinItemApplicator_LocalisedStringBase {
public:
    Ref<Label> textComponent;

private:
    void OnLocalisedStringChange(const std::string& value) override {
        if (Target(textComponent)) textComponent->SetText(value);
    }
};

}  // namespace coilrun
