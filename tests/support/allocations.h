#pragma once

#include <cstddef>

namespace coilrun {

/// How often this thread has called `operator new`. Using it replaces the program's global allocator.
std::size_t AllocationsSoFar();

template <class Work>
std::size_t AllocationsDuring(Work work) {
    const std::size_t before = AllocationsSoFar();
    work();
    return AllocationsSoFar() - before;
}

}  // namespace coilrun
