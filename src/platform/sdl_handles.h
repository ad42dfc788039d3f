#pragma once

#include <memory>
#include <stdexcept>
#include <string>

#include <SDL.h>

namespace coilrun {

struct SdlDeleter {
    void operator()(SDL_Window* window) const { SDL_DestroyWindow(window); }
    void operator()(SDL_Renderer* renderer) const { SDL_DestroyRenderer(renderer); }
    void operator()(SDL_Texture* texture) const { SDL_DestroyTexture(texture); }
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
    void operator()(void* memory) const { SDL_free(memory); }
};

template <class T>
using SdlPtr = std::unique_ptr<T, SdlDeleter>;

/// Some of SDL's failures give no reason.
[[noreturn]] inline void ThrowSdlError(const std::string& what) {
    const std::string reason = SDL_GetError();
    throw std::runtime_error(reason.empty() ? what : what + ": " + reason);
}

/// For SDL's calls that answer 0 when they succeed.
inline void Check(int result, const char* failure) {
    if (result != 0) ThrowSdlError(failure);
}

/// Takes over what SDL made, or throws SDL's reason for not making it.
template <class T>
SdlPtr<T> Made(T* made, const char* failure) {
    if (!made) ThrowSdlError(failure);
    return SdlPtr<T>(made);
}

/// Keeps SDL's video running.
class SdlVideo {
public:
    SdlVideo() {
        if (SDL_Init(SDL_INIT_VIDEO) != 0) ThrowSdlError("No display could be opened");
    }
    SdlVideo(const SdlVideo&) = delete;
    SdlVideo& operator=(const SdlVideo&) = delete;
    ~SdlVideo() { SDL_Quit(); }
};

}  // namespace coilrun
