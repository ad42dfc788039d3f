#pragma once

namespace coilrun {

struct Stage;

/// The game's side of the SDK.
void BuildServices(const Stage& stage);

}  // namespace coilrun
