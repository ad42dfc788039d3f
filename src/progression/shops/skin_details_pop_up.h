#pragma once

#include "kits/activation/activator.h"
#include "kits/skin/skin_selector.h"

namespace coilrun {

/// Shows one entry of a list at large, as group 1 of its activator. It closes when it is disabled.
class SkinDetailsPopUp : public Component {
public:
    Ref<Activator> activator;
    /// Takes the entry's skins; the pop-up's applicators read it.
    Ref<SkinUserBase> skinUser;

    bool IsOpen() const { return open; }
    /// Does nothing while it is open.
    void Open(SkinSelector& skinSelector);
    void Close();

protected:
    /// The one that it was last opened on; null before that.
    SkinSelector* Entry() const { return entry; }

private:
    /// Runs once `skinUser` wears the entry's skins.
    virtual void OnOpen() = 0;

    void Wake() override { Close(); }
    void OnDisable() override { Close(); }

    Ref<SkinSelector> entry;
    bool open = false;
};

}  // namespace coilrun
