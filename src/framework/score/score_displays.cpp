/*
 * Keeps score labels and best-score objects in step with ScoreManager, refreshing them on its
 * events, at start or on enabling.
 */
#include "framework/score/score_displays.h"

#include "framework/score/score_manager.h"

namespace coilrun {

void ScoreCounter::Wake() {
    ScoreManager::onScoreChange.Subscribe(this, [this] {
        if (!updateOnlyOnEnable) Refresh();
    });
}

void ScoreCounter::Refresh() {
    const ScoreManager* scores = ScoreManager::Instance();
    // Enabling can come before the score manager has woken, so there may be nothing to show yet.
    if (!scores) return;
    const bool shown = scores->Score() > 0 || !hideZeroScore;
    textComponent->SetEnabled(shown);
    if (shown) textComponent->SetText(scores->ScoreDisplay());
}

void BestScoreDisplayBase::Start() {
    started = true;
    Refresh();
}

void BestScoreDisplayBase::OnEnable() {
    // The first enabling precedes Start and is skipped, because Refresh uses the manager without a
    // null check.
    if (started) Refresh();
}

void BestScoreCounter::Start() {
    ScoreManager::onBestScoreChange.Subscribe(this, &BestScoreCounter::Refresh);
    BestScoreDisplayBase::Start();
}

void BestScoreCounter::Refresh() {
    textComponent->SetText(ScoreManager::Instance()->BestScoreDisplay());
}

// Not subscribed to score events, so a first best score shows at the next enabling.
void ActivateOnlyWhenHaveABestScore::Refresh() {
    const bool hasBest = ScoreManager::Instance()->BestScore() > 0;
    activationRoot->SetActive(hasBest);
    if (placeholder) placeholder->SetActive(!hasBest);
}

}  // namespace coilrun
