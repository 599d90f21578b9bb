/*
 * Builds an application container in which the real game-state manager works with fakes that write
 * to one shared journal, so a test can compare a whole state change as a list of strings. SetUp
 * prepares the scenes, the context template and the configurations; Start then binds them with the
 * chosen optional services and resolves the manager. After that, Enter requests a change and
 * Finish steps the loop until its task ends. The manager and holder are null until Start. The
 * journal, scene manager and template registry outlive a single test, so SetUp resets them.
 */
#pragma once

#include <gtest/gtest.h>

#include <fmt/format.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Core/Common/Scene/EventSystemContainer.h"
#include "Core/Events/EventDispatcher.h"
#include "Core/Events/EventLayer.h"
#include "Core/Events/HandlesEvents.h"
#include "Core/GameState/GameState.h"
#include "Core/GameState/GameStateConfig.h"
#include "Core/GameState/GameStateInstaller.h"
#include "Core/GameState/GameStateManager.h"
#include "Core/GameState/StateSceneContext.h"
#include "Core/Interface/ActionQueue/IActionQueueExecutor.h"
#include "Core/Interface/Diagnostics/IDiagnostics.h"
#include "Core/Interface/GameState/GameStateContext.h"
#include "Core/Interface/GameState/GameStateEvent.h"
#include "Core/Interface/GameState/IGameStateContainer.h"
#include "Core/Interface/GameState/IGameStateHolder.h"
#include "Core/Interface/GameState/IGameStateTransition.h"
#include "Core/Interface/GameState/IHUDManager.h"
#include "Core/Interface/GameState/InitState.h"
#include "Core/Interface/GameState/TransitionEvent.h"
#include "Engine/Container/Container.h"
#include "Engine/Log/LogCapture.h"
#include "Engine/Runtime/TestLoop.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/Scene.h"
#include "Engine/Scene/SceneManager.h"
#include "Engine/Scene/TemplateRegistry.h"
#include "Engine/Tasks/Awaitables.h"
#include "Engine/Tasks/Task.h"

namespace StateTesting {

using Core::Interface::GameState::GameStateEvent;
using Core::Interface::GameState::StateType;
using Core::Interface::GameState::TransitionEvent;
using Engine::Tasks::Task;

// The static inside an inline function is one object for the whole program, so fakes and tests in
// different source files see the same journal.
inline std::vector<std::string>& Journal() {
    static std::vector<std::string> journal;
    return journal;
}

// Returns -1 when there is no event system, so a check for 0 also proves that one exists.
inline int Blockers() {
    auto events = Core::Common::EventSystemContainer::Instance();
    return events ? events->Counter() : -1;
}

class HomeParams : public Core::Interface::GameState::IGameStateParams {
public:
    explicit HomeParams(int level) : level(level) {}
    int level;
};

// The inherited constructors let the template's installer build it from a HomeParams pointer,
// which is null when a change passes no parameters.
class HomeContext : public Core::Interface::GameState::GameStateContext<HomeParams> {
public:
    using GameStateContext::GameStateContext;
};

class Controller : public Core::Interface::GameState::IGameStateController {
public:
    explicit Controller(std::string name) : _name(std::move(name)) {}
    Task<> Initialize() override {
        Journal().push_back(_name + " initialize");
        return Engine::Tasks::CompletedTask();
    }
    void Dispose() override { Journal().push_back(_name + " dispose"); }

private:
    std::string _name;
};
// The fixed name gives the container a default constructor to call. Every state below uses this
// controller, so its entries begin with "home" whichever state is running.
class HomeController : public Controller {
public:
    HomeController() : Controller("home") {}
};

// Per-state data of a service in the state's container.
class StateCache : public Core::Interface::GameState::IGameStateContainer {
public:
    void Clear() override { Journal().push_back("cache clear"); }
};

// Has no content because its type name is all that matters: it appears in the "hud create" entry.
class HomeHUD {};

// The states below share the same context, controller and HUD types and differ in name alone,
// which is what pairs them with a configuration.
class HomeState final : public Core::GameState::GameState<HomeContext, HomeController, HomeHUD> {};
class LevelState final : public Core::GameState::GameState<HomeContext, HomeController, HomeHUD> {};
// No configuration names it.
class LostState final : public Core::GameState::GameState<HomeContext, HomeController, HomeHUD> {};
// Its scene is not registered.
class BrokenState final : public Core::GameState::GameState<HomeContext, HomeController, HomeHUD> {};

class HUDManager : public Core::Interface::GameState::IHUDManager {
public:
    Task<> CreateHUD(const std::type_info& type, std::string guid) override {
        // The guid is the HUD value set in Configure, so entering HomeState writes "hud create
        // HomeHUD hud-HomeState".
        Journal().push_back(fmt::format("hud create {} {}", Core::Events::SimpleTypeName(type), guid));
        return Engine::Tasks::CompletedTask();
    }
    Task<> Show() override {
        // Reads the counter at the moment of the call, which records whether input was still
        // blocked while the HUD was being shown.
        Journal().push_back(fmt::format("hud show (blockers {})", Blockers()));
        return Engine::Tasks::CompletedTask();
    }
    Task<> Hide() override {
        Journal().push_back("hud hide");
        return Engine::Tasks::CompletedTask();
    }
    void RemoveHUD() override { Journal().push_back("hud remove"); }
};

// Shows and hides at once, or waits a frame each way.
class Transition : public Core::Interface::GameState::IGameStateTransition {
public:
    // The entry is written before the wait, and the wait keeps a change unfinished when Enter
    // returns. The test of refused requests depends on that.
    Task<> Show() override {
        Journal().push_back("transition show");
        co_await Engine::Tasks::NextFrame();
    }
    Task<> Hide() override {
        Journal().push_back("transition hide");
        co_await Engine::Tasks::NextFrame();
    }
};

class Executor : public Core::Interface::ActionQueue::IActionQueueExecutor {
public:
    void Terminate() override { Journal().push_back("queue terminate"); }
    void Prepare() override { Journal().push_back("queue prepare"); }
    void Execute() override { Journal().push_back("queue execute"); }
};

class Scope : public Core::Interface::Diagnostics::IScope {
public:
    // The list is borrowed, not owned, so it must outlive this scope and the children that inherit
    // the pointer.
    explicit Scope(std::vector<std::string>* log) : _log(log) {}
    std::shared_ptr<IScope> StartChild(std::string operation) override {
        _log->push_back(operation);
        return std::make_shared<Scope>(_log);
    }
    // Ends are not recorded, so the tests can check which scopes start and in what order, but not
    // when they close.
    void Dispose() override {}

private:
    std::vector<std::string>* _log;
};

class Diagnostics : public Core::Interface::Diagnostics::IDiagnostics {
public:
    std::shared_ptr<Core::Interface::Diagnostics::IScope> StartScope(std::string name, std::string operation,
                                                                     std::string description) override {
        // Joins the three parts with single spaces. A description that begins with a space, as it
        // does when the old state's name is empty, therefore shows up as two spaces.
        scopes.push_back(fmt::format("{} {} {}", name, operation, description));
        return std::make_shared<Scope>(&children);
    }
    // Stored as a list with one element, so the size of tags counts calls, whether they set one
    // tag or several.
    void SetTag(std::string tag, std::string value) override { tags.push_back({{tag, value}}); }
    void SetTags(const Core::Interface::Diagnostics::TagList& list) override { tags.push_back(list); }
    void AddBreadcrumb(std::string, std::string, std::string,
                       const Core::Interface::Diagnostics::BreadcrumbData&) override {}

    std::vector<std::string> scopes;
    std::vector<std::string> children;
    std::vector<Core::Interface::Diagnostics::TagList> tags;
};

// Writes every phase event into the journal.
class Listener : public Core::Events::HandlesEvents<Listener>, public Engine::Container::IInjectable {
public:
    // Needs no services; being injectable is what lets Start pass it to the container and so
    // connect its handlers.
    void Inject(Engine::Container::Injector&) override {}
    static void DeclareHandlers(Core::Events::HandlerTable<Listener>& t) {
        for (const char* type : {TransitionEvent::SHOW_INITIATION, TransitionEvent::SHOW_COMPLETION,
                                 TransitionEvent::HIDE_INITIATION, TransitionEvent::HIDE_COMPLETION})
            t.On(type, &Listener::OnTransition);
        for (const char* type : {GameStateEvent::CHANGE, GameStateEvent::CHANGED, GameStateEvent::READY})
            t.On(type, &Listener::OnState);
    }
    // Writes "type prev>curr", for example "TransitionEvent.SHOW_INITIATION HomeState>LevelState".
    // An absent previous state has an empty name, which gives "TransitionEvent.SHOW_INITIATION
    // >HomeState".
    void OnTransition(const TransitionEvent& e) {
        Journal().push_back(fmt::format("{} {}>{}", e.Type(), e.PrevState().Name(), e.CurrState().Name()));
    }
    void OnState(const GameStateEvent& e) {
        Journal().push_back(fmt::format("{} {}>{}", e.Type(), e.PrevState().Name(), e.CurrState().Name()));
    }
};

// The application container with the game-state machine, a HUD manager and the
// configurations of HomeState and LevelState; scenes "Home" and "Level".
class StateFixture : public ::testing::Test {
protected:
    void SetUp() override {
        Journal().clear();
        // Must come before the registrations and the event system below, so that they start from
        // an empty scene manager.
        scenes.Reset();
        // StateSceneContext::Run falls back to this container when a scene has none of its own,
        // which is how a state's bindings can reach the holder in project.
        scenes.SetParentContainer(project);
        Engine::Scene::TemplateRegistry::Instance().Clear();
        for (const char* name : {"Home", "Level"}) {
            scenes.RegisterScene(name, [](Engine::Scene::Scene&) {});
        }
        // Journals loads as they happen, so "scene Home" marks the place of the scene switch among
        // the other steps.
        sceneLoaded = scenes.SceneLoaded.Add([](Engine::Scene::Scene& scene, Engine::Scene::LoadSceneMode) {
            Journal().push_back("scene " + scene.Name());
        });
        Engine::Scene::TemplateRegistry::Instance().Register("Test/StateContext", [] {
            auto root = Engine::Scene::GameObject::Create("StateContext");
            root->AddComponent<Core::GameState::StateSceneContext>()->AddInstaller(
                [](Engine::Container::Container& c) {
                    // Runs when the state's container is built, not when the template is
                    // registered, so it sees the parameters of the change in progress. That works
                    // because the manager writes the holder before it switches scenes.
                    auto holder = c.Resolve<Core::Interface::GameState::IGameStateHolder>();
                    c.Bind<HomeContext>().FromInstance(std::make_shared<HomeContext>(
                        std::dynamic_pointer_cast<HomeParams>(holder->Params())));
                    // Bound in the state's own container, so a later state gets a new controller
                    // and not the one already disposed.
                    c.Bind<HomeController>().AsSingle();
                    c.Bind<Core::Interface::GameState::IGameStateContainer>().To<StateCache>().AsSingle();
                });
            return root;
        });
        // Supplies the counter that Blockers() reads; without it the journal would show -1.
        auto events = Engine::Scene::GameObject::Create("EventSystem");
        events->AddComponent<Core::Common::EventSystemContainer>();

        Configure("HomeState", "Home");
        Configure("LevelState", "Level");
        // "Nowhere" is deliberately absent from the scenes registered above, so this state is
        // configured but fails when its scene is to load. LostState gets no configuration at all.
        Configure("BrokenState", "Nowhere");
    }
    // The scene manager and the template registry outlive the fixture, so the handler, scenes and
    // template it gave them are withdrawn here.
    void TearDown() override {
        scenes.SceneLoaded.Remove(sceneLoaded);
        scenes.Reset();
        Engine::Scene::TemplateRegistry::Instance().Clear();
    }

    // Has an effect only before Start, which binds the collected configurations.
    void Configure(std::string state, std::string scene) {
        auto config = std::make_shared<Core::GameState::GameStateConfig>();
        config->StateName = std::move(state);
        config->Scene = std::move(scene);
        config->SceneContext = "Test/StateContext";
        // Reads the name back from config because the state parameter has already been moved from.
        config->HUD = "hud-" + config->StateName;
        configs.push_back(config);
    }

    // Binds what the test chose and resolves the manager.
    void Start(bool withExecutor = true, bool withDiagnostics = true) {
        for (auto& config : configs) project->Bind<Core::GameState::GameStateConfig>().FromInstance(config);
        project->Bind<Core::Interface::GameState::IHUDManager>().FromInstance(hud);
        // Optional services have to be bound before the roots are resolved below, since the
        // manager is given its dependencies when it is created.
        if (withExecutor)
            project->Bind<Core::Interface::ActionQueue::IActionQueueExecutor>().FromInstance(executor);
        if (withDiagnostics)
            project->Bind<Core::Interface::Diagnostics::IDiagnostics>().FromInstance(diagnostics);
        project->Install<Core::GameState::GameStateInstaller>();
        project->ResolveRoots();
        // Connected before the test can request a change, so the journal starts with the first
        // phase event.
        project->Inject(listener);
        manager = project->Resolve<Core::GameState::GameStateManager>();
        holder = project->Resolve<Core::Interface::GameState::IGameStateHolder>();
    }

public:
    template <class TState>
    Task<> Enter(std::shared_ptr<Core::Interface::GameState::IGameStateParams> params = nullptr) {
        // Passes no scope, so the manager opens its own through diagnostics when that service is
        // bound. A test that wants to supply one calls manager->Enter directly.
        return manager->Enter<TState, Transition>(std::move(params));
    }
    // Steps until the task ends; false when it did not within the budget.
    bool Finish(const Task<>& task, int frames = 60) {
        // A faulted task counts as ended too, so true does not mean success; callers check
        // IsCompletedSuccessfully or IsFaulted afterwards.
        return loop.StepUntil([&] { return task.IsCompleted(); }, frames);
    }

protected:
    Engine::Runtime::TestLoop loop;
    Engine::Scene::SceneManager& scenes = Engine::Scene::SceneManager::Instance();
    Engine::Log::LogCapture log;
    // Member initializers run in declaration order, so root must stay above dispatcher and
    // project, which are made from it. The event layer is attached to root before the child
    // container is created.
    std::shared_ptr<Engine::Container::Container> root = Engine::Container::Container::CreateRoot();
    std::shared_ptr<Core::Events::EventDispatcher> dispatcher = Core::Events::AttachEventLayer(*root);
    std::shared_ptr<Engine::Container::Container> project = root->CreateChild("Project");
    std::vector<std::shared_ptr<Core::GameState::GameStateConfig>> configs;
    std::shared_ptr<HUDManager> hud = std::make_shared<HUDManager>();
    std::shared_ptr<Executor> executor = std::make_shared<Executor>();
    std::shared_ptr<Diagnostics> diagnostics = std::make_shared<Diagnostics>();
    std::shared_ptr<Listener> listener = std::make_shared<Listener>();
    std::shared_ptr<Core::GameState::GameStateManager> manager;
    std::shared_ptr<Core::Interface::GameState::IGameStateHolder> holder;
    Engine::Runtime::Signal<Engine::Scene::Scene&, Engine::Scene::LoadSceneMode>::Handle sceneLoaded{};
};

}  // namespace StateTesting
