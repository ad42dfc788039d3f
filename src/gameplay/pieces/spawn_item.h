#pragma once

#include "engine/scene/scene_object.h"
#include "framework/game/game.h"
#include "kits/pool/pool_instance.h"

namespace coilrun {

/// Anything that the generator places. It goes back to its pool when it falls below the view and at the end
/// of every load, and leaves the grid as it does.
class SpawnItem : public PoolInstance, public IGameBehaviour {
public:
    /// Half its height.
    virtual float Extent() const { return 0; }
    Vec2 Position() const { return Object().Position(); }
    float CenterX() const { return Position().x; }
    float Top() const { return Position().y + Extent(); }
    /// Tells one use of this pooled object from the next.
    unsigned TimesReturned() const { return timesReturned; }

    void NotifyLoadGame() override {}
    void NotifyLoadGameEnd() override { DestroyPoolInstance(); }
    void NotifyGameStart() override {}
    void NotifyGameOver() override {}
    void NotifyCancelGameOver() override {}

protected:
    void Wake() override { Game::Instance()->Register(*this); }
    void FixedStep() override;
    void OnDestroy() override;
    void OnDestroy_Pool() override;

private:
    unsigned timesReturned = 0;
};

}  // namespace coilrun
