/*
 * Runs A* searches over grid cells. Explore does one search and leaves costs and predecessors in a
 * workspace that all searches share, and Retrace follows the predecessors back to build the path.
 * Searches for several goals run Explore goal by goal, so a cost or path must be taken from the
 * visits before the next search clears them.
 */
#include "gameplay/ai/a_star.h"

#include <algorithm>
#include <cstdint>
#include <vector>

#include "engine/core/launch_state.h"
#include "engine/core/log.h"
#include "gameplay/ai/priority_queue.h"

namespace coilrun {
namespace {

/// The cheapest way found so far to each cell: a hash table that is emptied by starting a new round.
class Visits {
public:
    // Round 0 marks a slot that was never used, as the table's own count starts at 1.
    struct Visit {
        Coordinates cell;
        Coordinates predecessor;
        float cost = infinity;
        std::uint64_t round = 0;
    };

    // Makes every slot stale at once, without touching the 8192 entries.
    void Clear() { ++round; }

    /// A cell that has not been reached costs infinity.
    Visit& operator[](Coordinates cell) {
        Visit& visit = slots[SlotOf(cell)];
        // A stale slot counts as free. The fresh visit names itself as predecessor until Expand
        // finds a way to it.
        if (visit.round != round) visit = {cell, cell, infinity, round};
        return visit;
    }
    bool Holds(Coordinates cell) const { return slots[SlotOf(cell)].round == round; }

private:
    static constexpr std::size_t slotCount = 8192;
    // SlotOf has no check for a full table and would probe for ever. The bound leaves about half
    // the slots free even if each expansion reaches a new cell in every direction.
    static_assert(slotCount >= 2 * Grid::NeighborsDirections.size() * AStar::maxExpansions);

    std::size_t SlotOf(Coordinates cell) const {
        // Cell (2, 5) starts at 2 * 67 + 5 = 139. Cell (1, 72) starts there too, and moves on to
        // 140 if the first is in place. The unsigned casts keep a negative index from giving a
        // negative slot.
        std::size_t slot = (static_cast<unsigned>(cell.i) * 67 + static_cast<unsigned>(cell.j)) % slotCount;
        while (slots[slot].round == round && slots[slot].cell != cell) slot = (slot + 1) % slotCount;
        return slot;
    }

    std::vector<Visit> slots{slotCount};
    std::uint64_t round = 1;
};

struct Workspace {
    Visits visits;
    PriorityQueue<Coordinates> frontier;
    std::vector<Coordinates> path;
    std::uint64_t giveUps = 0;
};

LaunchState<Workspace> workspace;

enum class Outcome { Reached, OutOfReach, GaveUp };

void Expand(const IAStarEvaluator& evaluator, Coordinates current, Coordinates goal, Workspace& work) {
    const float costSoFar = work.visits[current].cost;
    for (const Coordinates next : evaluator.Neighbors(current)) {
        const std::optional<float> step = evaluator.Cost(current, next);
        if (!step) continue;
        const float cost = costSoFar + *step;
        Visits::Visit& visit = work.visits[next];
        // Equal costs are refused as well, so the first of equal ways stays. The start, at cost 0,
        // keeps itself as predecessor, since no step costs less than nothing.
        if (visit.cost <= cost) continue;
        visit.cost = cost;
        visit.predecessor = current;
        work.frontier.Enqueue(next, cost + evaluator.Heuristic(next, goal));
    }
}

Outcome Explore(const IAStarEvaluator& evaluator, Coordinates start, Coordinates goal) {
    Workspace& work = *workspace;
    work.visits.Clear();
    work.frontier.Clear();
    work.visits[start].cost = 0;
    work.frontier.Enqueue(start, 0);
    for (int expansions = 0; work.frontier.Count() > 0; ++expansions) {
        // Checked before the dequeue: after 1000 expansions the search ends even if the goal is
        // next in the queue.
        if (expansions == AStar::maxExpansions) {
            ++work.giveUps;
            Log::Warning("Loop too long");
            return Outcome::GaveUp;
        }
        const Coordinates current = work.frontier.Dequeue();
        // Tested when the goal leaves the queue, not when it is first reached, because a cheaper
        // way may still turn up in between.
        if (current == goal) return Outcome::Reached;
        Expand(evaluator, current, goal, work);
    }
    return Outcome::OutOfReach;
}

// Needs the last Explore to have run from this start and reached this goal, as the loop ends only
// at the start. When both are the same cell, the path is that one cell.
AStar::Path Retrace(Coordinates start, Coordinates goal) {
    Workspace& work = *workspace;
    work.path.assign(1, goal);
    while (work.path.back() != start) work.path.push_back(work.visits[work.path.back()].predecessor);
    std::ranges::reverse(work.path);
    return work.path;
}

/// Calls `reached` after each goal that is reached, until that answers true.
template <class Reached>
bool ExploreEach(const IAStarEvaluator& evaluator, Coordinates start, std::span<const Coordinates> goals,
                 Reached reached) {
    // Starts as Reached so that the first goal is always searched for.
    Outcome last = Outcome::Reached;
    for (const Coordinates goal : goals) {
        // A search that ran dry has seen every cell there is, so a trapped snake pays for one search only.
        if (last == Outcome::OutOfReach && !workspace->visits.Holds(goal)) continue;
        last = Explore(evaluator, start, goal);
        if (last == Outcome::Reached && reached(goal)) return true;
    }
    return false;
}

}  // namespace

std::optional<AStar::Path> AStar::Search(const IAStarEvaluator& evaluator, Coordinates start,
                                         Coordinates goal, float& cost) {
    cost = infinity;
    const Outcome outcome = Explore(evaluator, start, goal);
    if (outcome == Outcome::GaveUp) return std::nullopt;
    if (outcome == Outcome::OutOfReach) return Path();
    cost = workspace->visits[goal].cost;
    return Retrace(start, goal);
}

std::optional<AStar::Path> AStar::Search(const IAStarEvaluator& evaluator, Coordinates start,
                                         Coordinates goal) {
    float cost = 0;
    return Search(evaluator, start, goal, cost);
}

std::optional<AStar::Path> AStar::Search(const IAStarEvaluator& evaluator, Coordinates start,
                                         std::span<const Coordinates> goals) {
    std::optional<Path> best;
    float bestCost = infinity;
    ExploreEach(evaluator, start, goals, [&](Coordinates goal) {
        // The strict comparison keeps the first of equally cheap goals.
        if (const float cost = workspace->visits[goal].cost; cost < bestCost) {
            bestCost = cost;
            // The span points into the shared path. Later explorations leave that alone, and it is
            // rewritten only here, when a better goal replaces this one.
            best = Retrace(start, goal);
        }
        return false;
    });
    return best;
}

std::uint64_t AStar::GiveUps() {
    return workspace->giveUps;
}

bool AStar::CanTravelTo(const IAStarEvaluator& evaluator, Coordinates start, Coordinates goal) {
    return Explore(evaluator, start, goal) == Outcome::Reached;
}

bool AStar::CanTravelTo(const IAStarEvaluator& evaluator, Coordinates start,
                        std::span<const Coordinates> goals) {
    // Answering true ends the loop at the first goal reached.
    return ExploreEach(evaluator, start, goals, [](Coordinates) { return true; });
}

}  // namespace coilrun
