#pragma once

namespace coilrun {

class Scene;
class SdkScreens;

/// Builds and wakes the SDK's screens, in the game's own look, in the overlay scene.
SdkScreens& BuildSdkScreens(Scene& overlay);

}  // namespace coilrun
