/*
 * A lookup asks the layers from the highest down and then the parent user, while changes travel
 * the other way. When a layer or the parent changes, this user's applicators run first, and then
 * `onSkinChange` reaches the users below, which repeat both steps for themselves.
 */
#include "kits/skin/skin_user.h"

#include "kits/skin/skin_item_applicator.h"

namespace coilrun {

SkinItemBase* SkinUserBase::FindSkinItem(SkinItemKey key) const {
    for (int layer = SkinLayerCount() - 1; layer >= 0; --layer) {
        // Empty layers are asked too, since an override of `TryGetSkinItem` may answer for one.
        if (SkinItemBase* item = TryGetSkinItem(key, skins[layer], layer)) return item;
    }
    return parentSkinUser ? parentSkinUser->FindSkinItem(key) : nullptr;
}

SkinItemBase* SkinUserBase::TryGetSkinItem(SkinItemKey key, const Skin* skin, int) const {
    return skin ? skin->FindSkinItem(key) : nullptr;
}

Skin* SkinUserBase::GetSkin(int skinIndex) const {
    return HasLayer(skinIndex) ? skins[skinIndex].Get() : nullptr;
}

void SkinUserBase::SetSkin(int skinIndex, Skin* skin) {
    // Setting the skin that a layer already wears ends here, so it notifies nobody.
    if (!HasLayer(skinIndex) || skins[skinIndex] == skin) return;
    skins[skinIndex] = skin;
    OnSkinChange(skinIndex);
}

void SkinUserBase::CopySkinsTo(SkinUserBase& skinUser) const {
    for (int layer = 0; layer < SkinLayerCount(); ++layer) {
        if (Skin* skin = skins[layer]) skinUser.SetSkin(layer, skin);
    }
}

void SkinUserBase::SetParentSkinUser(SkinUserBase* value) {
    if (parentSkinUser == value) return;
    // The old parent is left while the pointer still leads to it; otherwise its changes would go
    // on notifying this user.
    if (parentSkinUser) parentSkinUser->onSkinChange.Unsubscribe(this);
    parentSkinUser = value;
    FollowParent();
    NotifySkinChange();
}

void SkinUserBase::FollowParent() {
    if (!parentSkinUser) return;
    // A parent given before waking is followed already.
    parentSkinUser->onSkinChange.Unsubscribe(this);
    parentSkinUser->onSkinChange.Subscribe(this, &SkinUserBase::NotifySkinChange);
}

void SkinUserBase::Register(SkinItemApplicatorBase& applicator) {
    applicators.Subscribe(&applicator, &SkinItemApplicatorBase::NotifySkinChange);
}

void SkinUserBase::Unregister(const SkinItemApplicatorBase& applicator) {
    applicators.Unsubscribe(&applicator);
}

void SkinUserBase::NotifySkinChange() {
    applicators.Raise();
    onSkinChange.Raise();
}

void SkinUserBase::OnSkinChange(int) {
    NotifySkinChange();
}

void SkinManager::Wake() {
    // An instance that fails to claim the singleton does not follow its parent.
    if (ClaimInstance()) SkinUserBase::Wake();
}

void SkinManager::Update() {
    if (debug_updateSkinInRuntime) NotifySkinChange();
}

void SkinManager::OnSkinChange(int skinIndex) {
    // Applicators and child users have caught up before the static events are raised.
    NotifySkinChange();
    onSkinManagerSkinChange.Raise();
    onSkinManagerSkinChange_withSkinIndex.Raise(skinIndex);
}

}  // namespace coilrun
