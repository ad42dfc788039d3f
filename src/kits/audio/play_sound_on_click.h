#pragma once

#include "engine/scene/component.h"
#include "kits/audio/sound.h"

namespace coilrun {

/// Plays a sound when its object's UI button or logical button is clicked.
class PlaySoundOnClick : public Component {
public:
    SoundProperty sound;

private:
    void Wake() override;
    void OnClick() const;
};

}  // namespace coilrun
