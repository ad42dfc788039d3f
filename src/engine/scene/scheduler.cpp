/*
 * Keeps routines and delayed calls in one list and goes through it once per pass, for frames and
 * fixed steps alike. Ending a task only marks it; the end of a pass removes it, along with tasks
 * whose owner is gone.
 */
#include "engine/scene/scheduler.h"

#include <algorithm>

namespace coilrun {

TaskId Scheduler::Start(const Entity& owner, Routine routine) {
    const TaskId id = NextId();
    // Read before the move, and used below in place of the list entry, which may itself move if
    // the routine starts others while it runs.
    const Routine::Frame frame = routine.frame;
    tasks.push_back({.id = id, .owner = owner.GetHandle(), .routine = std::move(routine)});
    if (Routine::RunToNextWait(frame)) Cancel(id);
    return id;
}

TaskId Scheduler::CallAfter(const Entity& owner, Wait wait, Callback<> call) {
    tasks.push_back({.id = NextId(), .owner = owner.GetHandle(), .wait = wait, .call = std::move(call)});
    return tasks.back().id;
}

bool Scheduler::IsPending(TaskId id) const {
    const auto task = std::ranges::find(tasks, id, &Task::id);
    return task != tasks.end() && task->Pending();
}

void Scheduler::Cancel(TaskId id) {
    if (const auto task = std::ranges::find(tasks, id, &Task::id); task != tasks.end()) task->ended = true;
}

void Scheduler::StopRoutines(const Entity& owner) {
    for (Task& task : tasks) {
        if (task.owner == owner.GetHandle() && task.routine.frame) task.ended = true;
    }
}

// Tasks started during a pass lie beyond `count` and wait for the next one.
void Scheduler::Advance(bool fixedStep) {
    // By index: a task may start others, which moves the list.
    for (std::size_t i = 0, count = tasks.size(); i < count; ++i) {
        if (!tasks[i].Pending()) continue;
        if (const Routine::Frame frame = tasks[i].routine.frame) {
            if (Routine::Advance(frame, fixedStep)) tasks[i].ended = true;
        } else if (tasks[i].wait.Elapse(fixedStep)) {
            tasks[i].ended = true;
            tasks[i].call();
        }
    }
    std::erase_if(tasks, [](const Task& task) { return !task.Pending(); });
}

}  // namespace coilrun
