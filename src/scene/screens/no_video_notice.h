#pragma once

namespace coilrun {

struct Stage;

/// A brief note over everything, for a press on any control that costs a video while there is none.
void BuildNoVideoNotice(const Stage& stage);

}  // namespace coilrun
