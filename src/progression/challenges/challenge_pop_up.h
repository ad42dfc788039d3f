#pragma once

#include "engine/scene/singleton.h"
#include "kits/ui/menu_button.h"
#include "progression/shops/skin_details_pop_up.h"

namespace coilrun {

class Label;

/// The title, preview and mission of one challenge.
class ChallengePopUp : public SkinDetailsPopUp {
public:
    Ref<Label> popUpTitle;

    SkinSelector* CurrentChallengeSkinSelector() const { return Entry(); }

private:
    void OnOpen() override;
};

/// Lets the pop-up be reached while its screen is inactive.
class ChallengePopUpManager : public Component, public Singleton<ChallengePopUpManager> {
public:
    Ref<ChallengePopUp> popUp;

private:
    void Wake() override { ClaimInstance(); }
};

class CloseChallengePopUpButton : public UniUI::MenuButton {
public:
    Ref<ChallengePopUp> popUp;

private:
    void OnClick() override { popUp->Close(); }
};

class StartChallengePopUpButton : public UniUI::MenuButton {
public:
    Ref<ChallengePopUp> popUp;

private:
    void OnClick() override;
};

class LeaveChallengesButton : public UniUI::MenuButton {
    void OnClick() override;
};

}  // namespace coilrun
