#pragma once

#include "engine/tween/tween.h"
#include "engine/ui/label.h"

namespace coilrun {

/// A count and a fill that follow the streak's announcements while they are enabled.
class WinStreakView : public Component {
public:
    Ref<Image> FillImage;
    Ref<Label> StreakText;

protected:
    void OnEnable() override;
    void OnDisable() override;
    virtual void OnPercentChanged(float percent) { FillImage->fillAmount = percent; }
};

/// The gauge on the menu. The fuller it is, the more it sparkles and the higher it bounces.
class WinStreakDisplay : public WinStreakView {
public:
    Ref<CanvasGroup> SparkleCanvas;

private:
    void OnPercentChanged(float percent) override;

    Tween sequence;
};

/// Mirrors the gauge, unseen until `OnShowWinStreakPopup` asks for it.
class WinStreakPopup : public WinStreakView {
public:
    Ref<coilrun::CanvasGroup> CanvasGroup;

private:
    void Wake() override { CanvasGroup->alpha = 0; }
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace coilrun
