#pragma once

#include <vector>

#include "engine/animation/key_curve.h"
#include "engine/tween/tween.h"
#include "engine/ui/ui_rect.h"
#include "gameplay/leveling/leaderboard_events.h"

namespace coilrun {

struct StarTweenData {
    /// Of a star's flight, in seconds.
    float Duration = 1;
    /// From a block's points to the size of its star.
    KeyCurve PointCountToStarScale;

    float GetScale(int pointCount) const {
        return PointCountToStarScale.Evaluate(static_cast<float>(pointCount));
    }
};

/// Sends a star up from every block that earns race points. Enable it anew for each run.
class LeaderboardGameplayUI : public Component {
public:
    /// The inactive star that the others are copied from.
    Ref<UIRect> StarObject;
    StarTweenData TweenData;

    /// The star starts at that world `x`, a fixed height above this object, which rides with the camera.
    void SendStars(float x, int amount);

private:
    void OnEnable() override;
    void OnDisable() override { LeaderboardEvents::PointEarnedEvent.Unsubscribe(this); }

    void OnPointsEarned(PointsEarnedData data) { SendStars(data.StartPosition.x, data.PointCount); }
    UIRect& GetStar();
    Tween JumpStar(UIRect& star) const;

    std::vector<Ref<UIRect>> starQueue;
};

}  // namespace coilrun
