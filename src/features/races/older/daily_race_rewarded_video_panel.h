#pragma once

#include "engine/ui/label.h"
#include "engine/ui/ui_button.h"

namespace coilrun {

class LeaderboardLogicManager_Recyclable_Old;

/// The end of a level for a player in the older race: it shows the level's points, which the board banked as
/// the level was won, offers a video that counts them twice, and then ends the level exactly once. Its own
/// object must stay active.
class DailyRaceRewardedVideoPanel : public Component {
public:
    Ref<UIButton> ShowRewardedAddButton;
    Ref<UIButton> SkipButton;
    /// Fills up until the panel skips by itself.
    Ref<Image> TimerFill;
    Ref<LeaderboardLogicManager_Recyclable_Old> LeaderboardLogicManager;
    Ref<CanvasGroup> cg;
    Ref<Label> TapToContinueButton;
    Ref<SceneObject> CloseImage;
    /// What this level has added to the race score.
    Ref<Label> earnedText;

    void SetPanelVisible(bool visible);
    void SkipNormal();
    void ContinueWithRewardedVideo();
    void OnRewardedVideoShown(bool success);

private:
    enum class Step { Idle, Banking, Choosing, Video, Closing };

    void Wake() override;

    Routine BankAndOffer();
    Routine AutoSkip();
    Routine CloseAfterReward();
    void OfferSkip(bool offered);
    void EndLevel();

    Step step = Step::Idle;
    TaskId autoSkipRoutine;
    int points = 0;
};

}  // namespace coilrun
