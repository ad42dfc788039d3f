#pragma once

#include "sdk/tamrisk_sdk.h"

namespace coilrun {

/// Starts the SDK, and builds and wakes the game's one scene, in the running app.
void LaunchGame(TamriskOptions sdkOptions);

}  // namespace coilrun
