#pragma once

#include <variant>

namespace Game::CoreKernel::AnimationsGraph::Routines {

// What a step of a kit routine yielded: nothing (go on next frame) or a plain value.
using StepValue = std::variant<std::monostate, float>;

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

}  // namespace Game::CoreKernel::AnimationsGraph::Routines
