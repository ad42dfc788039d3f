#pragma once

#include <string>
#include <string_view>

#include "engine/scene/scene_object.h"
#include "kits/skin/skin.h"

namespace coilrun {

/// The skins that were loaded from files: below this object, a child for each file and a grandchild for each
/// skin. It can be asked while the scene is still asleep.
class SkinLibrary : public Component {
public:
    /// Null when no file has a sound entry of that name.
    Skin* Find(std::string_view name) const;
    /// For a skin that the scene counts on. A missing one is an error, and an empty skin takes its place.
    Skin& Get(std::string_view name);
    /// The skins of "skins/<file>.json" in their order, without templates; empty when there is no such file.
    SkinList& List(std::string_view file);
    /// "skins/<file>.json" for a skin of that file, as the loader's messages name it; empty for another.
    std::string FileOf(const Skin& skin) const;
};

}  // namespace coilrun
