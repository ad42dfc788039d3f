#pragma once

#include <cstdint>
#include <future>
#include <optional>
#include <stop_token>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/host/picture.h"

namespace coilrun {

class Host;

/// Art rasterised ahead of its first use, on a thread of its own, so that the frame that first shows it does
/// not wait for it. Each bitmap is handed over once.
class PreparedArt {
public:
    /// A document to draw at a size, under the key that it is taken by.
    struct Wanted {
        std::uint64_t key;
        std::string svg;
        glm::ivec2 size;
    };

    PreparedArt() = default;
    PreparedArt(const PreparedArt&) = delete;
    PreparedArt& operator=(const PreparedArt&) = delete;
    /// What is still being drawn is given up after the document at hand.
    ~PreparedArt();

    /// Has them drawn through the host, one after another, on a thread of their own.
    void Start(Host& host, std::vector<Wanted> wanted);
    /// Whether that key is being drawn or waits to be taken.
    bool Promised(std::uint64_t key) const;
    /// The bitmap drawn under that key, when it is ready and was not broken.
    std::optional<Bitmap> Take(std::uint64_t key);

private:
    /// What one `Start` asked for, in the order of its answers.
    struct Batch {
        std::vector<std::uint64_t> keys;
        std::stop_source stop;
        std::future<std::vector<std::optional<Bitmap>>> drawn;
    };

    /// Moves the answers of every batch that is done into `ready`.
    void Collect();

    std::vector<Batch> batches;
    std::unordered_map<std::uint64_t, std::optional<Bitmap>> ready;
};

}  // namespace coilrun
