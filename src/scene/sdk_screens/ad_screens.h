#pragma once

#include <optional>

#include "scene/widgets/transitions.h"
#include "sdk/sdk_screens.h"

namespace coilrun {

class Label;

/// A full-screen placeholder ad with a tip about the game. Its one button says what closing it would do.
class AdScreen final : public Component {
public:
    explicit AdScreen(Widget layer);

    void Show(AdCard value);

private:
    void Update() override;
    void ShowProgress();
    void ShowButton(std::string_view text, bool highlighted);
    void Close();

    Ref<Transition> transition;
    Ref<Label> tip;
    Ref<Label> status;
    Ref<SceneObject> progress;
    Ref<SceneObject> button;

    std::optional<AdCard> card;
    float secondsUp = 0;
};

/// The slim strip along the bottom. Its tip changes between games, never during one.
class AdBanner final : public Component {
public:
    explicit AdBanner(Widget layer);

    void SetVisible(bool visible) { transition->SetActive(visible); }

private:
    void ShowTip();

    Ref<Transition> transition;
    Ref<Label> tip;
};

}  // namespace coilrun
