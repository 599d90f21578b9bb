/*
 * Runs the journey map in a test against in-memory collaborators, with a container tree of root,
 * project and one scene per home visit. A test usually sets the levels, enters home, reports the
 * state change so that the walk is queued, and starts that action itself while stepping the loop.
 * Profile, progression, queue and gateway belong to the fixture and outlive a visit, so a test can
 * leave home, enter again and see what was kept.
 */
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Core/Events/EventDispatcher.h"
#include "Core/Events/EventLayer.h"
#include "Core/Events/HandlerTable.h"
#include "Core/Events/HandlesEvents.h"
#include "Core/Interface/ActionQueue/IActionQueue.h"
#include "Core/Interface/ActionQueue/QueueAction.h"
#include "Core/Interface/ActionQueue/Testing/QueueFakes.h"
#include "Core/Interface/GameState/GameStateEvent.h"
#include "Core/Interface/Profile/IProfileManager.h"
#include "Core/Testing/MemoryProfile.h"
#include "Engine/Container/Container.h"
#include "Engine/Runtime/TestLoop.h"
#include "Engine/Scene/SceneManager.h"
#include "Engine/Scene/TemplateRegistry.h"
#include "Engine/Tasks/CancellationTokenSource.h"
#include "Engine/Tween/Tweens.h"
#include "Game/Interface/GameFlow/IGameStateGateway.h"
#include "Game/Interface/GameFlow/Testing/RecordingGateway.h"
#include "Game/Interface/Levels/ILevelInfo.h"
#include "Game/Interface/Progression/IProgressionManager.h"
#include "Game/JourneyMeta/JourneyInstaller.h"
#include "Game/JourneyMeta/JourneyManager.h"
#include "Game/JourneyMeta/JourneyProfile.h"
#include "Game/JourneyMeta/JourneyTemplates.h"
#include "Game/JourneyMeta/View/BoardView.h"
#include "Game/JourneyMeta/View/CellView.h"
#include "Game/JourneyMeta/View/JourneyEvent.h"
#include "Game/JourneyMeta/View/TokenView.h"
#include "Game/JourneyMeta/View/ViewConfig.h"
#include "Game/JourneyMeta/View/ViewManager.h"

namespace JourneyTesting {

using Game::Interface::Levels::Difficulty;

class LevelInfo final : public Game::Interface::Levels::ILevelInfo {
public:
    explicit LevelInfo(Difficulty difficulty) : _difficulty(difficulty) {}
    Difficulty GetDifficulty() const override { return _difficulty; }

private:
    Difficulty _difficulty;
};

// A player at a settable global level; a level's difficulty is Normal unless listed.
class Progression final : public Game::Interface::Progression::IProgressionManager {
public:
    int GlobalLevelID() const override { return level; }
    std::string ActiveGroupID() const override { return group; }
    int ActiveGroupLoop() const override { return 0; }
    int GroupLevelID() const override { return groupLevel; }
    int WinStreak() const override { return 0; }
    int LoseStreak() const override { return 0; }
    bool DeferredLose() const override { return false; }
    // Uses the same lookup as other ids, so a difficulty listed for the player's level shows here
    // too.
    std::shared_ptr<Game::Interface::Levels::ILevelInfo> GetCurrentLevel() const override {
        return GetProgressionLevel(level);
    }
    // Finds nothing for any group and leaves the out argument as it was.
    bool TryGetLevel(const std::string&, int,
                     std::shared_ptr<Game::Interface::Levels::ILevelInfo>&) const override {
        return false;
    }
    std::shared_ptr<Game::Interface::Levels::ILevelInfo> GetProgressionLevel(int id) const override {
        // The first match wins when an id is listed twice. With one pair for id 3, id 3 gets its
        // difficulty and id 4 gets Normal; the result is never null.
        for (const auto& [at, difficulty] : difficulties)
            if (at == id) return std::make_shared<LevelInfo>(difficulty);
        return std::make_shared<LevelInfo>(Difficulty::Normal);
    }
    void LevelWin(bool) override {}
    void LevelStart() override {}
    void LevelLose() override {}
    void ResetStats() override {}
    void Deferred(int, bool) override {}

    int level = 0;
    std::string group = "base";
    int groupLevel = 0;
    std::vector<std::pair<int, Difficulty>> difficulties;
};

// Keeps what is queued; a test runs it as the queue would: injected from the scene
// container, then executed with the queue's token.
using RecordingQueue = Core::Interface::ActionQueue::Testing::RecordingQueue;

using Gateway = Game::Interface::GameFlow::Testing::RecordingGateway;

// Counts the walk's arrival events.
class Arrivals final : public Engine::Container::IInjectable, public Core::Events::HandlesEvents<Arrivals> {
public:
    void Inject(Engine::Container::Injector&) override {}
    static void DeclareHandlers(Core::Events::HandlerTable<Arrivals>& table) {
        table.On(Game::JourneyMeta::View::JourneyEvent::LEVEL_CHANGE, &Arrivals::OnArrival, 0);
    }
    void OnArrival() { ++count; }
    int count = 0;
};

// The application container with the map's collaborators, and one home scene container per
// visit, as the home state makes them.
class JourneyFixture : public ::testing::Test {
protected:
    JourneyFixture() {
        // Scene and template registry are process-wide, so leftovers of an earlier test go first.
        // Registering has to follow Clear, which would otherwise drop the new templates.
        Engine::Scene::SceneManager::Instance().Reset();
        Engine::Scene::TemplateRegistry::Instance().Clear();
        Game::JourneyMeta::JourneyTemplates::Register();
        root = Engine::Container::Container::CreateRoot();
        dispatcher = Core::Events::AttachEventLayer(*root);
        project = root->CreateChild("Project");
        // The very dispatcher of the event layer is bound, so code that resolves one and a test
        // that dispatches by hand use the same object.
        project->Bind<Core::Events::EventDispatcher>().FromInstance(dispatcher);
        // These are bound as instances, so what a test changes on the fixture's fields is what the
        // map's code resolves.
        project->Bind<Core::Interface::Profile::IProfileManager>().FromInstance(profile);
        project->Bind<Game::Interface::Progression::IProgressionManager>().FromInstance(progression);
        project->Bind<Core::Interface::ActionQueue::IActionQueue>().FromInstance(queue);
        project->Bind<Game::Interface::GameFlow::IGameStateGateway>().FromInstance(gateway);
        project->ResolveRoots();
        project->Inject(arrivals);
        // Replaces the default before a visit can start; the installer of each visit is given this
        // same config object.
        config->CellOffset = 0.25f;
    }
    ~JourneyFixture() override {
        // Containers are torn down from the innermost out: scene, project, root. Tweens, scene
        // objects and templates are cleared only after that.
        LeaveHome();
        project->Teardown();
        root->Teardown();
        Engine::Tween::Tweens::KillAll();
        Engine::Scene::SceneManager::Instance().Reset();
        Engine::Scene::TemplateRegistry::Instance().Clear();
    }

    // SetLevels(4, 5) leaves the stored level one behind the global one; once the walk has
    // started, Stored() answers 5.
    void SetLevels(int stored, int global) {
        profile->Get<Game::JourneyMeta::JourneyProfile>()->SetCurrentLevel(stored);
        progression->level = global;
    }

    // A new home scene container with the map installed, its map built.
    void EnterHome() {
        // Makes a second call a fresh visit: the old scene container and queued actions go, while
        // profile and progression carry over.
        LeaveHome();
        scene = project->CreateChild("Home");
        Game::JourneyMeta::JourneyInstaller installer(config);
        scene->Install(installer);
        scene->ResolveRoots();
        journey = scene->Resolve<Game::JourneyMeta::JourneyManager>();
        views = scene->Resolve<Game::JourneyMeta::View::ViewManager>();
        // Building is a task that may need several loop steps; it gets at most 60. A failed ASSERT
        // returns from this method only, so the calling test runs on unless it checks for the
        // failure.
        auto built = journey->Initialize();
        ASSERT_TRUE(loop.StepUntil([&] { return built.IsCompleted(); }, 60));
        // A task also counts as completed when it failed or was cancelled, hence the second check.
        ASSERT_TRUE(built.IsCompletedSuccessfully());
    }

    void LeaveHome() {
        // The fixture's own pointers are dropped before the teardown, so they do not hold the
        // visit's objects past it. Without a visit this only clears the queue.
        journey.reset();
        views.reset();
        if (scene) scene->Teardown();
        scene.reset();
        queue->queued.clear();
    }

    // The home state's change has completed: the map queues its walk then.
    void StateChanged() {
        dispatcher->Dispatch(Core::Interface::GameState::GameStateEvent(
            Core::Interface::GameState::GameStateEvent::CHANGED, {}, {}));
    }

    // Runs the first queued action as the queue does; the task is returned still running.
    Engine::Tasks::Task<> StartQueued(Engine::Tasks::CancellationToken token = {}) {
        // With nothing queued, at() throws and the test fails there. The action stays in the list
        // until LeaveHome clears it.
        auto action = queue->queued.at(0).second;
        // Injected from the scene container, because the view manager belongs to the visit; this
        // must come before Execute, or the action finds no services and ends at once.
        scene->Inject(std::static_pointer_cast<Core::Interface::ActionQueue::QueueAction>(action));
        // Handed back without waiting, so a test can look at the map in the middle of the walk or
        // cancel it through the token.
        return action->Execute(token);
    }

    int Stored() const { return profile->Get<Game::JourneyMeta::JourneyProfile>()->CurrentLevel(); }

    // Valid only during a visit, as views is null before EnterHome and after LeaveHome.
    std::vector<std::shared_ptr<Game::JourneyMeta::View::CellView>> Cells() const {
        return views->Board()->GetComponentsInChildren<Game::JourneyMeta::View::CellView>(true);
    }

    // The first member, so it is destroyed last, after the containers and services below.
    Engine::Runtime::TestLoop loop;
    std::shared_ptr<Engine::Container::Container> root;
    std::shared_ptr<Core::Events::EventDispatcher> dispatcher;
    std::shared_ptr<Engine::Container::Container> project;
    std::shared_ptr<Engine::Container::Container> scene;
    std::shared_ptr<Core::Testing::MemoryProfile> profile = std::make_shared<Core::Testing::MemoryProfile>();
    std::shared_ptr<Progression> progression = std::make_shared<Progression>();
    std::shared_ptr<RecordingQueue> queue = std::make_shared<RecordingQueue>();
    std::shared_ptr<Gateway> gateway = std::make_shared<Gateway>();
    std::shared_ptr<Arrivals> arrivals = std::make_shared<Arrivals>();
    // Made before the constructor body runs, thus before the templates are registered; the config
    // only names them.
    std::shared_ptr<Game::JourneyMeta::View::ViewConfig> config =
        Game::JourneyMeta::JourneyTemplates::DefaultConfig();
    // Set by EnterHome and empty between visits, as is views.
    std::shared_ptr<Game::JourneyMeta::JourneyManager> journey;
    std::shared_ptr<Game::JourneyMeta::View::ViewManager> views;
};

}  // namespace JourneyTesting
