/*
 * Moves both clocks only when told to, and hands queued input over in one go at the next poll.
 */
#include "engine/host/headless_host.h"

#include "engine/host/wall_clock.h"

namespace coilrun {

HeadlessHost::HeadlessHost() {
    using namespace std::chrono;
    // Noon by the local clock, so the starting date and hour read the same in any time zone.
    wallClock = WallClock::ToUniversal(local_days(2027y / March / 1) + 12h);
}

void HeadlessHost::Advance(double seconds) {
    steadySeconds += seconds;
    wallClock =
        wallClock.load() + std::chrono::round<WallTime::duration>(std::chrono::duration<double>(seconds));
}

void HeadlessHost::PollInput(std::vector<InputEvent>& events) {
    events.insert(events.end(), pendingInput.begin(), pendingInput.end());
    pendingInput.clear();
}

std::optional<Bitmap> HeadlessHost::RasteriseSvg(std::string_view, glm::ivec2 size) {
    ++svgsRasterised;
    // The pixels are value-initialised, so the blank is fully transparent.
    return Bitmap{size, std::vector<Pixel>(static_cast<std::size_t>(size.x) * size.y)};
}

}  // namespace coilrun
