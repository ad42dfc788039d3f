#pragma once

#include <vector>

#include "kits/activation/activator.h"
#include "kits/ui/menu_button.h"

namespace coilrun {

class Star;

/// The rating box, which is group 1 of its activator.
class RatePopUp : public Component {
public:
    Ref<Activator> activator;

    bool IsOpen() const { return open; }
    void Open() { SetOpen(true); }
    void Close() { SetOpen(false); }
    /// Closes the box and reports the end of the opportunity. It does nothing while the box is closed.
    void RateEnd();

private:
    void Wake() override { SetOpen(open); }
    void OnDisable() override { Close(); }
    void SetOpen(bool value);

    bool open = false;
};

/// Opens the box when the manager asks for it.
class OpenRatePopUp : public Component {
public:
    Ref<RatePopUp> popUp;

private:
    void Start() override;
};

/// Closes the box, but not before it has been up for a while.
class CloseRatePopUp : public MenuButton {
public:
    Ref<RatePopUp> popUp;
    float canCloseDelay = 2;

private:
    void OnEnable() override;
    void Update() override;
    void OnClick() override;

    float elapsedTimeSinceEnable = 0;
    bool canClose = false;
};

/// The row of stars. The first one pressed is the rating.
class Stars : public Component {
public:
    Ref<RatePopUp> popUp;
    /// From the first to the last.
    std::vector<Ref<Star>> stars;
    /// Seconds for which the rating is shown before the box closes.
    float rateValidationDelay = 0.5f;

    void Select(const Star& starToSelect);

private:
    void OnEnable() override { selected = false; }
    void RateValidation();

    bool selected = false;
    int selectStarsCount = 0;
};

class SelectStarButton : public ToggleButton {
public:
    Ref<Star> star;

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnValueChange(bool on) override;
};

class Star : public Component {
public:
    Ref<Stars> stars;
    Ref<SelectStarButton> selectStarButton;

    bool Selected() const { return selectStarButton->Button().IsOn(); }
    /// As a press would.
    void SetSelected(bool value) { selectStarButton->Button().SetOn(value); }
};

}  // namespace coilrun
