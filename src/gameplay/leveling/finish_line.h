#pragma once

#include "gameplay/pieces/spawn_item.h"
#include "kits/pool/factory.h"

namespace coilrun {

/// The end of a level.
class FinishLine : public SpawnItem {
public:
    float Extent() const override { return Object().WorldScale().y / 2; }
};

class FinishLineFactory : public Factory<FinishLineFactory, FinishLine> {
public:
    FinishLine& CreateFinishLine() { return Create(); }
};

}  // namespace coilrun
