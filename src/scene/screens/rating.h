#pragma once

namespace coilrun {

struct Stage;

/// The box that asks for one to five stars.
void BuildRating(const Stage& stage);

}  // namespace coilrun
