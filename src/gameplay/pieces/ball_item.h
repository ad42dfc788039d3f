#pragma once

#include "gameplay/pieces/registry.h"
#include "gameplay/pieces/spawn_item.h"
#include "kits/pool/factory.h"

namespace coilrun {

class Collider;
class SkinUserBase;
class SpriteRenderer;
class WorldText;

/// A ball lying on the board. It gives the snake that touches it as many balls as its value, or in the color
/// mode one ball of that colour.
class BallItem : public SpawnItem {
public:
    Ref<WorldText> valueTextComponent;
    Ref<SpriteRenderer> BallImage;
    /// Optional; it takes the ball's colour and keeps its own alpha.
    Ref<SpriteRenderer> halo;
    /// A child that marks the item's top.
    Ref<SceneObject> top;
    Ref<SkinUserBase> skinUser;

    float Extent() const override { return top->LocalPosition().y; }
    int Value() const { return value; }
    void SetValue(int newValue);
    /// Before its activation: the value it will show and the skin it will follow, the skin manager's when
    /// null.
    void Prepare(int newValue, SkinUserBase* skin);
    void Hit() { DestroyPoolInstance(); }

private:
    void Wake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnValueChange();

    int value = 0;
    Ref<SkinUserBase> preparedSkin;
};

/// Hands its item to the snake that enters the trigger on this object.
class BallItem_Collider : public Component {
public:
    Ref<BallItem> ballItem;

private:
    void Wake() override;
    void OnTriggerEnter(Collider& other);
};

class BallItemManager : public Registry<BallItemManager, BallItem> {
public:
    const std::vector<BallItem*>& BallItems() const { return Pieces(); }
};

class BallItemFactory : public Factory<BallItemFactory, BallItem> {
public:
    BallItem& CreateBallItem() { return Create(); }
    /// One already showing `value` in the skin of `skin`, which spares its activation a second dressing.
    BallItem& CreateBallItem(int value, SkinUserBase* skin) {
        return Create([&](BallItem& item) { item.Prepare(value, skin); });
    }
};

}  // namespace coilrun
