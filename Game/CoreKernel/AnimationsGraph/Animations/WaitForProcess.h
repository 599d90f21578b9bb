#pragma once

#include <functional>
#include <memory>

#include "Game/CoreKernel/AnimationsGraph/Routines/StepRoutine.h"

namespace Game::CoreKernel::AnimationsGraph::Animations {

// Waits `duration` scaled seconds, reporting the progress every frame. The first step already
// advances by a frame; the last report is exactly (duration, duration). The current value is
// the time waited so far.
class WaitForProcess final : public Routines::IStepRoutine {
public:
    using Update = std::function<void(float time, float duration)>;

    WaitForProcess(float duration, Update updateCallback)
        : _duration(duration), _updateCallback(std::move(updateCallback)) {}

    bool MoveNext() override;
    const Routines::StepValue& Current() const override { return _current; }
    void Reset() override;

private:
    float _duration;
    Update _updateCallback;
    float _time = 0.f;
    Routines::StepValue _current;
};

// An animation driven by an outside context.
template <class TContext>
class IProceduralAnimation {
public:
    virtual ~IProceduralAnimation() = default;
    virtual std::unique_ptr<Routines::IStepRoutine> Play(TContext context) = 0;
};

}  // namespace Game::CoreKernel::AnimationsGraph::Animations
