/*
 * Starts drawing frames only at the first TakePicture, so that runs without pictures do not pay
 * for it, and counts every log line while keeping just the errors.
 */
#include "playtest/playtest_host.h"

#include "engine/render/graphics.h"
#include "platform/svg.h"

namespace coilrun {

Bitmap PlaytestHost::TakePicture() {
    if (!offscreen) offscreen.emplace();
    // Comes back through this host's Present, which fills `lastPicture` only when `offscreen` is
    // already set.
    Graphics::Present();
    return std::move(lastPicture);
}

void PlaytestHost::WriteLog(LogLevel level, std::string_view line) {
    ++linesLogged;
    if (level != LogLevel::Error) return;
    errors.emplace_back(line);
    if (!quiet) fmt::print(stderr, "{}\n", line);
}

void PlaytestHost::ShowMessage(std::string_view message) {
    HeadlessHost::ShowMessage(message);
    WriteLog(LogLevel::Error, message);
}

void PlaytestHost::Present(const Picture& picture) {
    cellsRasterised += picture.patches.size();
    if (offscreen) lastPicture = offscreen->Draw(picture);
}

std::optional<Bitmap> PlaytestHost::RasteriseSvg(std::string_view svg, glm::ivec2 size) {
    return DrawSvg(svg, size);
}

}  // namespace coilrun
