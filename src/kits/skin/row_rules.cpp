/*
 * Turns a position in a row into entries of a list. The gradient gives two neighbours and a share
 * between them; the sequence gives a single entry from head, middle or tail. Both rely on their
 * callers to turn away empty lists first.
 */
#include "kits/skin/row_rules.h"

#include <algorithm>
#include <cstdlib>

namespace coilrun {
namespace {

/// Which of the middle's entries, 0 to `last`, the position `step` into the middle takes.
int LoopOffset(ESequenceMode mode, int step, int last) {
    // A middle of one entry or none has nothing to step through, and would make the remainders
    // below divide by zero.
    if (last <= 0) return 0;
    switch (mode) {
        case ESequenceMode::Clamp: return std::min(step, last);
        case ESequenceMode::Repeat: return step % (last + 1);
        // Runs up and back without repeating the ends: with `last` 2, steps 0 to 4 give 0, 1, 2,
        // 1, 0.
        case ESequenceMode::PingPong: return last - std::abs(step % (2 * last) - last);
    }
    return step;
}

}  // namespace

GradientRule::Place GradientRule::Locate(std::size_t size, int index, int count) const {
    const int end = gradientType == EGradientType::FixedMax ? maxIndex : std::max(count, 1) - 1;
    // A row of one has `end` 0 and takes the first entry, which avoids dividing by zero. With 3
    // entries, index 1 of 5 gives 0.25 along and position 0.5: halfway between entries 0 and 1.
    const float along = end > 0 ? Clamp01(static_cast<float>(index) / static_cast<float>(end)) : 0;
    const float position = along * static_cast<float>(size - 1);
    const auto entry = static_cast<std::size_t>(position);
    return {entry, std::min(entry + 1, size - 1), position - static_cast<float>(entry)};
}

int SequenceRule::Locate(int size, int index, int count) const {
    if (count <= 0) return 0;
    const int head = std::clamp(startLoopIndex, 0, size);
    const int tail = std::clamp(endSize, 0, size);
    const int position = std::clamp(index, 0, count - 1);
    // With 5 entries, a head and a tail of 1 and a count of 10, the middle covers positions 1 to 8
    // and entries 1 to 3; position 9 takes entry 4.
    const int lastLoopPosition = std::max(count - tail - 1, head);
    const int lastLoopEntry = size - tail - 1;

    int entry = position;
    if (position > lastLoopPosition) {
        entry = lastLoopEntry + (position - lastLoopPosition);
    } else if (position >= head) {
        entry = head + LoopOffset(sequenceMode, position - head, lastLoopEntry - head);
    }
    // Keeps the result in the list when head and tail leave no middle entries.
    return std::clamp(entry, 0, size - 1);
}

}  // namespace coilrun
