#include "kits/skin/looked_up_item.h"

namespace coilrun {
namespace {

/// Filled as the program starts, before any launch, and the same for every launch.
std::vector<SkinItemRead>& Declared() {
    static std::vector<SkinItemRead> reads;
    return reads;
}

}  // namespace

const std::vector<SkinItemRead>& LookedUpItems() {
    return Declared();
}

void DeclareLookedUpItem(SkinItemRead read) {
    Declared().push_back(read);
}

}  // namespace coilrun
