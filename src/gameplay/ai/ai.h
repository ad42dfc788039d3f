#pragma once

#include "kits/pool/pool_instance.h"

namespace coilrun {

class BallSnake;

/// A computer-driven snake, as its pool lends it.
class AI : public PoolInstance {
public:
    Ref<BallSnake> snake;
};

}  // namespace coilrun
