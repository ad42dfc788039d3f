/*
 * Moves a strip of league crowns to a chosen league and scrolls a plain list to the player's row.
 * `SetLeagueIcon` sets the title, the slide and the crown together, and the slide and the scaling
 * take their duration and easing from the same stored settings. Running tweens are kept in members
 * and killed before a new one starts, so that two do not pull at one property.
 */
#include "features/races/league/league_display.h"

#include "engine/tween/transform_tweens.h"
#include "engine/tween/ui_tweens.h"
#include "features/races/league/leaderboard_settings.h"

namespace coilrun {
namespace {

constexpr float crownPitch = 163;

LeagueSettings Settings() {
    // Returned by value, since `Current` hands out a temporary that a reference would outlive.
    return LeaderboardSettings::Current().LeagueSettings;
}

float ChangeSeconds() {
    return static_cast<float>(Settings().LeagueChangeTotalDuration);
}

}  // namespace

void LeagueIcon::SetIcon(bool isActive) {
    icon->sprite = isActive ? Settings().ActiveCrown : Settings().CompletedCrown;
}

void LeagueIcon::SetScale(float scaleFactor) {
    scaleSequence.Kill();
    scaleSequence = ScaleTween(scaleFactor);
}

Tween LeagueIcon::ScaleTween(float scaleFactor) {
    // Measured on the icon, not on this object, whose size the tween changes: there, a second call
    // would multiply a size that had already grown.
    const Vec2 size = icon->Object().Require<UIRect>().Size() * scaleFactor;
    const Ease ease = Settings().AnimationEase;
    return Tween::Sequence(*this)
        .Append(TweenSizeDelta(Object().Require<UIRect>(), size, ChangeSeconds()).SetEase(ease))
        .Join(TweenScale(icon->Object(), scaleFactor, ChangeSeconds()).SetEase(ease));
}

void LeagueManager::SetLeagueIcon(int index, bool isActive, Callback<> onTweenComplete) {
    // Comes before the title and the slide, so an unknown league changes nothing, and its callback
    // is not called.
    if (index < 0 || index >= std::ssize(leagueIcons)) return;
    SetLeagueName(index);
    SetHolderPosition(index, std::move(onTweenComplete));
    LeagueIcon& crown = *leagueIcons[static_cast<std::size_t>(index)];
    crown.SetIcon(isActive);
    // Only the chosen crown is touched; the others keep their sprite and scale.
    crown.SetScale(isActive ? 1.5f : 1);
}

void LeagueManager::SetHolderPosition(int index, Callback<> onTweenComplete) {
    changeLeagueTween.Kill();
    changeLeagueTween =
        ChangeLeagueTween(static_cast<float>(index) * -crownPitch).OnComplete(std::move(onTweenComplete));
}

Tween LeagueManager::ChangeLeagueTween(float holderXPosition) const {
    return TweenAnchoredX(*holder, holderXPosition, ChangeSeconds()).SetEase(Settings().AnimationEase, 0.3f);
}

std::string LeagueManager::GetLeagueName(int leagueType) {
    return fmt::format("{} League", LeagueTypeName(LeagueType{leagueType}));
}

void LeaderboardScrollView::UpdateContentPosition(const UIRect& mainPlayerRect) const {
    // A row at y = -1000 with an offset of 300 wants the content at 700, which the bounds may then
    // limit.
    const float wanted = -mainPlayerRect.AnchoredPosition().y - contentOffset;
    const float target =
        glm::clamp(wanted, static_cast<float>(contentBounds.min), static_cast<float>(contentBounds.max));
    // Differences too small to see are left alone, so the content is not set again at every call.
    if (std::abs(target - Content->AnchoredPosition().y) >= 0.01f) Content->SetAnchoredPosition({0, target});
}

}  // namespace coilrun
