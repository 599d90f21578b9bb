#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "Game/CoreKernel/Processors/BuilderContracts.h"

namespace Game::CoreKernel::AnimationsGraph {
class AnimationGraphController;
}

namespace Game::CoreKernel::Processors {

// Runs the board's features on one object at a time: a user action builds the processes the
// installed builders offer for the object's type, runs them, then runs post-processes until
// none fires (at most 128 steps in all), records the run for undo and reports it. The same
// processor runs auto-processes without a target, undoes recorded runs and, in Simulate mode,
// runs without views, reports and history.
//
// Main thread only, one call at a time: a process, builder, listener or callback that calls
// Process, AutoProcess, Reverse, Install or ClearHistory of the processor that runs it gets
// std::logic_error and changes nothing. A callback may drop the processor's last owner.
class FeatureProcessor final : public std::enable_shared_from_this<FeatureProcessor> {
public:
    static constexpr int MAX_POST_PROCESS_ITERATIONS = 128;

    using ProcessList = std::vector<std::shared_ptr<FeatureProcess>>;
    // A run's processes in run order; null when nothing was recorded.
    using Report = std::shared_ptr<const ProcessList>;
    using Callback = std::function<void(const Report&)>;

    struct History {
        bool AutoProcesses = false;
        Report Processes;
        ProcessingContext Context;
    };

    class ISimulationListener {
    public:
        virtual ~ISimulationListener() = default;
        // After every post-processing step.
        virtual void OnSimulation(ProcessingContext& context) = 0;
    };

    // The controller, when given, must outlive the processor.
    FeatureProcessor(Processors::Mode mode, AnimationsGraph::AnimationGraphController* animations);

    // Each throws std::invalid_argument for a missing builder, a process type outside 0 to 21
    // or an object type outside 0 to 20, before anything is installed.
    void Install(const std::shared_ptr<IFeatureProcessBuilder>& builder,
                 const std::vector<ObjectData::LevelObjectType>& types);
    void Install(const std::shared_ptr<IFeatureAutoProcessBuilder>& builder);
    void Install(const std::shared_ptr<IFeaturePostProcessBuilder>& builder,
                 const std::vector<ObjectData::LevelObjectType>& types);
    void Initialize(const std::shared_ptr<IGraphDataContext>& dataContext);

    // One user action on one object; false when the target is missing or nothing was built.
    bool Process(const std::shared_ptr<ILevelObject>& target, const Callback& callback = {},
                 ISimulationListener* simulationListener = nullptr);
    // One run without a target.
    bool AutoProcess(const Callback& callback = {}, ISimulationListener* simulationListener = nullptr);
    bool IsRequireAutoProcess() const;
    // Undoes the newest user action with the auto runs recorded after it. A data half that
    // fails puts the entry it was undoing back, so it can be undone once mended.
    void Reverse(const Callback& done = {});

    void ClearHistory();
    bool HasProcesses() const { return !_processes.empty(); }
    bool CleanUpActivated() const { return _cleanUpCount > 0; }
    int FrameIndex() const { return _frameIndex; }
    int FrameId() const { return _frameId; }
    Processors::Mode Mode() const { return _mode; }
    const ProcessingContext& Context() const { return _context; }
    Base::PredictionResult Predict(const std::shared_ptr<ILevelObject>& target) const;

    // While a call runs: the processes built so far and the data process per type.
    const ProcessList& LocalProcesses() const { return _localProcesses; }
    const ProcessTable& BatchProcesses() const { return *_batchProcesses; }

    bool DisableViewProcesses = false;

private:
    struct PostProcessEntry {
        std::shared_ptr<IFeaturePostProcessBuilder> builder;
        ObjectData::FeatureProcessType type;
        bool requireUserAction;
        bool lateProcessing;
    };
    struct PassResult {
        bool fired = false;
        std::uint64_t lastMask = 0;
    };
    class RunScope;

    static ObjectData::FeatureProcessType CheckedType(const IFeatureBuilder& builder);
    static std::size_t Bucket(ObjectData::LevelObjectType type);
    void RefuseWhileRunning(const char* operation) const;
    template <class Make>
    std::shared_ptr<FeatureProcess> TryBuild(const Make& make);
    void Store(const std::shared_ptr<FeatureProcess>& process, ObjectData::FeatureProcessType type);
    void Run(const FeatureProcess& process, GraphAnimationBuilder* builder);
    void BuildForTarget(const std::shared_ptr<ILevelObject>& target);
    void PostProcess(std::size_t bucket, bool userActionAllowed, GraphAnimationBuilder* builder,
                     ISimulationListener* listener);
    PassResult Pass(const std::vector<PostProcessEntry>& list, bool late, bool userActionAllowed, int& budget,
                    GraphAnimationBuilder* builder, ISimulationListener* listener);
    void Record(const Callback& callback, bool autoRun);
    ProcessingContext MakeContext(std::uint64_t flags, std::shared_ptr<ILevelObject> target, int step,
                                  bool hidden) const;

    const Processors::Mode _mode;
    std::vector<History> _processes;
    int _cleanUpCount = 0;
    std::array<
        std::vector<std::pair<std::shared_ptr<IFeatureProcessBuilder>, ObjectData::FeatureProcessType>>,
        ObjectData::LevelObjectTypeCount + 1>
        _processBuilders;
    std::vector<std::pair<std::shared_ptr<IFeatureAutoProcessBuilder>, ObjectData::FeatureProcessType>>
        _autoProcessBuilders;
    std::array<std::vector<PostProcessEntry>, ObjectData::LevelObjectTypeCount + 1> _postProcessBuilders;
    const std::shared_ptr<const ProcessTable> _emptyProcesses = std::make_shared<const ProcessTable>();
    const std::shared_ptr<ProcessTable> _batchProcesses = std::make_shared<ProcessTable>();
    ProcessList _localProcesses;
    int _frameIndex = 0;
    int _frameId = 0;
    ProcessingContext _context;
    AnimationsGraph::AnimationGraphController* _animations;
    bool _cleanup = false;
    bool _running = false;
};

}  // namespace Game::CoreKernel::Processors
