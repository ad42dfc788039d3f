/*
 * Rasterises batches of documents on background threads and hands the bitmaps over by key. Start
 * opens a batch with its own thread, stop source and future; Take first moves finished batches
 * into the ready map, then removes the entry it returns. The host is held by reference, so it must
 * outlive the drawing.
 */
#include "engine/render/prepared_art.h"

#include <algorithm>
#include <chrono>

#include "engine/host/host.h"

namespace coilrun {
namespace {

std::vector<std::optional<Bitmap>> Draw(Host& host, const std::vector<PreparedArt::Wanted>& wanted,
                                        const std::stop_token& stop) {
    std::vector<std::optional<Bitmap>> drawn;
    for (const PreparedArt::Wanted& art : wanted) {
        if (stop.stop_requested()) break;
        drawn.push_back(host.RasteriseSvg(art.svg, art.size));
    }
    return drawn;
}

}  // namespace

PreparedArt::~PreparedArt() {
    // Every batch is told to stop before any future is destroyed, since destroying a future from
    // std::async waits for its thread.
    for (Batch& batch : batches) batch.stop.request_stop();
}

void PreparedArt::Start(Host& host, std::vector<Wanted> wanted) {
    if (wanted.empty()) return;
    Batch& batch = batches.emplace_back();
    // The keys are copied out before the list moves into the thread; answers are matched to them
    // by position.
    for (const Wanted& art : wanted) batch.keys.push_back(art.key);
    batch.drawn =
        std::async(std::launch::async, [&host, wanted = std::move(wanted), stop = batch.stop.get_token()] {
            return Draw(host, wanted, stop);
        });
}

bool PreparedArt::Promised(std::uint64_t key) const {
    return ready.contains(key) || std::ranges::any_of(batches, [key](const Batch& batch) {
               return std::ranges::find(batch.keys, key) != batch.keys.end();
           });
}

std::optional<Bitmap> PreparedArt::Take(std::uint64_t key) {
    Collect();
    const auto found = ready.find(key);
    if (found == ready.end()) return std::nullopt;
    std::optional<Bitmap> bitmap = std::move(found->second);
    ready.erase(found);
    return bitmap;
}

void PreparedArt::Collect() {
    std::erase_if(batches, [this](Batch& batch) {
        // A wait of zero only polls, so an unfinished batch never holds up the caller.
        if (batch.drawn.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return false;
        std::vector<std::optional<Bitmap>> drawn = batch.drawn.get();
        for (std::size_t i = 0; i < drawn.size(); ++i) ready.emplace(batch.keys[i], std::move(drawn[i]));
        return true;
    });
}

}  // namespace coilrun
