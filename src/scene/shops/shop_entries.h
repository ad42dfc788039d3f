#pragma once

#include <string_view>

#include "scene/widgets/basics.h"

namespace coilrun {

class Skin;
class SkinSelector;
class SkinUserBase;

inline constexpr const char* skinShopName = "Skins";
inline constexpr Vec2 shopEntrySize{316, 430};

struct ShopEntry {
    /// Its object has the lock too, and must stay active for the skin offer and the loot box to find it.
    SkinSelector& selector;
    /// All that is seen, which may be switched off.
    Widget face;
};

/// An entry of the collection: locked, it shows a price, a count of videos or an achievement's progress.
ShopEntry GridEntry(Widget grid, Skin& skin);
/// An entry of the block shop: locked, it stands behind a block.
ShopEntry BlockEntry(Widget grid, Skin& skin);

/// The name of the skin that the user wears.
Widget SkinName(Widget parent, SkinUserBase& user, const TextLook& look);

}  // namespace coilrun
