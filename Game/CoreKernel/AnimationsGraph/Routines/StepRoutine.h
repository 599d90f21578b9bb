#pragma once

#include <memory>
#include <variant>

#include "Engine/Tasks/WaitInstruction.h"

namespace Game::CoreKernel::AnimationsGraph::Routines {

class IStepRoutine;

// Something that makes a fresh routine each time it is asked (a sequence that can be walked).
class IStepRoutineSource {
public:
    virtual ~IStepRoutineSource() = default;
    virtual std::shared_ptr<IStepRoutine> GetRoutine() = 0;
};

// What a step of a kit routine yielded: nothing (go on next frame), a plain value (the
// runner goes on in the same frame), an engine wait, a nested routine (run to its end
// first) or a source of one.
using StepValue = std::variant<std::monostate, float, Engine::Tasks::WaitInstruction,
                               std::shared_ptr<IStepRoutine>, std::shared_ptr<IStepRoutineSource>>;

// A frame-stepped routine of the kit that, unlike the engine's, can be reset and reports
// the value of its last step.
class IStepRoutine {
public:
    virtual ~IStepRoutine() = default;
    // Runs the next step; false once the routine has ended.
    virtual bool MoveNext() = 0;
    virtual const StepValue& Current() const = 0;
    // Back to before the first step.
    virtual void Reset() = 0;
};

using StepRoutinePtr = std::shared_ptr<IStepRoutine>;

}  // namespace Game::CoreKernel::AnimationsGraph::Routines
