#pragma once

#include <array>
#include <cstdint>
#include <memory>

#include "Game/CoreKernel/Processors/ILevelObject.h"
#include "Game/CoreKernel/Processors/ObjectData/FeatureProcessType.h"

namespace Game::CoreKernel::Processors {

class DataProcess;

// A run's data process per process type.
using ProcessTable = std::array<std::shared_ptr<DataProcess>, ObjectData::ProcessTypeCount>;

// What a process of a run sees of the run: which process types ran in the current step, their
// data processes, the target and the step. A small value, copied freely.
class ProcessingContext {
public:
    using Type = ObjectData::FeatureProcessType;

    // All empty: no mask, no table, no target, every number 0.
    ProcessingContext() = default;
    ProcessingContext(std::uint64_t processesFlags, std::shared_ptr<const ProcessTable> processes,
                      std::shared_ptr<ILevelObject> target, int frameIndex, int frameId, int step,
                      bool hiddenUpdatedInPreviousStep)
        : _processesFlags(processesFlags),
          _processes(std::move(processes)),
          Target(std::move(target)),
          FrameIndex(frameIndex),
          FrameId(frameId),
          Step(step),
          HiddenUpdatedInPreviousStep(hiddenUpdatedInPreviousStep) {}

    // The next step of this context.
    ProcessingContext NextStep(bool hiddenUpdatedInPreviousStep) const {
        ProcessingContext next = *this;
        ++next.Step;
        next.HiddenUpdatedInPreviousStep = hiddenUpdatedInPreviousStep;
        return next;
    }
    // The next step of this context in another frame.
    ProcessingContext NextStep(int frameIndex, int frameId, bool hiddenUpdatedInPreviousStep) const {
        ProcessingContext next = NextStep(hiddenUpdatedInPreviousStep);
        next.FrameIndex = frameIndex;
        next.FrameId = frameId;
        return next;
    }

    bool HasAny() const { return _processesFlags != 0; }
    std::uint64_t ProcessesFlags() const { return _processesFlags; }
    bool Has(Type type) const { return ((_processesFlags >> (static_cast<unsigned>(type) % 64u)) & 1u) != 0; }
    const std::shared_ptr<const ProcessTable>& Processes() const { return _processes; }

    // The run's data process of that type as a T, or null (no table, type out of range, its bit
    // clear, or not a T).
    template <class T>
    T* Get(Type type) const {
        const int index = static_cast<int>(type);
        if (!_processes || index < 0 || index >= static_cast<int>(_processes->size()) || !Has(type))
            return nullptr;
        return dynamic_cast<T*>((*_processes)[static_cast<std::size_t>(index)].get());
    }

private:
    std::uint64_t _processesFlags = 0;
    std::shared_ptr<const ProcessTable> _processes;

public:
    std::shared_ptr<ILevelObject> Target;
    int FrameIndex = 0;
    int FrameId = 0;
    // -1 before anything was built, 0 for the main processes, +1 per post-processing step.
    int Step = 0;
    bool HiddenUpdatedInPreviousStep = false;
};

inline std::uint64_t ProcessBit(ObjectData::FeatureProcessType type) {
    return std::uint64_t{1} << (static_cast<unsigned>(type) % 64u);
}

}  // namespace Game::CoreKernel::Processors
