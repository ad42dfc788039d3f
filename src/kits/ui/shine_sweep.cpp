/*
 * Enabling builds one endless sequence; with the default times a loop lasts 0.6 + 0.5 + 0.6 + 2 =
 * 3.7 seconds.
 */
#include "kits/ui/shine_sweep.h"

#include "engine/tween/ui_tweens.h"
#include "engine/ui/ui_rect.h"

namespace coilrun {

void ShineSweep::OnEnable() {
    // Each call makes a new tween, and both start at `fromX`.
    const auto sweep = [this] {
        return TweenAnchoredX(Object().Require<UIRect>(), toX, sweepSeconds)
            .From(fromX)
            .SetEase(Ease::OutSine);
    };
    shineSequence = Tween::Sequence(*this)
                        .Append(sweep())
                        .AppendInterval(pauseSeconds)
                        .Append(sweep())
                        .AppendInterval(restSeconds)
                        .SetLoops(Tween::forever);
}

}  // namespace coilrun
