#include "platform/speaker.h"

namespace coilrun {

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
