#pragma once

#include <vector>

#include "engine/core/event.h"
#include "engine/scene/singleton.h"
#include "kits/skin/skin.h"

namespace coilrun {

class SkinItemApplicatorBase;

/// Wears skins in layers, where a higher layer wins, and falls back on its parent user.
class SkinUserBase : public Component {
public:
    /// Raised after the applicators, at every change of this user or of one above it.
    Event<> onSkinChange;
    /// Once awake, change it with `SetParentSkinUser`.
    Ref<SkinUserBase> parentSkinUser;
    /// A skin or nothing for each layer. Once awake, change them with `SetSkin`.
    std::vector<Ref<Skin>> skins;

    template <SkinItemKind T>
    T* GetSkinItem(Symbol skinItemName) const {
        return static_cast<T*>(FindSkinItem(SkinItemKey::Of<T>(skinItemName)));
    }
    virtual SkinItemBase* FindSkinItem(SkinItemKey key) const;

    int SkinLayerCount() const { return static_cast<int>(skins.size()); }
    /// A layer that this user lacks reads as empty and cannot be set.
    Skin* GetSkin(int skinIndex) const;
    /// Notifies when the layer changes.
    void SetSkin(int skinIndex, Skin* skin);
    /// Empty layers leave the other user's as they are.
    void CopySkinsTo(SkinUserBase& skinUser) const;

    SkinUserBase* ParentSkinUser() const { return parentSkinUser; }
    void SetParentSkinUser(SkinUserBase* value);

    void Register(SkinItemApplicatorBase& applicator);
    void Unregister(const SkinItemApplicatorBase& applicator);
    /// Runs the applicators in registration order and raises `onSkinChange`.
    void NotifySkinChange();

protected:
    void Wake() override { FollowParent(); }

    /// Asks one layer; null when it has no answer.
    virtual SkinItemBase* TryGetSkinItem(SkinItemKey key, const Skin* skin, int skinIndex) const;
    virtual void OnSkinChange(int skinIndex);

private:
    bool HasLayer(int skinIndex) const { return skinIndex >= 0 && skinIndex < SkinLayerCount(); }
    void FollowParent();

    Event<> applicators;
};

class SkinUserSimple : public SkinUserBase {};

/// The skin user of the game itself.
class SkinManager : public SkinUserBase, public Singleton<SkinManager> {
public:
    static constexpr int boardLayer = 0;
    static constexpr int snakeLayer = 1;
    /// The game mode, the tuning and a challenge's goal.
    static constexpr int rulesLayer = 2;

    static inline Event<> onSkinManagerSkinChange;
    /// Carries the layer that changed.
    static inline Event<int> onSkinManagerSkinChange_withSkinIndex;

    /// Runs the applicators every frame, so that edits to the skins being worn show at once.
    bool debug_updateSkinInRuntime = false;

private:
    void Wake() override;
    void Update() override;
    void OnSkinChange(int skinIndex) override;
};

}  // namespace coilrun
