/*
 * Fills a row of the race list and, on the player's own row, takes edits of the name. The board's
 * list binds rows to new places as it scrolls, so one row may show the player now and an opponent
 * later; each binding therefore sets both states in full.
 */
#include "features/races/older/leaderboard_element.h"

#include "engine/tween/transform_tweens.h"
#include "features/races/league/leaderboard_settings.h"
#include "gameplay/leveling/leaderboard_access.h"
#include "gameplay/names/username_manager.h"

namespace coilrun {

void LeaderboardElement::SetDataAndIndex(const LeaderboardDataPlayer& player, int rowIndex) {
    SetData(player);
    SetIndexInt(rowIndex);
}

void LeaderboardElement::SetData(const LeaderboardDataPlayer& player) {
    isPlayer = player.IsMainPlayer;
    // First, so that a row which scrolls away ends its edit with the name that was typed.
    PlayerNameInput->Object().SetActive(isPlayer);
    playerName->Object().SetActive(!isPlayer);
    playerName->SetText(player.Name);
    // A sort during an edit binds the row again, and must not overwrite what is being typed.
    if (isPlayer && !PlayerNameInput->Editing())
        PlayerNameInput->SetText(LeaderboardAccess::PlayerLeaderboardName());
    PointsText->Format("{}", player.Points);
    SetColor(isPlayer);
}

void LeaderboardElement::SetColor(bool forPlayer) {
    playerName->color = PlayerNameInput->label->color = forPlayer ? PlayerColor : BaseColor;
    BaseImage->SetEnabled(forPlayer);
}

void LeaderboardElement::SetIndexInt(int value) {
    index = value;
    // Places count from zero and ranks from one: index 0 reads #1.
    rankIndex->Format("#{}", index + 1);
    rankIcon->sprite = LeaderboardSettings::Current().LeaderboardRanks.GetRankSprite(index);
    // A place without a medal sprite switches the image off, which also clears the medal of the
    // row's former place.
    rankIcon->SetEnabled(static_cast<bool>(rankIcon->sprite));
}

void LeaderboardElement::PlayAnimationByPoint() {
    // Rows all hear the event, but only the player's visible one answers.
    if (!isPlayer || !IsActiveAndEnabled()) return;
    // Finishing the running tween first lets the next one start from the resting size; its two
    // loops go up to 1.2 and back.
    seq.Complete();
    seq = TweenScale(PlayerNameInput->Object(), 1.2f, 0.25f)
              .SetEase(Ease::InOutSine)
              .SetLoops(2, LoopKind::Yoyo);
}

void LeaderboardElement::Wake() {
    LeaderboardActions::PlayPlayerSelectedAnimation.Subscribe(this,
                                                              &LeaderboardElement::PlayAnimationByPoint);
    PlayerNameInput->onEndEdit.Subscribe(this, &LeaderboardElement::StoreName);
}

void LeaderboardElement::StoreName(const std::string& name) {
    if (name != LeaderboardAccess::PlayerLeaderboardName()) UsernameManager::SetPlayerUsername(name);
    // Shows the name as stored, whatever was typed.
    PlayerNameInput->SetText(LeaderboardAccess::PlayerLeaderboardName());
}

}  // namespace coilrun
