/*
 * A picture is drawn into a texture on a hidden window's renderer and read back as a bitmap. The
 * constructor sets SDL's hints before it makes the device, because the video driver is chosen when
 * video starts.
 */
#include "platform/offscreen.h"

#include <png.h>

#include "platform/picture_renderer.h"

namespace coilrun {

// The order of members matters: the window needs video and the renderer needs the window, and they
// are destroyed in reverse.
struct Offscreen::Device {
    explicit Device(RendererKind kind) : renderer(*window, kind, false) {}

    SdlVideo video;
    SdlPtr<SDL_Window> window =
        Made(SDL_CreateWindow("", 0, 0, 16, 16, SDL_WINDOW_HIDDEN), "No offscreen window");
    PictureRenderer renderer;
};

Offscreen::Offscreen(RendererKind kind) {
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    device = std::make_unique<Device>(kind);
}

// Defined here because `unique_ptr` needs the complete `Device` to delete it.
Offscreen::~Offscreen() = default;

Bitmap Offscreen::Draw(const Picture& picture) {
    SDL_Renderer* renderer = device->renderer.Sdl();
    const SDL_Rect area{0, 0, picture.size.x, picture.size.y};
    // Held until the pixels are read, as destroying the texture would end its use as the render
    // target.
    const auto target = device->renderer.Target(picture.size);
    device->renderer.Draw(picture, area);

    Bitmap bitmap{picture.size, std::vector<Pixel>(static_cast<std::size_t>(area.w) * area.h)};
    Check(SDL_RenderReadPixels(renderer, &area, SDL_PIXELFORMAT_RGBA32, bitmap.pixels.data(), area.w * 4),
          "The picture could not be read");
    return bitmap;
}

void Offscreen::SavePng(const Bitmap& bitmap, const std::filesystem::path& file) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(bitmap.size.x);
    image.height = static_cast<png_uint_32>(bitmap.size.y);
    image.format = PNG_FORMAT_RGBA;
    // A row stride of 0 tells libpng that the rows are packed without gaps.
    if (png_image_write_to_file(&image, file.c_str(), 0, bitmap.pixels.data(), 0, nullptr) == 0) {
        throw std::runtime_error(file.string() + ": " + image.message);
    }
}

}  // namespace coilrun
