#pragma once

#include "gameplay/pieces/spawn_item.h"
#include "kits/pool/factory.h"

namespace coilrun {

/// Completes the level when the player's head reaches it.
class FinishLine : public SpawnItem {
public:
    float Extent() const override { return Object().WorldScale().y / 2; }

private:
    void FixedStep() override;
    bool Reached() const;
};

class FinishLineFactory : public Factory<FinishLineFactory, FinishLine> {
public:
    FinishLine& CreateFinishLine() { return Create(); }
};

}  // namespace coilrun
