#pragma once

#include <functional>
#include <memory>
#include <stdexcept>
#include <utility>

#include "Engine/Tasks/CancellationToken.h"
#include "Engine/Tasks/Task.h"
#include "Engine/Tasks/TaskState.h"

namespace Engine::Tasks {

// An engine wait that a routine step yields to its runner. The runner looks at it from the
// frame after the step on (EndOfFrame: at the end of the step's frame) and runs the next
// step once it is satisfied; a cancelled token ends the run as cancelled.
class WaitInstruction {
public:
    enum class WaitKind { NextFrame, EndOfFrame, Frames, Seconds, RealtimeSeconds, Until, ForTask };

    static WaitInstruction NextFrame(CancellationToken token = {}) {
        return WaitInstruction(WaitKind::NextFrame, std::move(token));
    }
    static WaitInstruction EndOfFrame(CancellationToken token = {}) {
        return WaitInstruction(WaitKind::EndOfFrame, std::move(token));
    }
    // At least one frame.
    static WaitInstruction Frames(int frames, CancellationToken token = {}) {
        WaitInstruction wait(WaitKind::Frames, std::move(token));
        wait._frames = frames < 1 ? 1 : frames;
        return wait;
    }
    // Scaled seconds (Time::DeltaTime).
    static WaitInstruction Seconds(double seconds, CancellationToken token = {}) {
        WaitInstruction wait(WaitKind::Seconds, std::move(token));
        wait._seconds = seconds;
        return wait;
    }
    static WaitInstruction RealtimeSeconds(double seconds, CancellationToken token = {}) {
        WaitInstruction wait(WaitKind::RealtimeSeconds, std::move(token));
        wait._seconds = seconds;
        return wait;
    }
    // Asked once per frame.
    static WaitInstruction Until(std::function<bool()> predicate, CancellationToken token = {}) {
        if (!predicate) throw std::invalid_argument("WaitUntil needs a predicate.");
        WaitInstruction wait(WaitKind::Until, std::move(token));
        wait._predicate = std::move(predicate);
        return wait;
    }
    // Until the task has completed, in any way (its outcome is left to its other holders).
    template <class T>
    static WaitInstruction ForTask(const Task<T>& task) {
        if (!task.IsValid()) throw std::invalid_argument("WaitInstruction got a task that is not valid.");
        WaitInstruction wait(WaitKind::ForTask, {});
        wait._task = task.State();
        return wait;
    }

    WaitKind Kind() const { return _kind; }
    const CancellationToken& Token() const { return _token; }
    int FrameCount() const { return _frames; }
    double SecondsToWait() const { return _seconds; }
    const std::function<bool()>& Predicate() const { return _predicate; }
    const std::shared_ptr<detail::TaskStateBase>& TaskState() const { return _task; }

private:
    WaitInstruction(WaitKind kind, CancellationToken token) : _kind(kind), _token(std::move(token)) {}

    WaitKind _kind;
    CancellationToken _token;
    int _frames = 1;
    double _seconds = 0.0;
    std::function<bool()> _predicate;
    std::shared_ptr<detail::TaskStateBase> _task;
};

}  // namespace Engine::Tasks
