#pragma once

namespace coilrun {

struct Stage;

/// The field under the mode tabs in which the player changes their name. It shows in the versus mode only.
void BuildNameField(const Stage& stage);

}  // namespace coilrun
