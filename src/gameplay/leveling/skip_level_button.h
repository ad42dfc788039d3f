#pragma once

#include "engine/scene/component.h"
#include "kits/remote/records.h"
#include "kits/remote/remote_config.h"

namespace coilrun {

class UIButton;

/// Passes a level for a rewarded video. Its object shows once the remote record allows it, and the button
/// below that only while there is a video.
class SkipLevelButton : public Component {
public:
    Ref<UIButton> button;

private:
    void Start() override;
    void OnRemoteFetched();
    void ShowButton(bool show);
    void Skip();
    void OnVideoEnd(bool rewarded);

    TKRemoteConfig<TKRC_SkipLevelMenuButton> remote{false};
};

}  // namespace coilrun
