#pragma once

#include <string>
#include <vector>

#include "engine/tween/tween.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_rect.h"
#include "features/races/league/league_data.h"

namespace coilrun {

/// One league's crown in a strip of them.
class LeagueIcon : public Component {
public:
    Ref<Image> icon;

    void SetIcon(bool isActive);
    void SetScale(float scaleFactor);
    /// Scales the crown, and grows this object's rectangle with it so that its neighbours make room.
    Tween ScaleTween(float scaleFactor);

private:
    Tween scaleSequence;
};

/// A strip of crowns that slides to a league and names it.
class LeagueManager {
public:
    /// One for each `LeagueType`.
    std::vector<Ref<LeagueIcon>> leagueIcons;
    Ref<Label> leagueTitle;
    /// Holds the crowns side by side.
    Ref<UIRect> holder;

    /// Does nothing for a league without a crown.
    void SetLeagueIcon(int index, bool isActive, Callback<> onTweenComplete = {});
    void SetLeagueName(int index) const { leagueTitle->SetText(GetLeagueName(index)); }
    void SetHolderPosition(int index, Callback<> onTweenComplete = {});
    Tween ChangeLeagueTween(float holderXPosition) const;
    static std::string GetLeagueName(int leagueType);

private:
    Tween changeLeagueTween;
};

/// A plain list of rows that keeps the player's in view.
struct LeaderboardScrollView {
    Ref<SceneObject> LeaderboardElementTemplate;
    Ref<UIRect> Content;
    /// The lowest and the highest position of the content.
    IntRange contentBounds;
    float contentOffset = 300;

    void UpdateContentPosition(const UIRect& mainPlayerRect) const;
    SceneObject& GetRowCopy() const { return LeaderboardElementTemplate->Clone(&Content->Object()); }
};

}  // namespace coilrun
