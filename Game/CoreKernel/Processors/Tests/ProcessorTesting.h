/*
 * Test doubles that let a test script what process builders answer and read back, as plain
 * strings, what ran and in which order. A call to a builder's Build goes to
 * ScriptedBuilder::Answer, which notes the question, takes the next answer from the Script and, on
 * true, wraps a Change and usually a ChangeView in a FeatureProcess. The Change journals its
 * processing and reversal, while the ChangeView adds Blink animations that write to the same
 * Journal, so data steps and animation events can be compared in one sequence. Questions go to the
 * separate `asked` journal.
 */
#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "Engine/Scene/GameObject.h"
#include "Engine/Tasks/RoutineRunner.h"
#include "Game/CoreKernel/AnimationsGraph/Builder/GraphAnimationBuilder.h"
#include "Game/CoreKernel/AnimationsGraph/Graph/AnimationGraphController.h"
#include "Game/CoreKernel/AnimationsGraph/Injection/GraphAnimationInjector.h"
#include "Game/CoreKernel/AnimationsGraph/Testing/RunnerGraphHost.h"
#include "Game/CoreKernel/Processors/FeatureProcessor.h"

// A small board for the processor: objects, data processes that journal what they see, view
// halves that add graph animations, and builders whose answers are scripted.
namespace ProcessorTesting {

using namespace Game::CoreKernel::Processors;
using namespace Game::CoreKernel::AnimationsGraph;
using Game::CoreKernel::Processors::ObjectData::FeatureProcessType;
using Game::CoreKernel::Processors::ObjectData::LevelObjectType;
using Journal = std::vector<std::string>;

// The id given here is what Change::Reverse prints as its target, so pieces need distinct ids
// wherever a test tells them apart.
struct Piece final : ILevelObject {
    Piece(int id, LevelObjectType type) : id(id), type(type) {}
    int ID() const override { return id; }
    LevelObjectType ObjectType() const override { return type; }
    int id;
    LevelObjectType type;
};

// Plays one frame; journals its start and end.
struct Blink final : GraphAnim {
    // The handlers hold the journal by shared_ptr, so it lives as long as they do. They read the
    // name when they fire rather than here, because the constructor leaves Name unset.
    explicit Blink(std::shared_ptr<Journal> journal) : Target(std::make_shared<int>(0)) {
        OnStart.Add(
            [journal](const std::shared_ptr<GraphAnim>& a) { journal->push_back(a->Name + ":start"); });
        OnEnd.Add(
            [journal](const std::shared_ptr<GraphAnim>& a, bool) { journal->push_back(a->Name + ":end"); });
    }
    std::shared_ptr<int> Target;
    Routines::StepRoutinePtr Play() override { return WaitForFrames(1); }
    void CompleteImmediately() override {}
    static void Describe(GraphAnimFields<Blink>& f) {
        f.Ref("Target", &Blink::Target, LayoutRef(LayoutRefFlags::AllowNull, 0.f));
    }
};

using Host = Testing::RunnerGraphHost;

// Journals "<name> <step> <mask>" when processed and "<name> undo <target> <step>" when reversed.
struct Change final : DataProcess {
    Change(std::string name, std::shared_ptr<Journal> journal)
        : name(std::move(name)), journal(std::move(journal)) {}
    // The hook runs first, so it may inspect the context or even raise the fault for this very
    // call. A throw from either leaves no journal entry, which makes an entry proof that the step
    // completed. With name "main", step 2 and flags 0x14 the entry is "main 2 14".
    void Process(ProcessingContext& context) override {
        if (during) during(context);
        if (fault && *fault) throw std::runtime_error(name + " failed");
        journal->push_back(fmt::format("{} {} {:x}", name, context.Step, context.ProcessesFlags()));
    }
    // Does not run the `during` hook. A missing target prints as -1: "main undo 7 2" reverses on
    // piece 7 at step 2, "main undo -1 2" has no target.
    void Reverse(ProcessingContext& context) override {
        if (fault && *fault) throw std::runtime_error(name + " failed to undo");
        journal->push_back(
            fmt::format("{} undo {} {}", name, context.Target ? context.Target->ID() : -1, context.Step));
    }
    std::string name;
    std::shared_ptr<Journal> journal;
    // Shared with the Script that built this process, so a test can switch failure on or off after
    // the build, for instance to let Process pass and make Reverse throw. Null means no failure.
    std::shared_ptr<bool> fault;
    std::function<void(ProcessingContext&)> during;
};

struct ChangeView final : ViewProcessOf<Change> {
    explicit ChangeView(std::shared_ptr<Journal> journal) : journal(std::move(journal)) {}
    void ProcessView(GraphAnimationBuilder* builder, Change* data) override {
        if (builder && data) builder->Add(data->name, std::make_shared<Blink>(journal));
    }
    void ReverseView(GraphAnimationBuilder* builder, Change* data) override {
        // The suffix keeps the reversal's animation apart from the one ProcessView adds for the
        // same change.
        if (builder && data) builder->Add(data->name + "-back", std::make_shared<Blink>(journal));
    }
    std::shared_ptr<Journal> journal;
};

// What a builder answers, call by call: true builds a process; once the plan is used up,
// `otherwise`. `asked` journals "<name>@<step>" for every question.
struct Script {
    Script(std::string name, std::deque<bool> plan = {}) : name(std::move(name)), plan(std::move(plan)) {}

    std::string name;
    std::deque<bool> plan;
    // With plan {true, false} and this left false, three calls give a process, null, null; set to
    // true, the third call gives a process again.
    bool otherwise = false;
    bool cleanup = false;
    std::shared_ptr<bool> fault;
    // Runs inside the builder while it is being asked, before the answer is chosen; onProcess
    // below runs later, inside the built process.
    std::function<void()> during;
    // Given to each process it builds, run inside the process.
    std::function<void(ProcessingContext&)> onProcess;
};

// Shared body of the three builders below. Contract is the interface being implemented; Attribute
// fixes which settings type the constructor accepts, although the settings are then kept through
// the base attribute pointer.
template <class Contract, class Attribute>
class ScriptedBuilder : public Contract {
public:
    ScriptedBuilder(Script script, std::shared_ptr<Attribute> settings, std::shared_ptr<Journal> journal,
                    std::shared_ptr<Journal> asked)
        : script(std::move(script)),
          _settings(std::move(settings)),
          journal(std::move(journal)),
          asked(std::move(asked)) {}

    Game::CoreKernel::Processors::Mode Mode() const override { return _mode; }
    void SetMode(Game::CoreKernel::Processors::Mode mode) override { _mode = mode; }
    // Returns a reference to the member itself, so a reference held across SetSettings shows the
    // new settings.
    const std::shared_ptr<const BaseProcessBuilderAttribute>& Settings() const override { return _settings; }
    void SetSettings(std::shared_ptr<const BaseProcessBuilderAttribute> settings) override {
        _settings = std::move(settings);
    }
    void Initialize(std::shared_ptr<IGraphDataContext>, IGraphViewContext*) override {}

    // The question is journaled before anything else, so refused calls and calls whose hook throws
    // are counted too. The hook runs before the plan is read and may therefore still change it.
    std::shared_ptr<FeatureProcess> Answer(int step, bool disableView) {
        asked->push_back(fmt::format("{}@{}", script.name, step));
        if (script.during) script.during();
        bool fires = script.otherwise;
        if (!script.plan.empty()) {
            fires = script.plan.front();
            script.plan.pop_front();
        }
        if (!fires) return nullptr;
        auto data = std::make_shared<Change>(script.name, journal);
        data->Cleanup = script.cleanup;
        // The fault flag is shared, but the hook on the next line is copied: changing
        // script.onProcess later affects processes built afterwards, not this one.
        data->fault = script.fault;
        data->during = script.onProcess;
        // Keeps the latest process reachable for the test; a null answer leaves the previous one
        // here.
        lastBuilt = data;
        std::shared_ptr<ViewProcess> view;
        // With views disabled the process carries data and a null view, so it adds no animation.
        if (!disableView) view = std::make_shared<ChangeView>(journal);
        return std::make_shared<FeatureProcess>(data, view);
    }

    Script script;
    std::shared_ptr<Change> lastBuilt;

protected:
    Game::CoreKernel::Processors::Mode _mode = Game::CoreKernel::Processors::Mode::Gameplay;
    std::shared_ptr<const BaseProcessBuilderAttribute> _settings;
    std::shared_ptr<Journal> journal;
    std::shared_ptr<Journal> asked;
};

class MainBuilder final : public ScriptedBuilder<IFeatureProcessBuilder, ProcessBuilderAttribute> {
public:
    using ScriptedBuilder::ScriptedBuilder;
    std::shared_ptr<FeatureProcess> Build(const std::shared_ptr<ILevelObject>&, bool disableView) override {
        // This Build receives no context and so has no step to report; -1 marks that, as in
        // "main@-1".
        return Answer(-1, disableView);
    }
};

class PostBuilder final : public ScriptedBuilder<IFeaturePostProcessBuilder, PostProcessBuilderAttribute> {
public:
    using ScriptedBuilder::ScriptedBuilder;
    std::shared_ptr<FeatureProcess> Build(ProcessingContext& context, bool disableView) override {
        return Answer(context.Step, disableView);
    }
};

class AutoBuilder final : public ScriptedBuilder<IFeatureAutoProcessBuilder, AutoProcessBuilderAttribute> {
public:
    using ScriptedBuilder::ScriptedBuilder;
    // Answers from a plain flag, apart from the script: it uses up no planned answer and leaves no
    // entry in `asked`.
    bool Required() override { return required; }
    std::shared_ptr<FeatureProcess> Build(ProcessingContext& context, bool disableView) override {
        return Answer(context.Step, disableView);
    }
    bool required = false;
};

}  // namespace ProcessorTesting
