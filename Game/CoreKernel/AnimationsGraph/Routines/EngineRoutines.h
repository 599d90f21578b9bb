#pragma once

#include <functional>

#include "Engine/Tasks/Routine.h"
#include "Game/CoreKernel/AnimationsGraph/Routines/StepRoutine.h"

namespace Game::CoreKernel::AnimationsGraph::Routines {

// An engine routine seen as a kit routine: it yields nothing, engine waits and nested engine
// routines (themselves adapted). An engine routine cannot start over, so Reset throws
// std::logic_error.
class EngineStepRoutine final : public IStepRoutine {
public:
    explicit EngineStepRoutine(Engine::Tasks::Routine routine) : _routine(std::move(routine)) {}

    bool MoveNext() override;
    const StepValue& Current() const override { return _current; }
    void Reset() override;

private:
    Engine::Tasks::Routine _routine;
    StepValue _current;
};

// Runs a kit routine on the engine's routine runner over a stack of routines. Each step
// advances the top routine until it yields: nothing resumes on the next frame, an engine wait
// goes to the runner, a nested routine (or one got from a source) is pushed and takes its
// first step on the next frame, a plain value goes on in the same frame. A routine that ends
// or fails (the failure logged) is popped and the one below goes on in the same step; once
// the stack is empty `onEnd` runs and the engine routine ends.
Engine::Tasks::Routine RunOnEngine(StepRoutinePtr routine, std::function<void()> onEnd = {});

}  // namespace Game::CoreKernel::AnimationsGraph::Routines
