#pragma once

#include <algorithm>
#include <vector>

namespace coilrun {

/// Hands out the item of the smallest priority, the earliest of equals. It scans, which suits short queues.
template <class T>
class PriorityQueue {
public:
    int Count() const { return static_cast<int>(elements.size()); }
    void Enqueue(T item, float priority) { elements.push_back({std::move(item), priority}); }
    /// The queue must not be empty.
    T Dequeue() {
        const auto best = std::ranges::min_element(elements, {}, &Element::priority);
        T item = std::move(best->item);
        elements.erase(best);
        return item;
    }
    void Clear() { elements.clear(); }

private:
    struct Element {
        T item;
        float priority = 0;
    };

    std::vector<Element> elements;
};

}  // namespace coilrun
