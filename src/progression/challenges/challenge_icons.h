#pragma once

#include "engine/scene/component.h"

// The entries of the challenge list. Each entry's object has the challenge's `SkinSelector` and a
// `ChallengeIconCompletion`.

namespace coilrun {

class Animator;
class CanvasGroup;
class Image;
class Label;
class ScrollView;
class SkinSelector;
class SkinSelectorsSpawner;

/// Opens the pop-up of its challenge. The animator on its object has the states "Pressed" and "Hit".
class ChallengeButton : public Component {
public:
    Ref<SkinSelector> challengeSelector;

private:
    void Wake() override;
    void OnPointerDown();
    void OnPointerClick();

    Ref<Animator> animator;
};

/// Shows an entry's place in the list as a block of that value.
class ChallengeBlock : public Component {
public:
    Ref<Label> valueTextComponent;
    Ref<Image> colorImage;
    Ref<SkinSelector> skinSelector;

    int Value() const { return value; }
    void SetValue(int newValue);

private:
    void OnEnable() override { Redraw(); }
    void Start() override;
    void Redraw();

    int value = 0;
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
