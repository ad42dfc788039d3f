#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/singleton.h"

namespace coilrun {

/// The named touch layers, lowest first. A layer's id is its place in the list.
class TouchLayer : public Component, public Singleton<TouchLayer> {
public:
    /// Made at first use.
    static TouchLayer& Instance();

    /// -1 for an unknown name.
    static int TouchLayerNameToID(std::string_view name);
    /// Empty for an unknown id.
    static std::string TouchLayerIDToName(int id);
    /// A layer that is already there moves to the top.
    static void AddLayerOnTop(std::string name);
    static void RemoveLayer(std::string_view name);

private:
    void Wake() override { ClaimInstance(); }

    std::vector<std::string> touchLayerNames;
};

}  // namespace coilrun
