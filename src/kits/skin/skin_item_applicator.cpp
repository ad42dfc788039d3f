/*
 * Ties an applicator's life to its skin user: it registers at start, applies the current skin
 * once, and leaves when destroyed.
 */
#include "kits/skin/skin_item_applicator.h"

namespace coilrun {

void SkinItemApplicatorBase::Start() {
    AutoFillSkinUser();
    Register();
    OnStart();
    started = true;
    OnSkinChange();
}

void SkinItemApplicatorBase::OnDestroy() {
    // An applicator destroyed before its start never ran `OnStart`, so its partner is skipped.
    if (started) OnStartEnd();
    Unregister();
    OnAwakeEnd();
}

void SkinItemApplicatorBase::Register() {
    // Leaving first prevents a double entry and moves a registered applicator to the end.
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
