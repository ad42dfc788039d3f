/*
 * Sends a star up from a block when it earns race points, sized by their number. Stars are reused:
 * `GetStar` takes one from `starQueue` or clones a new one, and the end of the flight puts it
 * back.
 */
#include "features/races/older/leaderboard_gameplay_ui.h"

#include "engine/host/screen.h"
#include "engine/tween/transform_tweens.h"
#include "engine/tween/ui_tweens.h"
#include "gameplay/leveling/level_manager.h"
#include "kits/remote/cohorts.h"

namespace coilrun {
namespace {

/// In world units.
constexpr float startHeight = 2.2f;
/// In canvas units.
constexpr float rise = 90;

Tween ScaleStar(UIRect& star, float scale, float duration) {
    // Growing overshoots a little at its end; shrinking swells first and then vanishes.
    return TweenScale(star.Object(), scale, duration).SetEase(scale > 0 ? Ease::OutBack : Ease::InBack, 0.4f);
}

}  // namespace

void LeaderboardGameplayUI::SendStars(float x, int amount) {
    UIRect& star = GetStar();
    Log::Info("Spawned Star Name : {}", star.Object().Name());
    star.SetSizeDelta(Vec2(TweenData.GetScale(amount)));
    // Has to precede `JumpStar`, which reads the star's anchored position as the start of its
    // flight.
    star.Object().SetPosition({x, Object().Position().y + startHeight, 0});
    star.Object().SetLocalScale(0.25f);
    star.Object().SetActive(true);
    Tween::Sequence(star)
        .Append(JumpStar(star))
        .Join(ScaleStar(star, 1, 0.2f))
        .Append(ScaleStar(star, 0, 0.25f))
        .OnComplete({this, [this, &star] {
                         // Back in the queue only after shrinking, so with a flight of 1 second a
                         // star is taken for 1.25.
                         star.Object().SetActive(false);
                         starQueue.emplace_back(star);
                     }});
}

void LeaderboardGameplayUI::OnEnable() {
    // Checked only on enabling, so a later change of either condition takes effect at the next
    // one.
    if (!QXDailyRaceCohort::GetConfig().IsActive || !LevelManager::LevelingActive()) return;
    LeaderboardEvents::PointEarnedEvent.Subscribe(this, &LeaderboardGameplayUI::OnPointsEarned);
}

UIRect& LeaderboardGameplayUI::GetStar() {
    if (starQueue.empty()) return StarObject->Object().Clone(&Object()).Require<UIRect>();
    UIRect& star = *starQueue.back();
    starQueue.pop_back();
    return star;
}

Tween LeaderboardGameplayUI::JumpStar(UIRect& star) const {
    // The jump grows with the screen: a height of 2000 gives 60.
    return TweenAnchoredPosition(star, star.AnchoredPosition() + Vec2(0, rise), TweenData.Duration)
        .Jump(Vec2(0, 0.03f * Screen::Size().y));
}

}  // namespace coilrun
