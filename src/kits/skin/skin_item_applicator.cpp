#include "kits/skin/skin_item_applicator.h"

#include <algorithm>

namespace coilrun {

bool SkinItemApplicatorBase::Reads(const SkinItemBase& item) const {
    return item.skinItemName == skinItemName ||
           std::ranges::find(item.skinItemAliases, skinItemName) != item.skinItemAliases.end();
}

void SkinItemApplicatorBase::Start() {
    AutoFillSkinUser();
    Register();
    OnStart();
    started = true;
    OnSkinChange();
}

void SkinItemApplicatorBase::OnDestroy() {
    if (started) OnStartEnd();
    Unregister();
    OnAwakeEnd();
}

void SkinItemApplicatorBase::Register() {
    Unregister();
    if (SkinUserBase* user = SkinUser()) user->Register(*this);
}

void SkinItemApplicatorBase::Unregister() {
    if (SkinUserBase* user = SkinUser()) user->Unregister(*this);
}

void SkinItemApplicatorBase::AutoFillSkinUser() {
    if (autofillSkinUser) Target(skinUser);
}

}  // namespace coilrun
