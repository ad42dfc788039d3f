#pragma once

#include <iterator>
#include <utility>
#include <vector>

#include "engine/core/check.h"
#include "engine/core/random.h"

/// Shuffles that leave the run's own random numbers alone.
namespace coilrun::RandomUtility {

template <class T>
void Shuffle(std::vector<T>& list) {
    for (int n = static_cast<int>(list.size()); n > 1; --n)
        std::swap(list[Random::Looks().Range(0, n)], list[n - 1]);
}

template <class T>
void ShuffleAndRepeatIfIndexOutOfRange(std::vector<T>& list, int& index) {
    if (index >= 0 && index < std::ssize(list)) return;
    Shuffle(list);
    index = 0;
}

/// Deals the list like a deck, shuffling it again after its last item. Begin with an index of -1.
template <class T>
T NextShuffled(std::vector<T>& list, int& index) {
    Check(!list.empty(), "there is nothing to deal from an empty list");
    ShuffleAndRepeatIfIndexOutOfRange(list, index);
    T item = list[index++];
    ShuffleAndRepeatIfIndexOutOfRange(list, index);
    return item;
}

}  // namespace coilrun::RandomUtility
