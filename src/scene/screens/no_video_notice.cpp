/*
 * A refused rewarded video switches on a pill that is hidden until then. Being enabled is what
 * starts the tween, and the tween's end switches the pill off again, which leaves it ready for the
 * next refusal.
 */
#include "scene/screens/no_video_notice.h"

#include "engine/tween/transform_tweens.h"
#include "scene/stage.h"
#include "scene/widgets/basics.h"
#include "sdk/ads/ads_manager.h"

namespace coilrun {
namespace {

Tween PopInAndOut(SceneObject& notice) {
    // About two seconds in all: 0.25 to grow, 1.6 at rest and 0.18 to shrink.
    return Tween::Sequence(notice)
        .Append(TweenScale(notice, 1.0f, 0.25f).From(0.0f).SetEase(Ease::OutBack))
        .AppendInterval(1.6f)
        .Append(TweenScale(notice, 0.0f, 0.18f).SetEase(Ease::InBack))
        .OnComplete([&notice] { notice.SetActive(false); });
}

}  // namespace

void BuildNoVideoNotice(const Stage& stage) {
    const Widget notice = Pill(stage.curtain, {820, 140}, theme::text).Named("No video").Hidden();
    Icon(notice, "video", 76, theme::rose).At(anchor::left, {92, 0});
    Text(notice, "No video available right now", {.color = theme::ink, .width = 620})
        .At(anchor::centre, {48, 0});
    WhileEnabled(notice, PopInAndOut);
    // Off first, so that a second press plays it afresh.
    Quorvex::AdsManager::OnRewardedVideoRefusedEvent.Subscribe(
        &notice.Object(), [notice] { notice.Hidden().Object().SetActive(true); });
}

}  // namespace coilrun
