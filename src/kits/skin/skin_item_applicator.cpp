#include "kits/skin/skin_item_applicator.h"

namespace coilrun {

void SkinItemApplicatorBase::Start() {
    AutoFillSkinUser();
    if (SkinUserBase* user = SkinUser()) user->Register(*this);
    OnStart();
    started = true;
    OnSkinChange();
}

void SkinItemApplicatorBase::OnDestroy() {
    if (started) OnStartEnd();
    if (SkinUserBase* user = SkinUser()) user->Unregister(*this);
    OnAwakeEnd();
}

void SkinItemApplicatorBase::AutoFillSkinUser() {
    if (autofillSkinUser) Target(skinUser);
}

}  // namespace coilrun
