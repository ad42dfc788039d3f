#pragma once

#include <string>

#include "kits/skin/skin_items.h"
#include "kits/skin/skin_user.h"

namespace coilrun {

/// Pushes one item of a skin user into whatever shows or uses it, at its start and after every change.
class SkinItemApplicatorBase : public Component {
public:
    /// Without a `skinUser`, adopts one that is on the same object.
    bool autofillSkinUser = true;
    /// Empty means the `SkinManager`.
    Ref<SkinUserBase> skinUser;
    Symbol skinItemName;

    SkinUserBase* SkinUser() const { return skinUser ? skinUser.Get() : SkinManager::Instance(); }

    template <SkinItemKind T>
    T* GetSkinItem(Symbol name) const {
        return SkinUser() ? SkinUser()->GetSkinItem<T>(name) : nullptr;
    }

    /// What it reads when a skin that has it is worn: any item of its name, unless it says which kind. An
    /// item that nothing reads changes nothing.
    virtual SkinItemRead Reads() const { return {.key = {skinItemName}}; }

    void NotifySkinChange() { OnSkinChange(); }
    /// Joins the end of the skin user's rounds, as it does by itself at start.
    void Register();
    void Unregister();

protected:
    /// Applies the current value.
    virtual void OnSkinChange() {}
    virtual void OnAwake() {}
    /// Runs before the first apply.
    virtual void OnStart() {}
    /// The partners of `OnAwake` and `OnStart`, run when the applicator is destroyed.
    virtual void OnAwakeEnd() {}
    virtual void OnStartEnd() {}

    /// Fills an empty target with the matching component of this object; null when there is none.
    template <class T>
    T* Target(Ref<T>& target) const {
        if (!target) target = Object().Get<T>();
        return target;
    }

private:
    void Wake() final { OnAwake(); }
    void Start() final;
    void OnDestroy() final;

    void AutoFillSkinUser();

    bool started = false;
};

/// Reads a typed item at one position of a row. When the item is missing, the target keeps what it has.
template <SkinItemKind Item>
class TypedSkinItemApplicator : public SkinItemApplicatorBase {
public:
    int index = 0;
    int count = 1;

    SkinItemRead Reads() const override { return SkinItemRead::Of<Item>(skinItemName); }

protected:
    void OnSkinChange() override {
        if (const Item* item = GetSkinItem<Item>(skinItemName)) Apply(*item);
    }

private:
    virtual void Apply(const Item& item) = 0;
};

class SkinItemApplicator_BoolBase : public TypedSkinItemApplicator<SkinItem_BoolBase> {
    virtual void OnBoolChange(bool) {}
    void Apply(const SkinItem_BoolBase& item) final { OnBoolChange(item.GetBool(index, count)); }
};

class SkinItemApplicator_ColorBase : public TypedSkinItemApplicator<SkinItem_ColorBase> {
    virtual void OnColorChange(Color) {}
    void Apply(const SkinItem_ColorBase& item) final { OnColorChange(item.GetColor(index, count)); }
};

class SkinItemApplicator_FloatBase : public TypedSkinItemApplicator<SkinItem_FloatBase> {
    virtual void OnFloatChange(float) {}
    void Apply(const SkinItem_FloatBase& item) final { OnFloatChange(item.GetFloat(index, count)); }
};

class SkinItemApplicator_IntBase : public TypedSkinItemApplicator<SkinItem_IntBase> {
    virtual void OnIntChange(int) {}
    void Apply(const SkinItem_IntBase& item) final { OnIntChange(item.GetInt(index, count)); }
};

class SkinItemApplicator_SpriteBase : public TypedSkinItemApplicator<SkinItem_SpriteBase> {
    virtual void OnSpriteChange(Sprite) {}
    void Apply(const SkinItem_SpriteBase& item) final { OnSpriteChange(item.GetSprite(index, count)); }
};

class SkinItemApplicator_StringBase : public TypedSkinItemApplicator<SkinItem_StringBase> {
    virtual void OnStringChange(const std::string&) {}
    void Apply(const SkinItem_StringBase& item) final { OnStringChange(item.GetString(index, count)); }
};

}  // namespace coilrun
