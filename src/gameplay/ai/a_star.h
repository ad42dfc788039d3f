#pragma once

#include <cstdint>
#include <optional>
#include <span>

#include "gameplay/board/grid.h"

namespace coilrun {

/// The rules of a path search.
class IAStarEvaluator {
public:
    /// Never more than the real cost of the way.
    virtual float Heuristic(Coordinates start, Coordinates end) const = 0;
    /// Nothing where the step may not be taken. One call, so that the rules look each cell up once.
    virtual std::optional<float> Cost(Coordinates start, Coordinates end) const = 0;
    virtual Grid::Neighborhood Neighbors(Coordinates c) const = 0;

protected:
    ~IAStarEvaluator() = default;
};

/// Finds cheapest paths. All searches share their memory, so they allocate nothing once warm.
class AStar {
public:
    /// From the start to the goal, both included. Valid until the next search.
    using Path = std::span<const Coordinates>;

    /// A search gives up after this many, so that it never stalls a frame.
    static constexpr int maxExpansions = 1000;

    /// Empty when the goal is out of reach, and nothing when the search gave up; both cost infinity.
    static std::optional<Path> Search(const IAStarEvaluator& evaluator, Coordinates start, Coordinates goal,
                                      float& cost);
    static std::optional<Path> Search(const IAStarEvaluator& evaluator, Coordinates start, Coordinates goal);
    /// To the cheapest goal, the first of equals; nothing when none can be reached.
    static std::optional<Path> Search(const IAStarEvaluator& evaluator, Coordinates start,
                                      std::span<const Coordinates> goals);

    /// The searches that have given up since launch; each of them logs it.
    static std::uint64_t GiveUps();

    static bool CanTravelTo(const IAStarEvaluator& evaluator, Coordinates start, Coordinates goal);
    static bool CanTravelTo(const IAStarEvaluator& evaluator, Coordinates start,
                            std::span<const Coordinates> goals);
};

}  // namespace coilrun
