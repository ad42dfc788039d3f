#pragma once

#include <string_view>

#include "engine/scene/scene_object.h"
#include "kits/remote/records.h"
#include "kits/remote/remote_config.h"

namespace coilrun {

/// Opens the game in the mode that the remote record names. A returning player gets the last launch's record
/// at once; a new one waits a little for it behind a loading screen.
class DefaultGameModeSetter : public Component {
public:
    static constexpr std::string_view PLAY_COUNT_SAVE_KEY = "Achievement_PlayCount";
    static constexpr float REMOTE_FETCH_TIMEOUT_DURATION = 5;

    /// Each has a `CanvasGroup`, and its mode's radio button below it. They may be one object.
    Ref<SceneObject> endlessDefaultUI;
    Ref<SceneObject> levelDefaultUI;
    Ref<SceneObject> versusDefaultUI;
    Ref<SceneObject> fakeLoadingScreen;
    Ref<SceneObject> challengeButton;
    Ref<SceneObject> shopButton;

    static bool IsNewUser();
    void ShowFakeLoadingScreen(bool show) { fakeLoadingScreen->SetActive(show); }
    void Apply();
    void ChangeDefaultGameMode(TKRC_GameModeEnum mode);
    static void DeactivateGameModeUI(SceneObject& modeMenu);

private:
    void Wake() override;
    void OnRemoteFetched();
    void RemoteFetchTimeOut() { ShowFakeLoadingScreen(false); }
    void RemoveChallenges();

    TKRemoteConfig<TKRC_DefaultGameMode> remote{true};
    TaskId timeOut;
};

}  // namespace coilrun
