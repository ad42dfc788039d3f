#include "platform/speaker.h"

#include <fcntl.h>
#include <unistd.h>

namespace coilrun {
namespace {

/// Sound libraries fill the terminal with complaints when they find no device, which is no fault here.
class HushedErrors {
public:
    HushedErrors() {
        const int nowhere = open("/dev/null", O_WRONLY | O_CLOEXEC);
        dup2(nowhere, STDERR_FILENO);
        close(nowhere);
    }
    HushedErrors(const HushedErrors&) = delete;
    HushedErrors& operator=(const HushedErrors&) = delete;
    ~HushedErrors() {
        dup2(saved, STDERR_FILENO);
        close(saved);
    }

private:
    int saved = dup(STDERR_FILENO);
};

}  // namespace

Speaker::Speaker(Host::AudioFeed audioFeed) : feed(std::move(audioFeed)) {
    SDL_AudioSpec wanted{};
    wanted.freq = Host::sampleRate;
    wanted.format = AUDIO_F32SYS;
    wanted.channels = 1;
    // About 12 ms: a hit must be heard when it is seen.
    wanted.samples = 512;
    wanted.userdata = &feed;
    wanted.callback = [](void* source, Uint8* bytes, int size) {
        (*static_cast<Host::AudioFeed*>(source))({reinterpret_cast<float*>(bytes), size / sizeof(float)});
    };
    const HushedErrors hushed;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) == 0) device = SDL_OpenAudioDevice(nullptr, 0, &wanted, nullptr, 0);
    SetPaused(false);
}

Speaker::~Speaker() {
    if (device != 0) SDL_CloseAudioDevice(device);
}

void Speaker::SetPaused(bool paused) const {
    if (device != 0) SDL_PauseAudioDevice(device, paused ? 1 : 0);
}

}  // namespace coilrun
