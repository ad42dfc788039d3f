/*
 * Picks the opening mode from a remote record and trims the menu to match. A returning player, or
 * a record already fetched, is handled at once in Wake. Otherwise a loading screen goes up, and
 * either the fetch applies the record and takes it down, or the timeout just takes it down.
 */
#include "gameplay/modes/default_game_mode_setter.h"

#include "engine/storage/preferences.h"
#include "engine/ui/graphic.h"
#include "engine/ui/ui_rect.h"
#include "gameplay/modes/mode_radio_buttons.h"

namespace coilrun {
namespace {

// Calls the tab's OnSelect directly, which enables the mode without a click. If no such radio is
// found, the menu is shown and the mode stays as it was.
template <class Radio>
void ShowAndSelect(SceneObject& modeMenu) {
    modeMenu.SetActive(true);
    if (Radio* radio = modeMenu.GetInChildren<Radio>(true)) radio->OnSelect();
}

}  // namespace

bool DefaultGameModeSetter::IsNewUser() {
    return Preferences::GetInt(PLAY_COUNT_SAVE_KEY) == 0;
}

void DefaultGameModeSetter::Wake() {
    // After a scene reload the record is here already, and no fetch will be reported.
    if (!IsNewUser() || remote.HasBeenFetched()) return Apply();
    ShowFakeLoadingScreen(true);
    timeOut =
        CallAfter(Seconds(REMOTE_FETCH_TIMEOUT_DURATION), Bind(&DefaultGameModeSetter::RemoteFetchTimeOut));
    remote.OnFetched.Subscribe(this, &DefaultGameModeSetter::OnRemoteFetched);
}

void DefaultGameModeSetter::OnRemoteFetched() {
    Cancel(timeOut);
    // A hidden screen means that the timeout came first. The late record is then not applied, so
    // the mode does not change under a player already in the menu.
    if (fakeLoadingScreen->ActiveSelf()) Apply();
}

void DefaultGameModeSetter::Apply() {
    const TKRC_DefaultGameMode& record = remote.Value();
    ChangeDefaultGameMode(record.gameMode);
    if (record.disableChallenges) RemoveChallenges();
    if (record.disableGameModes) {
        for (SceneObject* menu : {endlessDefaultUI, levelDefaultUI, versusDefaultUI})
            DeactivateGameModeUI(*menu);
    }
    ShowFakeLoadingScreen(false);
}

void DefaultGameModeSetter::ChangeDefaultGameMode(TKRC_GameModeEnum mode) {
    // All are hidden before one is shown: the references may share an object, and hiding the
    // others afterwards would hide the chosen one too.
    for (SceneObject* menu : {endlessDefaultUI, levelDefaultUI, versusDefaultUI}) menu->SetActive(false);
    switch (mode) {
        case TKRC_GameModeEnum::levels: return ShowAndSelect<LevelingModeRadioButton>(*levelDefaultUI);
        case TKRC_GameModeEnum::endless: return ShowAndSelect<EndlessModeRadioButton>(*endlessDefaultUI);
        case TKRC_GameModeEnum::versus: return ShowAndSelect<VersusModeRadioButton>(*versusDefaultUI);
    }
}

void DefaultGameModeSetter::RemoveChallenges() {
    if (challengeButton) {
        challengeButton->SetActive(false);
        challengeButton->Destroy();
    }
    if (shopButton) {
        auto& rect = shopButton->Require<UIRect>();
        // Only x changes: a button at (140, -30) moves to (0, -30).
        rect.SetAnchoredPosition({0, rect.AnchoredPosition().y});
    }
}

// Makes the menu invisible and deaf to input but leaves its object active, so the mode selected
// through it stands.
void DefaultGameModeSetter::DeactivateGameModeUI(SceneObject& modeMenu) {
    auto& group = modeMenu.Require<CanvasGroup>();
    group.alpha = 0;
    group.interactable = false;
    group.blocksPointer = false;
}

}  // namespace coilrun
