/*
 * Gives tutorial tests a fixture in which nothing moves until the test says so. A test builds
 * descriptors with Tutorial(), hands them to StartLevel and fires the shared trigger; the script's
 * step bodies then write themselves down on the StepBoard and suspend, and opening a gate plus two
 * loop frames carries the run on. Board, profile, dispatcher and analytics belong to the fixture
 * and not to the scene, so what one level stored is still there for the next. Bindings have to be
 * in place before ResolveRoots, both for the project and for a level, because that call builds the
 * eager objects.
 */
#pragma once

// A project container with the real action queue, game states, triggers, requirement
// checker and analytics stand-in, over an in-memory profile; each "level" is a scene
// container with the tutorial installers, torn down at its end. The test script's steps
// wait on gates the test opens, and every step start and end is written down.

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Core/ActionQueue/ActionQueueInstaller.h"
#include "Core/ActionQueue/ActionQueueSettingsInstaller.h"
#include "Core/Analytics/QAN.h"
#include "Core/Analytics/Testing/LoggedEvents.h"
#include "Core/Events/EventDispatcher.h"
#include "Core/Events/EventLayer.h"
#include "Core/Events/HandlesEvents.h"
#include "Core/GameState/GameStateInstaller.h"
#include "Core/Interface/GameState/IGameStateManager.h"
#include "Core/Interface/GameState/InitState.h"
#include "Core/Interface/Profile/IProfileManager.h"
#include "Core/Json/JsonPolymorphBuilder.h"
#include "Core/Requirements/RequirementProjectInstaller.h"
#include "Core/Testing/MemoryProfile.h"
#include "Core/Triggers/TriggerManager.h"
#include "Core/Triggers/TriggersInstaller.h"
#include "Engine/Container/Container.h"
#include "Engine/Log/LogCapture.h"
#include "Engine/Runtime/TestLoop.h"
#include "Engine/Tasks/CompletionSource.h"
#include "Engine/Tasks/WithCancellation.h"
#include "Game/Interface/GameFlow/ITutorialPresenceManager.h"
#include "Game/Tutorial/TutorialEvent.h"
#include "Game/Tutorial/TutorialInstaller.h"
#include "Game/Tutorial/TutorialManager.h"
#include "Game/Tutorial/TutorialProfile.h"
#include "Game/Tutorial/TutorialScript.h"
#include "Game/Tutorial/TutorialsConfig.h"
#include "Game/Tutorial/TutorialsInstaller.h"

namespace TutorialTesting {

using Engine::Tasks::CancellationToken;
using Engine::Tasks::Task;
using Strings = std::vector<std::string>;

// States that take no time and load nothing.
class Instant : public Core::Interface::GameState::IGameState {
public:
    Task<> SwitchScene(std::shared_ptr<Core::Interface::Diagnostics::IScope>) override {
        return Engine::Tasks::CompletedTask();
    }
    Task<> Enter(std::shared_ptr<Core::Interface::Diagnostics::IScope>) override {
        return Engine::Tasks::CompletedTask();
    }
    Task<> Exit(std::shared_ptr<Core::Interface::Diagnostics::IScope>) override {
        return Engine::Tasks::CompletedTask();
    }
};
// Two empty classes, because Enter picks the state by its type.
class MetaState final : public Instant {};
class CoreState final : public Instant {};
// Complete as soon as it is asked for; together with Instant this is why EnterState can expect a
// finished task.
class Cut : public Core::Interface::GameState::IGameStateTransition {
public:
    Task<> Show() override { return Engine::Tasks::CompletedTask(); }
    Task<> Hide() override { return Engine::Tasks::CompletedTask(); }
};

// The trigger the test tutorials bind to; the test fires it.
class LevelStartTrigger final : public Core::Triggers::Trigger {
public:
    // Gives the fixture a public way to the inherited Fire().
    void FireNow() { Fire(); }
};

// What the test scripts did, and the gates their steps wait on.
class StepBoard {
public:
    // A gate opened before its step starts lets the step through at once.
    std::shared_ptr<Engine::Tasks::CompletionSource<>> Gate(const std::string& key) {
        // operator[] leaves a null pointer under a new key, so whoever comes first, step or test,
        // creates the gate and the other one gets the same object.
        auto& gate = _gates[key];
        if (!gate) gate = std::make_shared<Engine::Tasks::CompletionSource<>>();
        return gate;
    }
    // Gates are not closed again: a step that runs a second time under the same name, for example
    // after a restart, passes straight through.
    void Open(const std::string& key) { Gate(key)->TrySetResult(); }
    // The co_await in TestScript::Body rethrows this error, so the step's name ends up in started
    // but not in finished.
    void Fail(const std::string& key) {
        Gate(key)->TrySetException(std::make_exception_ptr(std::runtime_error("step failed")));
    }

    // The answer of CanRun() for the scripts that share this board; flipping it affects them
    // together.
    bool canRun = true;
    Strings started;   // "<tutorial>:<key>"
    Strings finished;  // "<tutorial>:<key>"
    // The stored step of the tutorial as each step body began.
    Strings storedAtStart;

private:
    // Steps look up their gate by "<tutorial>:<key>", so equal step keys in two tutorials do not
    // share one.
    std::map<std::string, std::shared_ptr<Engine::Tasks::CompletionSource<>>> _gates;
};

class TestScript;

// Steps "key" or "key*" (passive), from the config.
class TestScriptConfig final : public Game::Tutorial::TutorialScriptConfig {
public:
    Game::Tutorial::TutorialScriptType ScriptType() const override;
    template <class V>
    void Describe(V& v) {
        // This Describe hides the base's, so the fields of the base are visited through this call.
        TutorialScriptConfig::Describe(v);
        v("Steps", steps);
    }
    Strings steps;
};

// Another config class, to show a config that does not fit its script.
class OtherConfig final : public Game::Tutorial::TutorialScriptConfig {
public:
    Game::Tutorial::TutorialScriptType ScriptType() const override;
    template <class V>
    void Describe(V& v) {
        TutorialScriptConfig::Describe(v);
    }
};

// Names a class that is no tutorial script.
class NotAScriptConfig final : public Game::Tutorial::TutorialScriptConfig {
public:
    Game::Tutorial::TutorialScriptType ScriptType() const override {
        return Game::Tutorial::TutorialScriptType::Of<StepBoard>();
    }
};

// Turns the config's keys into steps that share one body. It keeps no progress of its own: what
// happened goes to the board, and the stored step is read from the record.
class TestScript final
    : public Core::Events::HandlesEvents<TestScript, Game::Tutorial::TutorialScript<TestScriptConfig>> {
public:
    void Inject(Engine::Container::Injector& injector) override {
        // The override replaces the base's Inject, so what the base takes from the injector
        // depends on this call.
        TutorialScript::Inject(injector);
        _board = injector.Get<StepBoard>();
    }
    using TutorialScript::ForceComplete;
    using TutorialScript::IsFirstStep;
    using TutorialScript::Trigger;

protected:
    bool CanRun() override { return _board->canRun; }
    // Step "a" is reported as "id_a", which lets a test tell the analytics id from the step key.
    std::string GetStepAnalyticsId(const std::string& step) override { return "id_" + step; }
    std::vector<TutorialStepData> GetSteps() override {
        std::vector<TutorialStepData> steps;
        // The key is a copy: pop_back on a reference would cut the asterisk out of the config
        // itself, and the next call would no longer see the step as passive.
        for (std::string key : Config()->steps) {
            // "hint*" gives the key "hint" with passive set, "hint" gives the same key without it.
            // The test for empty comes first because back() on an empty string is undefined.
            const bool passive = !key.empty() && key.back() == '*';
            if (passive) key.pop_back();
            // The lambda captures a raw this, so it must not be called once the script is gone;
            // the key goes in by value because the loop variable ends with its pass.
            steps.push_back(
                {[this, key](CancellationToken token) { return Body(key, std::move(token)); }, key, passive});
        }
        return steps;
    }

private:
    // Both parameters are taken by value: a coroutine keeps them in its frame, while references
    // could dangle after the first suspension.
    Task<> Body(std::string key, CancellationToken token) {
        // The frame holds its own reference to the board, so the code after co_await does not
        // touch this, which may be gone when the wait ends.
        const auto board = _board;
        // Tutorial "Intro" with step "a" gives "Intro:a", which is both the log entry and the
        // gate's key.
        const std::string name = Descriptor()->Name() + ":" + key;
        board->started.push_back(name);
        board->storedAtStart.push_back(Record()->Step());
        auto gate = board->Gate(name)->Task();
        // Waits for the gate, but a cancelled token ends the wait too. When the wait ends in an
        // exception the next line is skipped, so finished lists just the steps that ran to their
        // end.
        co_await Engine::Tasks::WithCancellation(std::move(gate), token);
        board->finished.push_back(name);
    }

    std::shared_ptr<StepBoard> _board;
};

// TestScript takes this config as its template argument while this body names TestScript, so the
// definition has to follow both classes.
inline Game::Tutorial::TutorialScriptType TestScriptConfig::ScriptType() const {
    return Game::Tutorial::TutorialScriptType::Of<TestScript>();
}
// Names TestScript, whose config class is TestScriptConfig; that is the mismatch a test can
// provoke.
inline Game::Tutorial::TutorialScriptType OtherConfig::ScriptType() const {
    return Game::Tutorial::TutorialScriptType::Of<TestScript>();
}

// The tutorial events in order: "COMPLETED <name>" / "ABORTED <name>".
class TutorialEvents : public Core::Events::HandlesEvents<TutorialEvents> {
public:
    // Maps the two event types to their handlers; both write into one list, so the order across
    // the types is kept.
    static void DeclareHandlers(Core::Events::HandlerTable<TutorialEvents>& t) {
        t.On(Game::Tutorial::TutorialEvent::COMPLETED, &TutorialEvents::OnCompleted)
            .On(Game::Tutorial::TutorialEvent::ABORTED, &TutorialEvents::OnAborted);
    }
    void OnCompleted(const Game::Tutorial::TutorialEvent& event) {
        seen.push_back("COMPLETED " + event.Descriptor()->Name());
    }
    void OnAborted(const Game::Tutorial::TutorialEvent& event) {
        seen.push_back("ABORTED " + event.Descriptor()->Name());
    }
    Strings seen;
};

// A fixed answer for the level. With Presence(false) the manager's Inject returns before it
// registers the configs, so the level has no live tutorials.
class Presence final : public Game::Interface::GameFlow::ITutorialPresenceManager {
public:
    explicit Presence(bool allowed) : _allowed(allowed) {}
    bool IsAllowed() const override { return _allowed; }

private:
    bool _allowed;
};

// SetUp calls this for each test, so the registrations are repeated within one process.
inline void RegisterTestTypes() {
    Game::Tutorial::TutorialInstaller::RegisterTypes();
    Core::Json::JsonPolymorphBuilder::Register<TestScriptConfig>(
        "TutorialTesting.TestScriptConfig, Game.Tutorial.Tests", Core::Json::JsonPolymorphAttribute());
}

// The guid is the key of the stored progress, the name is what events and board entries show.
// Tutorial("g1", "Intro", {"a", "b*"}) logs "Intro:a" and "Intro:b", while StoredStep and
// Completed are asked with "g1".
inline std::shared_ptr<Game::Tutorial::TutorialScriptDescriptor> Tutorial(
    const std::string& guid, const std::string& name, Strings steps, bool background = false,
    std::vector<Core::Interface::Triggers::TriggerData> triggers = {
        Core::Interface::Triggers::TriggerData("LevelStartTrigger")}) {
    auto config = std::make_shared<TestScriptConfig>();
    config->steps = std::move(steps);
    config->SetTriggers(std::move(triggers));
    return std::make_shared<Game::Tutorial::TutorialScriptDescriptor>(
        Game::Tutorial::TutorialScriptReference(guid), name, std::move(config), background);
}

// What the tutorial scene needs from the project: the action queue (a row for "Tutorial"),
// the game states, the triggers with the test's start trigger, the requirement checker, the
// analytics service and the step board. The profile and the dispatcher are bound by the caller.
inline void InstallTutorialContext(Engine::Container::Container& project,
                                   const std::shared_ptr<StepBoard>& board,
                                   const std::shared_ptr<Core::Analytics::QAN>& analytics) {
    // Foreground tutorials are queued under TutorialActionPriorities::Tutorial, so Action has to
    // equal that name, and Group has to equal the name of the group listed below. Background
    // tutorials bypass the queue and do not need the row.
    Core::ActionQueue::ActionPriority row;
    row.Scope = "GLOBAL";
    row.Group = "Tutorials";
    row.Action = "Tutorial";
    project.Install<Core::ActionQueue::ActionQueueSettingsInstaller>(
        std::make_shared<Core::ActionQueue::ActionPriorityConfig>(
            std::vector<Core::ActionQueue::ActionPriorityGroup>{{"Tutorials", true}}, std::vector{row}));
    project.Install<Core::ActionQueue::ActionQueueInstaller>();
    project.Install<Core::GameState::GameStateInstaller>();
    // One instance under both types: the trigger the fixture resolves and fires is the one found
    // under the Trigger base. With two instances FireNow would fire one that no script listens to.
    project.Bind<Core::Triggers::Trigger, LevelStartTrigger>().To<LevelStartTrigger>().AsSingle();
    project.Install<Core::Triggers::TriggersInstaller>();
    project.Install<Core::Requirements::RequirementProjectInstaller>();
    project.Bind<Core::Analytics::QAN>().FromInstance(analytics);
    // Bound as an existing instance, so the test reads the same board the scripts write to.
    project.Bind<StepBoard>().FromInstance(board);
}

// Enters the state at once; the queue drains on the frames after.
template <class TState>
void EnterState(Core::Interface::GameState::IGameStateManager& states, Engine::Runtime::TestLoop& loop) {
    auto task = states.Enter<TState, Cut>();
    // A fatal assertion returns from this helper and not from the test, so after a failure the
    // caller goes on and the two frames are skipped.
    ASSERT_TRUE(task.IsCompletedSuccessfully());
    loop.StepFrames(2);
}

// The fixture owns the containers and what outlives a level. The scene and its manager exist
// between StartLevel and EndLevel; outside that span both pointers are null.
class TutorialTest : public ::testing::Test {
protected:
    void SetUp() override {
        RegisterTestTypes();
        // The switch is one variable for the whole process, so a value left by an earlier test
        // would decide whether this one registers its tutorials.
        Game::Tutorial::TutorialManager::SetIsEnabled(true);
        InstallTutorialContext(*project, board, analytics);
        project->Bind<Core::Events::EventDispatcher>().FromInstance(dispatcher);
        project->Bind<Core::Interface::Profile::IProfileManager>().FromInstance(profile);
        // NonLazy has ResolveRoots build the listener, so it exists before the first level can
        // raise an event.
        project->Bind<TutorialEvents>().AsSingle().NonLazy();
        project->ResolveRoots();
        events = project->Resolve<TutorialEvents>();
        states = project->Resolve<Core::Interface::GameState::IGameStateManager>();
        trigger = project->Resolve<LevelStartTrigger>();
        // Passes the loop's late tick on to the root container. The lambda holds a raw pointer, so
        // the subscription must end before root goes, as TearDown does.
        lateTick =
            loop.Loop().Subscribe(Engine::Runtime::Phase::LateTick, [c = root.get()] { c->LateTick(); });
        // Each Enter also runs two frames, so a test body starts in CoreState with those frames
        // behind it.
        Enter<Core::Interface::GameState::InitState>();
        Enter<CoreState>();
    }
    // Goes from the inside out: the scene, the tick with its raw pointer to root, the project,
    // then root. Turning the switch on again undoes a test that turned it off.
    void TearDown() override {
        EndLevel();
        lateTick.Reset();
        project->Teardown();
        root->Teardown();
        Game::Tutorial::TutorialManager::SetIsEnabled(true);
    }

    template <class TState>
    void Enter() {
        EnterState<TState>(*states, loop);
    }

    // A level's scene with the tutorial installers; the manager registers at once.
    void StartLevel(std::vector<std::shared_ptr<Game::Tutorial::TutorialsConfig>> configs,
                    std::shared_ptr<Presence> presence = nullptr) {
        // Ends a level that is still open, so two StartLevel calls in a row act out a move to the
        // next level with the same profile and board.
        EndLevel();
        scene = project->CreateChild("Level");
        // Bound just when given: the manager asks for it with TryGet and registers without it. It
        // has to be there before ResolveRoots, since the manager reads it in Inject.
        if (presence)
            scene->Bind<Game::Interface::GameFlow::ITutorialPresenceManager>().FromInstance(presence);
        scene->Install<Game::Tutorial::TutorialInstaller>();
        scene->Install<Game::Tutorial::TutorialsInstaller>(std::move(configs));
        scene->ResolveRoots();
        // The manager is a single, already made by ResolveRoots; this fetches that instance and
        // registers nothing anew.
        manager = scene->Resolve<Game::Tutorial::TutorialManager>();
    }
    void StartLevel(std::shared_ptr<Game::Tutorial::TutorialsConfig> config) {
        StartLevel(std::vector<std::shared_ptr<Game::Tutorial::TutorialsConfig>>{std::move(config)});
    }
    void EndLevel() {
        // The fixture lets go first, so it is not what keeps the manager alive past the scene. The
        // null test below allows a call with no level open, as in the first StartLevel or in
        // TearDown after a test that closed its own.
        manager.reset();
        if (scene) scene->Teardown();
        scene.reset();
    }
    // Fires the start trigger and lets the queue run what became ready.
    void Fire() {
        trigger->FireNow();
        loop.StepFrames(2);
    }
    // Takes the full board name, as in Open("Intro:a"); the two frames let the resumed script
    // reach its next step.
    void Open(const std::string& step) {
        board->Open(step);
        loop.StepFrames(2);
    }
    std::shared_ptr<Game::Tutorial::TutorialProfile> Tutorials() {
        return profile->Get<Game::Tutorial::TutorialProfile>();
    }
    std::string StoredStep(const std::string& guid) {
        std::shared_ptr<Game::Tutorial::TutorialRecord> record;
        return Tutorials()->TryGetRecord(Game::Tutorial::TutorialScriptReference(guid), record)
                   ? record->Step()
                   : "<none>";
    }
    // Asks the profile and not the manager, so it also works after EndLevel.
    bool Completed(const std::string& guid) {
        return Tutorials()->IsCompleted(Game::Tutorial::TutorialScriptReference(guid));
    }

    Engine::Runtime::TestLoop loop;
    Engine::Log::LogCapture log;
    // Declaration order matters from here: dispatcher and project are made from root, and logged
    // takes analytics, so they have to stand below what they use.
    std::shared_ptr<Engine::Container::Container> root = Engine::Container::Container::CreateRoot();
    std::shared_ptr<Core::Events::EventDispatcher> dispatcher = Core::Events::AttachEventLayer(*root);
    std::shared_ptr<Engine::Container::Container> project = root->CreateChild("Project");
    std::shared_ptr<Core::Testing::MemoryProfile> profile = std::make_shared<Core::Testing::MemoryProfile>();
    std::shared_ptr<Core::Analytics::QAN> analytics = std::make_shared<Core::Analytics::QAN>();
    Core::Analytics::Testing::LoggedEvents logged{analytics};
    std::shared_ptr<StepBoard> board = std::make_shared<StepBoard>();
    std::shared_ptr<TutorialEvents> events;
    std::shared_ptr<Core::Interface::GameState::IGameStateManager> states;
    std::shared_ptr<LevelStartTrigger> trigger;
    Engine::Runtime::Subscription lateTick;
    std::shared_ptr<Engine::Container::Container> scene;
    std::shared_ptr<Game::Tutorial::TutorialManager> manager;
};

}  // namespace TutorialTesting
