/*
 * Turns a user action on a level object, or an automatic run, into processes that change the model
 * and add animations, and keeps a history to undo them. Process builds and runs the builders
 * installed for the target's type, then PostProcess repeats follow-up steps until nothing fires or
 * the budget is spent. Builders learn of earlier processes through _context and the batch table,
 * and Record stores the run for Reverse. While a RunScope lives, RefuseWhileRunning rejects
 * installs, further runs and ClearHistory, also from within callbacks.
 */
#include "Game/CoreKernel/Processors/FeatureProcessor.h"

#include <exception>
#include <stdexcept>
#include <string>
#include <utility>

#include <fmt/format.h>

#include "Engine/Log/Log.h"
#include "Game/CoreKernel/AnimationsGraph/Builder/GraphAnimationBuilder.h"
#include "Game/CoreKernel/AnimationsGraph/Graph/AnimationGraphController.h"

namespace Game::CoreKernel::Processors {

using ObjectData::FeatureProcessType;
using ObjectData::LevelObjectType;

// One call's span: takes the animation builder, marks the processor busy, and at every exit
// (errors included) empties the run list and the batch table, so that a failed run's
// processes never leak into the next call, and commits the animations added so far.
class FeatureProcessor::RunScope {
public:
    explicit RunScope(FeatureProcessor& processor)
        : _processor(processor),
          _self(processor.weak_from_this().lock()),
          _builder(processor._animations ? processor._animations->GetBuilder() : nullptr) {
        // Set after GetBuilder has returned: if that call throws, the destructor does not run and
        // could not take the busy mark back.
        _processor._running = true;
    }
    ~RunScope() {
        _processor._localProcesses.clear();
        _processor._batchProcesses->fill(nullptr);
        _processor._running = false;
        // After a normal Commit the builder is already disposed, so this disposal serves runs left
        // early by an exception. An exception leaving a destructor would end the program, hence
        // the log entry instead.
        if (!_builder || _builder->IsDisposed()) return;
        try {
            _builder->Dispose();
        } catch (const std::exception& e) {
            Engine::Log::Error(fmt::format("[FeatureProcessor] {}", e.what()));
        }
    }
    RunScope(const RunScope&) = delete;
    RunScope& operator=(const RunScope&) = delete;

    GraphAnimationBuilder* Builder() const { return _builder.get(); }
    // The normal end: the commit's failure reaches the caller.
    void Commit() {
        if (_builder) _builder->Dispose();
    }

private:
    FeatureProcessor& _processor;
    // A callback may drop the processor's last owner; the call ends first.
    std::shared_ptr<FeatureProcessor> _self;
    std::shared_ptr<GraphAnimationBuilder> _builder;
};

FeatureProcessor::FeatureProcessor(Processors::Mode mode,
                                   AnimationsGraph::AnimationGraphController* animations)
    : _mode(mode), _animations(animations) {
    _autoProcessBuilders.reserve(16);
    _localProcesses.reserve(64);
}

// The type serves as an index into the batch table and as a bit in the process mask, so its range
// is checked at installation, before a run can use it.
FeatureProcessType FeatureProcessor::CheckedType(const IFeatureBuilder& builder) {
    const auto& settings = builder.Settings();
    if (!settings)
        throw std::invalid_argument("[FeatureProcessor] a builder without settings cannot be installed");
    if (!ObjectData::IsProcessType(settings->Type))
        throw std::invalid_argument(fmt::format("[FeatureProcessor] process type {} is out of range",
                                                static_cast<int>(settings->Type)));
    return settings->Type;
}

std::size_t FeatureProcessor::Bucket(LevelObjectType type) {
    if (!ObjectData::IsBuilderBucket(type))
        throw std::invalid_argument(
            fmt::format("[FeatureProcessor] object type {} is out of range", static_cast<int>(type)));
    return static_cast<std::size_t>(type);
}

// Installing during a run could reallocate a list that is being iterated, and a nested run would
// share _context and the run list with the outer one.
void FeatureProcessor::RefuseWhileRunning(const char* operation) const {
    if (_running)
        throw std::logic_error(
            fmt::format("[FeatureProcessor] {} called while the processor runs", operation));
}

void FeatureProcessor::Install(const std::shared_ptr<IFeatureProcessBuilder>& builder,
                               const std::vector<LevelObjectType>& types) {
    RefuseWhileRunning("Install");
    if (!builder) throw std::invalid_argument("[FeatureProcessor] missing builder");
    const FeatureProcessType type = CheckedType(*builder);
    // Checks the whole list first, so that a bad type throws before the builder lands in some
    // buckets and not in others.
    for (const LevelObjectType each : types) (void)Bucket(each);
    builder->SetMode(_mode);
    for (const LevelObjectType each : types) _processBuilders[Bucket(each)].emplace_back(builder, type);
}

void FeatureProcessor::Install(const std::shared_ptr<IFeatureAutoProcessBuilder>& builder) {
    RefuseWhileRunning("Install");
    if (!builder) throw std::invalid_argument("[FeatureProcessor] missing builder");
    const FeatureProcessType type = CheckedType(*builder);
    if (_mode == Mode::Gameplay)
        Engine::Log::Info(fmt::format("[FeatureProcessor] - Install {}", ToString(type)));
    builder->SetMode(_mode);
    _autoProcessBuilders.emplace_back(builder, type);
}

void FeatureProcessor::Install(const std::shared_ptr<IFeaturePostProcessBuilder>& builder,
                               const std::vector<LevelObjectType>& types) {
    RefuseWhileRunning("Install");
    if (!builder) throw std::invalid_argument("[FeatureProcessor] missing builder");
    const FeatureProcessType type = CheckedType(*builder);
    for (const LevelObjectType each : types) (void)Bucket(each);
    // A record of another class yields false for both flags, which puts the builder into the early
    // passes with no need for a user action. The flags are copied into the entry, so later changes
    // to the record do not reach it.
    const auto* post = dynamic_cast<const PostProcessBuilderAttribute*>(builder->Settings().get());
    if (_mode == Mode::Gameplay)
        Engine::Log::Info(fmt::format("[FeatureProcessor] - Install {}", ToString(type)));
    builder->SetMode(_mode);
    const PostProcessEntry entry{builder, type, post && post->RequireUserAction(),
                                 post && post->LateProcessing()};
    for (const LevelObjectType each : types) _postProcessBuilders[Bucket(each)].push_back(entry);
}

void FeatureProcessor::Initialize(const std::shared_ptr<IGraphDataContext>&) {
    _localProcesses.clear();
    _localProcesses.reserve(64);
}

ProcessingContext FeatureProcessor::MakeContext(std::uint64_t flags, std::shared_ptr<ILevelObject> target,
                                                int step, bool hidden) const {
    return {flags, _batchProcesses, std::move(target), _frameIndex, _frameId, step, hidden};
}

template <class Make>
std::shared_ptr<FeatureProcess> FeatureProcessor::TryBuild(const Make& make) {
    // In Simulate mode an error goes to the caller. Otherwise it is logged and becomes null, which
    // callers treat like a builder with nothing to do, so one failing builder does not stop the
    // run.
    if (_mode == Mode::Simulate) return make();
    try {
        return make();
    } catch (const std::exception& e) {
        Engine::Log::Error(fmt::format("[FeatureProcessor] {}", e.what()));
    }
    return nullptr;
}

void FeatureProcessor::Store(const std::shared_ptr<FeatureProcess>& process, FeatureProcessType type) {
    // The run list keeps both processes when type 3 is built twice in a run, whereas the batch
    // table has one slot per type and holds the later one.
    _localProcesses.push_back(process);
    (*_batchProcesses)[static_cast<std::size_t>(type)] = process->DataProcess;
}

void FeatureProcessor::Run(const FeatureProcess& process, GraphAnimationBuilder* builder) {
    // The data half goes first, so the view half works on the changed model. A data error ends the
    // run, while a view error is logged, since the model has already changed by then.
    if (process.DataProcess) process.DataProcess->Process(_context);
    if (process.ViewProcess) {
        try {
            process.ViewProcess->Process(builder, process.DataProcess.get());
        } catch (const std::exception& e) {
            Engine::Log::Error(fmt::format("[FeatureProcessor] {}", e.what()));
        }
    }
    // Read after the run, because a process may ask for the cleanup while it works.
    if (process.Cleanup()) _cleanup = true;
}

void FeatureProcessor::BuildForTarget(const std::shared_ptr<ILevelObject>& target) {
    const auto& list = _processBuilders[Bucket(target->ObjectType())];
    if (list.empty()) {
        _context = ProcessingContext();
        return;
    }
    _context = ProcessingContext(0, _emptyProcesses, target, _frameIndex, _frameId, -1, false);
    std::uint64_t mask = 0;
    // The target's processes are built before the first of them runs, so these builders see the
    // model as it was when the action began.
    for (const auto& [builder, type] : list) {
        auto process = TryBuild([&, &b = builder] { return b->Build(target, DisableViewProcesses); });
        if (!process) continue;
        Store(process, type);
        mask |= ProcessBit(type);
    }
    if (!_localProcesses.empty()) _context = MakeContext(mask, target, 0, false);
}

// Repeats steps over either the early or the late entries until a step fires nothing or the budget
// ends. If one builder fires once and then refuses, the first step fires and the second is quiet:
// the budget falls by 2, and the result has fired true and lastMask 0.
FeatureProcessor::PassResult FeatureProcessor::Pass(const std::vector<PostProcessEntry>& list, bool late,
                                                    bool userActionAllowed, int& budget,
                                                    GraphAnimationBuilder* builder,
                                                    ISimulationListener* listener) {
    PassResult result;
    if (list.empty()) return result;
    bool firedInStep = false;
    do {
        std::uint64_t stepMask = 0;
        firedInStep = false;
        for (const PostProcessEntry& entry : list) {
            if (entry.lateProcessing != late) continue;
            // Each step ends by raising Step, so entries that need a user action can fire in step
            // 0 and not in later steps or cycles.
            if (entry.requireUserAction && !(userActionAllowed && _context.Step < 1)) continue;
            auto process = TryBuild([&] { return entry.builder->Build(_context, DisableViewProcesses); });
            if (!process) continue;
            Store(process, entry.type);
            // Run at once, unlike the target's own processes, so the next builder in the list sees
            // the changed model and, through the new context, the bit of this type.
            Run(*process, builder);
            stepMask |= ProcessBit(entry.type);
            _context = ProcessingContext(_context.ProcessesFlags() | ProcessBit(entry.type),
                                         _context.Processes(), _context.Target, _frameIndex, _frameId,
                                         _context.Step, _context.HiddenUpdatedInPreviousStep);
            firedInStep = true;
        }
        // The listener hears of quiet steps too, and before the flags are cleared for the next
        // step.
        if (listener) listener->OnSimulation(_context);
        _context = MakeContext(0, _context.Target, _context.Step + 1,
                               firedInStep ? false : _context.HiddenUpdatedInPreviousStep);
        --budget;
        result.fired = result.fired || firedInStep;
        result.lastMask = stepMask;
    } while (firedInStep && budget > 0);
    return result;
}

void FeatureProcessor::PostProcess(std::size_t bucket, bool userActionAllowed, GraphAnimationBuilder* builder,
                                   ISimulationListener* listener) {
    const auto& list = _postProcessBuilders[bucket];
    int budget = MAX_POST_PROCESS_ITERATIONS;
    std::uint64_t lastNonLate = 0;
    std::uint64_t lastLate = 0;
    // The first cycle goes on to the late pass even when the early one was quiet. In later cycles
    // a quiet early pass ends the loop, because the late pass before it also ended on a quiet step
    // and no process has run since.
    for (bool firstCycle = true;; firstCycle = false) {
        const PassResult early = Pass(list, false, userActionAllowed, budget, builder, listener);
        lastNonLate = early.lastMask;
        if ((!early.fired && !firstCycle) || budget <= 0) break;
        const PassResult late = Pass(list, true, userActionAllowed, budget, builder, listener);
        lastLate = late.lastMask;
        if (!late.fired || budget <= 0) break;
    }
    if (budget > 0) return;
    std::string names;
    // The masks of the last steps show which processes were still firing. A mask of 36, binary
    // 100100, has bits 2 and 5 set, so types 2 and 5 are named.
    const std::uint64_t mask = lastNonLate | lastLate;
    for (int type = 0; type < ObjectData::ProcessTypeCount; ++type) {
        if (((mask >> type) & 1u) == 0) continue;
        if (!names.empty()) names += ", ";
        names += ToString(static_cast<FeatureProcessType>(type));
    }
    Engine::Log::Error(
        "Infinite loop in FeatureProcessor.BuildAndRunPostProcesses detected! Processes: " + names + ";");
}

void FeatureProcessor::Record(const Callback& callback, bool autoRun) {
    if (_mode != Mode::Gameplay) return;
    Report report;
    // An automatic run with no history before it has no user run to be undone with, so it is not
    // stored and the callback gets a null report.
    if (!_localProcesses.empty() && (!autoRun || !_processes.empty())) {
        report = std::make_shared<const ProcessList>(_localProcesses);
        _processes.push_back({autoRun, report, _context});
    }
    // The callback comes before the cleanup, and its report is a shared copy of the run list that
    // stays valid once the history is cleared.
    if (callback) callback(report);
    if (_cleanup) {
        ++_cleanUpCount;
        _processes.clear();
    }
}

bool FeatureProcessor::Process(const std::shared_ptr<ILevelObject>& target, const Callback& callback,
                               ISimulationListener* simulationListener) {
    RefuseWhileRunning("Process");
    if (!target) return false;
    const std::size_t bucket = Bucket(target->ObjectType());
    RunScope scope(*this);
    // Raised before building, because the contexts made from here on take both numbers. If no
    // process comes of it, they are lowered again, so a refused action leaves no gap.
    ++_frameIndex;
    ++_frameId;
    BuildForTarget(target);
    if (!_context.HasAny()) {
        --_frameIndex;
        --_frameId;
        scope.Commit();
        return false;
    }
    _cleanup = false;
    // Copied: the run list grows with the post-processes.
    for (std::size_t i = 0, built = _localProcesses.size(); i < built; ++i) {
        const auto process = _localProcesses[i];
        Run(*process, scope.Builder());
    }
    PostProcess(bucket, true, scope.Builder(), simulationListener);
    Record(callback, false);
    scope.Commit();
    return true;
}

bool FeatureProcessor::AutoProcess(const Callback& callback, ISimulationListener* simulationListener) {
    RefuseWhileRunning("AutoProcess");
    RunScope scope(*this);
    _cleanup = false;
    if (_autoProcessBuilders.empty()) {
        _context = ProcessingContext();
    } else {
        _context = ProcessingContext(0, _emptyProcesses, nullptr, _frameIndex, _frameId, 0, false);
        // The first builder to deliver a process ends the search, so the order of installation is
        // the order of priority.
        for (const auto& [builder, type] : _autoProcessBuilders) {
            auto process = TryBuild([&, &b = builder] { return b->Build(_context, DisableViewProcesses); });
            if (!process) continue;
            Store(process, type);
            Run(*process, scope.Builder());
            _context = ProcessingContext(_context.ProcessesFlags() | ProcessBit(type), _context.Processes(),
                                         nullptr, _frameIndex, _frameId, _context.Step, false);
            break;
        }
        // Automatic runs take their post-processes from the bucket at Count, and entries that need
        // a user action are shut out.
        PostProcess(static_cast<std::size_t>(LevelObjectType::Count), false, scope.Builder(),
                    simulationListener);
    }
    // With nothing to undo, the run counts as a cleanup, which makes Record raise _cleanUpCount.
    if (_mode == Mode::Gameplay && _processes.empty()) _cleanup = true;
    Record(callback, true);
    scope.Commit();
    return true;
}

bool FeatureProcessor::IsRequireAutoProcess() const {
    for (const auto& [builder, type] : _autoProcessBuilders)
        if (builder->Required()) return true;
    return false;
}

// Undoes the newest user run together with the automatic runs after it. With the history user,
// auto, auto, three entries are popped, newest first, and done is called for each; older user runs
// stay.
void FeatureProcessor::Reverse(const Callback& done) {
    RefuseWhileRunning("Reverse");
    RunScope scope(*this);
    ++_frameId;
    while (!_processes.empty()) {
        History entry = std::move(_processes.back());
        _processes.pop_back();
        _context = entry.Context.NextStep(_frameIndex, _frameId, false);
        try {
            const ProcessList& list = *entry.Processes;
            // Goes backwards, because later processes worked on the model that earlier ones had
            // left.
            for (auto it = list.rbegin(); it != list.rend(); ++it) {
                const auto& process = *it;
                if (!process) continue;
                if (process->DataProcess) process->DataProcess->Reverse(_context);
                if (!process->ViewProcess) continue;
                try {
                    process->ViewProcess->Reverse(scope.Builder(), process->DataProcess.get());
                } catch (const std::exception& e) {
                    Engine::Log::Error(fmt::format("[FeatureProcessor] {}", e.what()));
                }
            }
        } catch (...) {
            // Kept, so that the run can be undone once the fault is mended.
            _processes.push_back(std::move(entry));
            throw;
        }
        if (done) done(entry.Processes);
        if (!entry.AutoProcesses) break;
    }
    // The index goes back although the id went forward: from index 4 and id 7, Reverse ends at
    // index 3 and id 8. After an exception this line is not reached and the index keeps its value.
    --_frameIndex;
    scope.Commit();
}

void FeatureProcessor::ClearHistory() {
    RefuseWhileRunning("ClearHistory");
    _processes.clear();
    // Raised even when the history was empty, so a higher count does not prove that entries were
    // dropped.
    ++_cleanUpCount;
}

Base::PredictionResult FeatureProcessor::Predict(const std::shared_ptr<ILevelObject>&) const {
    return Base::PredictionResult::InvalidOperation;
}

}  // namespace Game::CoreKernel::Processors
