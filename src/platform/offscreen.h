#pragma once

#include <filesystem>
#include <memory>

#include "engine/host/picture.h"
#include "platform/renderer_kind.h"

namespace coilrun {

/// Draws pictures without a display, pixel for pixel as the window would. Failures throw.
class Offscreen {
public:
    explicit Offscreen(RendererKind kind = RendererKind::OpenGl);
    ~Offscreen();

    /// It must be given every picture of a launch that brings atlas patches.
    Bitmap Draw(const Picture& picture);
    static void SavePng(const Bitmap& bitmap, const std::filesystem::path& file);

private:
    struct Device;
    std::unique_ptr<Device> device;
};

}  // namespace coilrun
