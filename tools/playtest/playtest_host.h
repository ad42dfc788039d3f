#pragma once

#include <optional>

#include "engine/host/headless_host.h"
#include "platform/offscreen.h"

namespace coilrun {

/// A headless host that can really draw, and that keeps only the errors of the log so that it can run for
/// days.
class PlaytestHost : public HeadlessHost {
public:
    /// The frame as it stands. Throws when OpenGL is not available.
    Bitmap TakePicture();

    void WriteLog(LogLevel level, std::string_view line) override;
    /// Logged as well, as the window's host does.
    void ShowMessage(std::string_view message) override;
    void Present(const Picture& picture) override;
    std::optional<Bitmap> RasteriseSvg(std::string_view svg, glm::ivec2 size) override;
    void PlayHaptic(int) override {}

    std::vector<std::string> errors;
    int linesLogged = 0;
    /// Glyphs and pieces of art that have gone into the atlas.
    std::size_t cellsRasterised = 0;
    /// Keeps the errors off the standard error stream, for runs that expect them.
    bool quiet = false;

private:
    std::optional<Offscreen> offscreen;
    Bitmap lastPicture;
};

}  // namespace coilrun
