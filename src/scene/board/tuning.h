#pragma once

namespace coilrun {

class BallSnake;
class Scene;

/// Lets the skins being worn set the rules of the run, the blocks' colours and the shape of the player's
/// snake. The managers of those must be in the scene already.
void BuildTuning(const Scene& scene, BallSnake& player);

/// The snake spaces and turns its balls as the skin user on its object says, or else the `SkinManager`.
void ShapeBySkin(BallSnake& snake);

}  // namespace coilrun
