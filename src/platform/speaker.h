#pragma once

#include <SDL.h>

#include "engine/host/host.h"

namespace coilrun {

/// Plays a feed on the default audio device for as long as it lives. With no device it is silent.
class Speaker {
public:
    explicit Speaker(Host::AudioFeed feed);
    Speaker(const Speaker&) = delete;
    Speaker& operator=(const Speaker&) = delete;
    ~Speaker();

    void SetPaused(bool paused) const;

private:
    Host::AudioFeed feed;
    SDL_AudioDeviceID device = 0;
};

}  // namespace coilrun
