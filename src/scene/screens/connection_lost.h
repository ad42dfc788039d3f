#pragma once

namespace coilrun {

struct Stage;

/// The panel that stops a level when there is no connection.
void BuildConnectionLost(const Stage& stage);

}  // namespace coilrun
