#include "scene/screens/notices.h"

#include "engine/host/notices.h"
#include "engine/tween/transform_tweens.h"
#include "engine/ui/label.h"
#include "scene/stage.h"
#include "scene/widgets/basics.h"

namespace coilrun {
namespace {

constexpr float secondsShown = 7;

// On real time, so that a paused game shows it too.
Tween DropInAndOut(SceneObject& notice) {
    return Tween::Sequence(notice)
        .Append(TweenScale(notice, 1.0f, 0.25f).From(0.0f).SetEase(Ease::OutBack))
        .AppendInterval(secondsShown)
        .Append(TweenScale(notice, 0.0f, 0.18f).SetEase(Ease::InBack))
        .OnComplete([&notice] { notice.SetActive(false); })
        .SetUnscaledTime();
}

}  // namespace

void BuildNotices(const Stage& stage) {
    const Widget notice =
        Box(stage.curtain, {980, 300}, theme::raised, 40).Named("Notice").At(anchor::top, {0, -440}).Hidden();
    const Widget text = Text(notice, "", {.size = 40, .width = 900, .lines = 5}).Stretched({40, 40, 24, 24});
    WhileEnabled(notice, DropInAndOut);
    // Below the score. Off first, so that a second notice plays it afresh.
    Notices::onNotice.Subscribe(&notice.Object(), [notice, text](std::string_view message) {
        text.Get<Label>().SetText(message);
        notice.Hidden().Object().SetActive(true);
    });
}

}  // namespace coilrun
