#pragma once

namespace coilrun {

struct Stage;

/// The game's side of the SDK.
void BuildServices(const Stage& stage);
/// Draws among the A/B tests that the scene holds by now. Whatever reads the result at wake must follow it.
void BuildLocalTests(const Stage& stage);

}  // namespace coilrun
