#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "kits/skin/skin.h"

namespace coilrun {

/// Keeps the skin of one layer of the `SkinManager` from launch to launch, by its id.
class SkinRestorer : public Component {
public:
    Ref<SkinList> skinList;
    Symbol skinIDFieldName = "NameID";
    int skinIndex = 0;

    /// A skin without an id is not saved: the last one that had one stays.
    void Save();
    /// Changes nothing when no skin of the list has the stored id.
    void Restore();

    /// Empty for a skin that has none.
    std::string GetSkinID(const Skin* skin) const;
    std::string SkinID() const;
    void SetSkinID(std::string_view value);
    std::string SelectedSkin_KeySave() const;
};

/// The base of components that react to changes of all but some layers of the `SkinManager`.
class SkinLayerListener : public Component {
public:
    std::vector<int> ignoreIndices;

private:
    virtual void OnLayerChange() = 0;

    void Wake() final;
};

/// Restores at start and saves at every change.
class SkinRestorer_Caller_Start : public SkinLayerListener {
public:
    Ref<SkinRestorer> skinRestorer;

private:
    void Start() override { skinRestorer->Restore(); }
    void OnLayerChange() override { skinRestorer->Save(); }
};

}  // namespace coilrun
