#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/callback.h"
#include "engine/scene/routine.h"

namespace coilrun {

/// Names a started routine or a delayed call. The default names nothing, so it is always safe to cancel.
enum class TaskId : std::uint64_t {};

/// Runs a scene's routines and delayed calls, in the order they were started.
class Scheduler {
public:
    TaskId Start(const Entity& owner, Routine routine);
    TaskId CallAfter(const Entity& owner, Wait wait, Callback<> call);

    bool IsPending(TaskId id) const;
    void Cancel(TaskId id);
    void StopRoutines(const Entity& owner);

    void AdvanceFrame() { Advance(false); }
    void AdvanceFixedStep() { Advance(true); }

private:
    struct Task {
        TaskId id{};
        Handle owner;
        Routine routine;
        Wait wait;
        Callback<> call;
        bool ended = false;

        bool Pending() const { return !ended && Entity::Find(owner); }
    };

    TaskId NextId() { return TaskId{++lastId}; }
    void Advance(bool fixedStep);

    // An ended task stays until the next pass is over: its routine may be the one that is running.
    std::vector<Task> tasks;
    std::uint64_t lastId = 0;
};

}  // namespace coilrun
