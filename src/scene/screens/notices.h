#pragma once

namespace coilrun {

struct Stage;

/// The runtime's notices, such as saves that keep failing, on a card over everything that does not stop play.
void BuildNotices(const Stage& stage);

}  // namespace coilrun
