#pragma once

#include "kits/skin/skin_item_applicator.h"

namespace coilrun {

class ChallengeManager;
class Label;
class SkinItem_ChallengeGoalBase;

/// Drives the goal of the skins being worn, and tells the manager when it is completed.
class SkinItemApplicator_ChallengeCompletionChecker : public SkinItemApplicatorBase {
public:
    Ref<ChallengeManager> challengeManager;

private:
    void OnAwake() override;
    void OnSkinChange() override;
    void LateUpdate() override;

    Ref<SkinItem_ChallengeGoalBase> goal;
};

class SkinItemApplicator_ChallengeMissionText : public SkinItemApplicatorBase {
public:
    bool includeModifiers = true;
    Ref<Label> textComponent;

private:
    void OnSkinChange() override;
};

/// Shows the goal's progression text, and nothing while there is none.
class SkinItemApplicator_ChallengeProgressionCounter : public SkinItemApplicatorBase {
public:
    Ref<Label> textComponent;

private:
    void OnAwake() override;
    void OnSkinChange() override;
    void Refresh();

    Ref<SkinItem_ChallengeGoalBase> goal;
};

}  // namespace coilrun
