#pragma once

#include "engine/core/symbol.h"
#include "kits/pool/factory.h"

namespace coilrun {

class ParticleSystem;
class SkinUserBase;

/// A pooled burst of particles that hands itself back when the last one has died.
class BurstFx : public PoolInstance {
public:
    Ref<ParticleSystem> particleSystemComponent;
    /// The skin item that colours it.
    Symbol skinColorName;

    /// Draws it over the interface, for this use only.
    void SetAsPopUpFx();

protected:
    explicit BurstFx(Symbol colorName) : skinColorName(colorName) {}

    void TakeColor(int value, SkinUserBase* skinOverride);

private:
    void Wake() override;
    void LateUpdate() override;
    void OnDestroy_Pool() override;

    Symbol sortingLayerName_save;
    Symbol layer_save;
};

class BallFx : public BurstFx {
public:
    BallFx() : BurstFx("BallFx") {}

    void InitializeColor(int ballValue, SkinUserBase* skinOverride) { TakeColor(ballValue, skinOverride); }
};

class BlockFx : public BurstFx {
public:
    BlockFx() : BurstFx("BlockFx") {}

    void InitializeColor(int blockValue) { TakeColor(blockValue, nullptr); }
};

class BallFxFactory : public Factory<BallFxFactory, BallFx> {
public:
    BallFx& CreateBallFx() { return Create(); }
};

class BlockFxFactory : public Factory<BlockFxFactory, BlockFx> {
public:
    BlockFx& CreateBlockFx() { return Create(); }
};

}  // namespace coilrun
