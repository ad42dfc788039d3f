#pragma once

#include <memory>

#include "engine/scene/component.h"
#include "kits/audio/sound.h"

namespace coilrun {

class Animator;

/// Plays a sound when an animation raises `playSound` or calls one of the entry points.
class AnimationEvent_PlaySound : public Component {
public:
    enum class PlayFilter { None, DontPlayInReverse, PlayOnlyInReverse };

    bool playSound = false;
    SoundProperty sound;
    PlayFilter playFilter = PlayFilter::None;
    /// Its object's own when not set.
    Ref<Animator> animator;

    void PlaySound() const { PlayIfAllowed(sound); }
    void PlaySoundByName(Symbol name) const { PlayIfAllowed(SoundProperty::Named(name)); }
    void PlaySoundByAsset(const std::shared_ptr<SoundAsset>& asset) const;

private:
    void Wake() override;
    void OnEnable() override { playSound = soundPlayed = false; }
    void Update() override;

    bool PlayIfAllowed(const SoundProperty& played) const;

    bool soundPlayed = false;
};

}  // namespace coilrun
