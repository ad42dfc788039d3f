#pragma once

#include "progression/shops/entry_block.h"

// The entries of the challenge list. Each entry's object has the challenge's `SkinSelector` and a
// `ChallengeIconCompletion`.

namespace coilrun {

class CanvasGroup;
class ScrollView;
class SkinSelectorsSpawner;

/// Opens the pop-up of its challenge.
class ChallengeButton : public EntryBlockButton {
public:
    Ref<SkinSelector> challengeSelector;

private:
    bool OnHit(const PointerEvent&) override;
};

/// Shows an entry's place in the list as a block of that value.
class ChallengeBlock : public EntryBlock {
    void Start() override;
};

/// Fades an entry by whether its challenge has been won.
class ChallengeIconCompletion : public Component {
public:
    Ref<SkinSelector> challengeSelector;
    Ref<CanvasGroup> canvasGroup;
    float completedAlpha = 1;
    float notCompletedAlpha = 0.5f;

    static bool IsCompleted(const SkinSelector* entry);
    static int CountCompleted(const SkinSelectorsSpawner& list);

    bool ChallengeCompleted() const;
    void UpdateCompletionState();

private:
    void OnEnable() override { UpdateCompletionState(); }
};

/// Once the list has been laid out, scrolls to the first challenge that is still open, or else to the last.
class InitializeScrollViewToSeeFirstUncompletedChallengeIcon : public Component {
public:
    Ref<ScrollView> scrollRect;
    Ref<SkinSelectorsSpawner> skinSelectorsSpanwer;
    /// Off, it scrolls each time it is enabled.
    bool onlyFirstTime = true;

private:
    void OnEnable() override { firstUpdate = true; }
    void LateUpdate() override;

    bool firstUpdate = true;
    bool alreadyInitialized = false;
};

}  // namespace coilrun
