#pragma once

#include <algorithm>
#include <cstdint>
#include <initializer_list>
#include <stdexcept>
#include <utility>
#include <vector>

#include "engine/core/math.h"

namespace coilrun {

struct Pixel {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    std::uint8_t a = 0;
};

/// Rows from the top down.
struct Bitmap {
    glm::ivec2 size{};
    std::vector<Pixel> pixels;
};

/// A list that a whole shape is appended to at once: `Extend` checks the room once and hands out the new
/// elements to be written in place. Its memory is kept from frame to frame.
template <class T>
class GrowingList {
public:
    using value_type = T;
    using iterator = T*;
    using const_iterator = const T*;

    GrowingList() = default;
    GrowingList(std::initializer_list<T> elements)
        : room(elements), capacity(elements.size()), used(elements.size()) {}
    GrowingList(const GrowingList&) = default;
    GrowingList& operator=(const GrowingList&) = default;
    // A list moved from is left empty, as its room went with the move.
    GrowingList(GrowingList&& other) noexcept
        : room(std::move(other.room)),
          capacity(std::exchange(other.capacity, 0)),
          used(std::exchange(other.used, 0)) {}
    GrowingList& operator=(GrowingList&& other) noexcept {
        room = std::move(other.room);
        other.room.clear();
        capacity = std::exchange(other.capacity, 0);
        used = std::exchange(other.used, 0);
        return *this;
    }

    /// The first of `count` new elements at the end, for the caller to write in full.
    T* Extend(std::size_t count) {
        if (capacity - used < count) reserve(std::max(2 * capacity, used + count));
        return room.data() + std::exchange(used, used + count);
    }
    void push_back(const T& element) { *Extend(1) = element; }
    void resize(std::size_t size) {
        if (size > used) std::fill_n(Extend(size - used), size - used, T{});
        used = size;
    }
    void reserve(std::size_t size) {
        room.resize(std::max(capacity, size));
        capacity = room.size();
    }
    void clear() { used = 0; }

    std::size_t size() const { return used; }
    bool empty() const { return used == 0; }
    T* data() { return room.data(); }
    const T* data() const { return room.data(); }
    T* begin() { return data(); }
    T* end() { return data() + used; }
    const T* begin() const { return data(); }
    const T* end() const { return data() + used; }
    T& operator[](std::size_t i) { return room[i]; }
    const T& operator[](std::size_t i) const { return room[i]; }
    const T& at(std::size_t i) const {
        if (i >= used) throw std::out_of_range("GrowingList::at");
        return room[i];
    }
    T& front() { return room.front(); }
    const T& front() const { return room.front(); }
    T& back() { return room[used - 1]; }
    const T& back() const { return room[used - 1]; }

private:
    /// All of it is constructed; the first `used` elements are the list.
    std::vector<T> room;
    /// The size of `room`, kept apart for a check without a division.
    std::size_t capacity = 0;
    std::size_t used = 0;
};

/// One frame, ready for the GPU: triangles over a single atlas. Positions are in pixels from the top left and
/// every colour is premultiplied.
struct Picture {
    struct Vertex {
        Vec2 position;
        Pixel color;
        Vec2 uv;
    };

    /// One draw call: the next `indexCount` indices, cut to `clip`.
    struct Batch {
        Rect clip;
        int indexCount = 0;
    };

    /// A piece of the atlas to write before anything is drawn.
    struct AtlasPatch {
        glm::ivec2 corner{};
        Bitmap bitmap;
    };

    glm::ivec2 size{};
    Pixel background;
    /// The atlas's size in pixels. When it changes, the patches bring all that the new one holds.
    glm::ivec2 atlasSize{};
    std::vector<AtlasPatch> patches;
    GrowingList<Vertex> vertices;
    GrowingList<int> indices;
    GrowingList<Batch> batches;
};

}  // namespace coilrun
