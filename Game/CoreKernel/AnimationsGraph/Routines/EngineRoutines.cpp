/*
 * Bridges the two routine kinds in both directions. EngineStepRoutine turns an engine routine's
 * yields into StepValue, and RunOnEngine drives step routines from an engine coroutine. The two
 * meet when RunOnEngine steps an adapter whose engine routine yields a nested one: the adapter
 * hands it over as another adapter, which goes onto the same stack.
 */
#include "Game/CoreKernel/AnimationsGraph/Routines/EngineRoutines.h"

#include <exception>
#include <memory>
#include <stdexcept>
#include <vector>

#include "Engine/Log/Log.h"

namespace Game::CoreKernel::AnimationsGraph::Routines {

bool EngineStepRoutine::MoveNext() {
    // Cleared before the step, so a bare yield or the end of the routine does not leave the
    // previous wait or nested routine in Current.
    _current = std::monostate{};
    if (!_routine.MoveNext()) return false;
    switch (_routine.CurrentKind()) {
        case Engine::Tasks::Routine::YieldKind::Nothing:
            break;
        case Engine::Tasks::Routine::YieldKind::Wait:
            _current = _routine.CurrentWait();
            break;
        case Engine::Tasks::Routine::YieldKind::Nested:
            _current = StepRoutinePtr(std::make_shared<EngineStepRoutine>(_routine.TakeNested()));
            break;
    }
    return true;
}

void EngineStepRoutine::Reset() {
    throw std::logic_error("An engine routine cannot be reset.");
}

namespace {

void LogFailure(const std::exception_ptr& error) {
    try {
        // Rethrowing is the way to reach the typed exception behind an exception_ptr.
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        Engine::Log::Exception("[AnimationsGraph] Routine failed", e);
    } catch (...) {
        Engine::Log::Error("[AnimationsGraph] Routine failed with an unknown error");
    }
}

}  // namespace

Engine::Tasks::Routine RunOnEngine(StepRoutinePtr routine, std::function<void()> onEnd) {
    std::vector<StepRoutinePtr> stack;
    if (routine) stack.push_back(std::move(routine));
    while (!stack.empty()) {
        // A local owner: the step may drop every other owner of the routine.
        StepRoutinePtr top = stack.back();
        StepValue value;
        try {
            if (!top->MoveNext()) {
                // No yield here: if A yielded B, the stack is A, B; when B ends, A takes its next
                // step in the same frame.
                stack.pop_back();
                continue;
            }
            value = top->Current();
        } catch (...) {
            LogFailure(std::current_exception());
            stack.pop_back();
            continue;
        }
        if (std::holds_alternative<std::monostate>(value)) {
            co_yield nullptr;
        } else if (auto* wait = std::get_if<Engine::Tasks::WaitInstruction>(&value)) {
            co_yield std::move(*wait);
        } else if (auto* nested = std::get_if<StepRoutinePtr>(&value)) {
            if (*nested) stack.push_back(std::move(*nested));
            co_yield nullptr;
        } else if (auto* source = std::get_if<std::shared_ptr<IStepRoutineSource>>(&value)) {
            try {
                if (*source) {
                    // A null or throwing source pushes nothing, so the routine that yielded it
                    // stays on top and continues next frame.
                    if (StepRoutinePtr made = (*source)->GetRoutine()) stack.push_back(std::move(made));
                }
            } catch (...) {
                LogFailure(std::current_exception());
            }
            co_yield nullptr;
        }
        // A plain value goes on in the same step.
    }
    // Also reached when the routine was null or failed, so onEnd does not signal success.
    if (onEnd) onEnd();
}

}  // namespace Game::CoreKernel::AnimationsGraph::Routines
