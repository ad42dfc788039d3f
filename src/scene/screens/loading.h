#pragma once

namespace coilrun {

class SceneObject;
struct Stage;

/// The logo over everything else. It shows while the object that is answered is active, and then fades out.
SceneObject& BuildLoadingScreen(const Stage& stage);

}  // namespace coilrun
