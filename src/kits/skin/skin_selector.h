#pragma once

#include <vector>

#include "kits/skin/skin_user.h"

namespace coilrun {

/// One choice of skins, such as a shop entry or a challenge. Where it has an empty layer the game keeps what
/// it wears, and lookups see that skin through it.
class SkinSelector : public SkinUserBase {
public:
    /// Copies the layers into the `SkinManager` and reports the choice.
    void SelectSkin();
    /// Whether the game wears every skin that this selector has.
    bool SkinSelected() const;

    SkinItemBase* FindSkinItem(SkinItemKey key) const override;

protected:
    SkinItemBase* TryGetSkinItem(SkinItemKey key, const Skin* skin, int skinIndex) const override;
};

/// The entries of a shop or a list, in display order.
class SkinSelectorsSpawner : public Component {
public:
    std::vector<Ref<SkinSelector>> skinSelectors;

    const std::vector<Ref<SkinSelector>>& SkinSelectors() const { return skinSelectors; }
};

}  // namespace coilrun
