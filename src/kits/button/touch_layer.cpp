/*
 * Holds the ordered list of layer names and translates between a name and its position, creating
 * the list's owner on demand. Since ids are positions, changing the list can shift them.
 */
#include "kits/button/touch_layer.h"

#include <algorithm>

#include "engine/scene/scene.h"

namespace coilrun {

TouchLayer& TouchLayer::Instance() {
    // Claimed here, as a scene that is still being built would not wake it in time.
    if (!Singleton::Instance()) Scene::Main().Create("TouchLayer").Add<TouchLayer>().ClaimInstance();
    return *Singleton::Instance();
}

int TouchLayer::TouchLayerNameToID(std::string_view name) {
    const auto& names = Instance().touchLayerNames;
    const auto found = std::ranges::find(names, name);
    return found == names.end() ? -1 : static_cast<int>(found - names.begin());
}

std::string TouchLayer::TouchLayerIDToName(int id) {
    const auto& names = Instance().touchLayerNames;
    return id >= 0 && id < std::ssize(names) ? names[static_cast<std::size_t>(id)] : std::string();
}

void TouchLayer::AddLayerOnTop(std::string name) {
    // Taking the old entry out first keeps names unique. With layers A, B, C, adding A again gives
    // B 0, C 1 and A 2, so ids read earlier may now mean another layer.
    RemoveLayer(name);
    Instance().touchLayerNames.push_back(std::move(name));
}

void TouchLayer::RemoveLayer(std::string_view name) {
    std::erase(Instance().touchLayerNames, name);
}

}  // namespace coilrun
