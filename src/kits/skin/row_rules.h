#pragma once

#include <cstddef>
#include <vector>

#include "engine/core/math.h"

namespace coilrun {

enum class EGradientType { ScaledWithCount, FixedMax };

/// Spreads a list of entries evenly along a row, or along its first `maxIndex` positions.
class GradientRule {
public:
    EGradientType gradientType = EGradientType::ScaledWithCount;
    int maxIndex = 20;

protected:
    template <class T>
    T Blend(const std::vector<T>& entries, int index, int count, T whenEmpty) const {
        if (entries.empty()) return whenEmpty;
        const Place place = Locate(entries.size(), index, count);
        return Lerp(entries[place.entry], entries[place.next], place.share);
    }

    template <class T>
    T Nearest(const std::vector<T>& entries, int index, int count, T whenEmpty) const {
        if (entries.empty()) return whenEmpty;
        const Place place = Locate(entries.size(), index, count);
        return entries[place.share < 0.5f ? place.entry : place.next];
    }

private:
    /// `share` of the way from one entry to the next.
    struct Place {
        std::size_t entry;
        std::size_t next;
        float share;
    };

    Place Locate(std::size_t size, int index, int count) const;
};

enum class ESequenceMode { Clamp, Repeat, PingPong };

/// Lays a list of entries along a row as a head, a middle that fills the rest, and a tail. Settings that do
/// not fit the list give its nearest entry.
class SequenceRule {
public:
    ESequenceMode sequenceMode = ESequenceMode::Clamp;
    /// How many entries make the head.
    int startLoopIndex = 0;
    /// How many entries make the tail.
    int endSize = 0;

protected:
    template <class T>
    T Pick(const std::vector<T>& entries, int index, int count, T whenEmpty) const {
        return entries.empty() ? whenEmpty : entries[Locate(static_cast<int>(entries.size()), index, count)];
    }

private:
    int Locate(int size, int index, int count) const;
};

}  // namespace coilrun
