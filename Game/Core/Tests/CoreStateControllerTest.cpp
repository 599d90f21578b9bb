/*
 * Runs the level state's controller in a container like the real one and checks its entry, its
 * release of content locks, its tutorial permission and its answers to the settings events. Scene
 * puts the event layer, the state holder and the progression into a root container and the level's
 * own services into a child, then lets CoreInstaller supply the controller. The fakes share one
 * journal, so the order of calls across different services can be compared. Flows of the win/lose
 * fake stay pending, which makes any wait for them visible.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Core/Events/EventDispatcher.h"
#include "Core/Events/EventLayer.h"
#include "Core/Interface/Content/IContentModel.h"
#include "Core/Interface/GameState/IGameStateHolder.h"
#include "Engine/Container/Container.h"
#include "Engine/Log/LogCapture.h"
#include "Engine/Runtime/TestLoop.h"
#include "Engine/Tasks/CompletionSource.h"
#include "Game/Core/CoreInstaller.h"
#include "Game/Core/CoreStateController.h"
#include "Game/Interface/GameFlow/EditorGameParams.h"
#include "Game/Interface/Progression/IProgressionManager.h"
#include "Game/Interface/Progression/Testing/ProgressionStub.h"
#include "Game/Interface/Quillon/IGameplayWinLoseManager.h"
#include "Game/Settings/SettingsEvent.h"

namespace {

using Game::Interface::GameFlow::CoreStateParams;
using Game::Interface::GameFlow::GameParams;
using Game::LevelPlay::CoreStateController;
using Journal = std::vector<std::string>;

// A content model of which only the lock bits matter here. SetMutex replaces the whole value, so a
// controller that wrote its own bit without keeping the others would be seen at once.
class Model final : public Core::Interface::Content::IContentModel {
public:
    explicit Model(int mutex) : _mutex(mutex) {}
    const std::string& ID() const override { return _id; }
    const std::string& Type() const override { return _id; }
    std::int32_t Version() const override { return 1; }
    bool IsCompleted() const override { return true; }
    Core::Interface::Content::ContentStatus Status() const override {
        return Core::Interface::Content::ContentStatus::Success;
    }
    int Mutex() const override { return _mutex; }
    void SetMutex(int mutex) override { _mutex = mutex; }
    const std::string& Content() const override { return _id; }
    std::int32_t Generation() const override { return 1; }
    const std::shared_ptr<Core::Quorrel::Campaign>& Campaign() const override { return _campaign; }
    const Core::Quorrel::Distribution* Distribution() const override { return nullptr; }
    std::int64_t Countdown() const override { return 0; }
    bool IsExpired() const override { return false; }
    bool IsEternal() const override { return false; }
    bool IsArchaic() const override { return false; }
    bool IsDispose() const override { return false; }
    bool IsActivated() const override { return true; }
    Engine::Tasks::Task<> Initiation() const override { return Engine::Tasks::CompletedTask(); }
    Engine::Tasks::Task<> Completion() const override { return Engine::Tasks::CompletedTask(); }
    Engine::Tasks::Task<bool> Initialize() override { return Engine::Tasks::FromResult(true); }
    bool Validate(std::shared_ptr<Core::Quorrel::Campaign>) override { return false; }
    void Complete(Core::Interface::Content::ContentStatus) override {}
    void Destroy() override {}
    Engine::Tasks::Task<> Dispose() override { return Engine::Tasks::CompletedTask(); }

private:
    std::shared_ptr<Core::Quorrel::Campaign> _campaign;
    std::string _id = "model";
    int _mutex;
};

// Flows that never end unless told: a caller that awaited them would hang.
class WinLose final : public Game::Interface::Quillon::IGameplayWinLoseManager {
public:
    explicit WinLose(std::shared_ptr<Journal> journal) : _journal(std::move(journal)) {}
    // Stands for the step that moves a life into play, and must come first in the entry.
    void Initialize() override { _journal->push_back("lives"); }
    Engine::Tasks::Task<> Exit(std::string source) override { return Flow("exit " + source); }
    Engine::Tasks::Task<> Win(std::string source) override { return Flow("win " + source); }
    Engine::Tasks::Task<> Lose(std::string source) override { return Flow("lose " + source); }
    Engine::Tasks::Task<> Retry(std::string source) override { return Flow("retry " + source); }
    // Optional hook run inside a flow, after its journal entry and before its task is returned, so
    // a test can act while the controller is still in the call.
    std::function<void()> onFlow;

private:
    // The entry is written before the hook, so it remains even when the hook tears the level down.
    // The fake itself must outlive the hook, since it reads its pending source afterwards; the
    // scene's own pointer to it ensures that.
    Engine::Tasks::Task<> Flow(std::string what) {
        _journal->push_back(std::move(what));
        if (onFlow) onFlow();
        return _pending.Task();
    }
    std::shared_ptr<Journal> _journal;
    Engine::Tasks::CompletionSource<> _pending;
};

class Gameplay final : public Game::Interface::GameFlow::IGameplayManager {
public:
    explicit Gameplay(std::shared_ptr<Journal> journal) : _journal(std::move(journal)) {}
    Engine::Tasks::Task<> Initialize(std::shared_ptr<GameParams> params) override {
        // Records the source of the parameters, which shows that the level's own ones were passed
        // on, or "none" for null.
        _journal->push_back("gameplay " + (params ? params->Source : std::string("none")));
        return Engine::Tasks::CompletedTask();
    }

private:
    std::shared_ptr<Journal> _journal;
};

class Progression final : public Game::Interface::Progression::Testing::ProgressionStub {
public:
    explicit Progression(std::shared_ptr<Journal> journal) : _journal(std::move(journal)) { Group = "main"; }
    void LevelStart() override { _journal->push_back("level start"); }

private:
    std::shared_ptr<Journal> _journal;
};

class Holder final : public Core::Interface::GameState::IGameStateHolder {
public:
    explicit Holder(std::shared_ptr<Core::Interface::GameState::IGameStateParams> params)
        : _params(std::move(params)) {}
    std::shared_ptr<Core::Interface::GameState::IGameStateParams> Params() const override { return _params; }
    Core::Interface::GameState::StateType PrevState() const override { return {}; }
    Core::Interface::GameState::StateType CurrState() const override { return {}; }

private:
    std::shared_ptr<Core::Interface::GameState::IGameStateParams> _params;
};

// A level scene's container as the state's scene context makes it, with the level's flows
// bound or not.
struct Scene {
    // `params` may be null: the state then still has CoreStateParams, but with nothing inside.
    // Without `withGameplay` the level lacks its gameplay manager, the one binding the entry
    // cannot do without.
    explicit Scene(std::shared_ptr<GameParams> params, bool withGameplay = true) {
        Core::Events::AttachEventLayer(*root);
        root->Bind<Core::Interface::GameState::IGameStateHolder>().FromInstance(
            std::make_shared<Holder>(std::make_shared<CoreStateParams>(std::move(params))));
        root->Bind<Game::Interface::Progression::IProgressionManager>().FromInstance(
            std::make_shared<Progression>(journal));
        // The level's services live in a child, so a test can tear down the level alone and go on
        // dispatching from the root.
        container = root->CreateChild("Level");
        container->Bind<Game::Interface::Quillon::IGameplayWinLoseManager>().FromInstance(winLose);
        if (withGameplay)
            container->Bind<Game::Interface::GameFlow::IGameplayManager>().FromInstance(
                std::make_shared<Gameplay>(journal));
        // The fakes are bound before the installer runs and the roots are resolved, so they are in
        // place when the controller is created and injected.
        Game::LevelPlay::CoreInstaller installer;
        container->Install(installer);
        container->ResolveRoots();
        // This pointer makes the scene a second owner of the controller; a test about its lifetime
        // must reset it first.
        controller = container->Resolve<CoreStateController>();
    }
    ~Scene() { root->Teardown(); }
    // Events are sent from the root although the controller belongs to the child, so its handlers
    // must be reached across the two containers.
    void Dispatch(const char* type) const {
        root->Resolve<Core::Events::EventDispatcher>()->Dispatch(Game::Settings::SettingsEvent(type));
    }

    Engine::Runtime::TestLoop loop;
    std::shared_ptr<Journal> journal = std::make_shared<Journal>();
    std::shared_ptr<WinLose> winLose = std::make_shared<WinLose>(journal);
    std::shared_ptr<Engine::Container::Container> root = Engine::Container::Container::CreateRoot();
    std::shared_ptr<Engine::Container::Container> container;
    std::shared_ptr<CoreStateController> controller;
};

// The journal fixes the order: life, start mark, gameplay. The lock is one bit added to whatever
// is there and later taken away: 0 becomes 0x40 and returns to 0, while 0x5 becomes 0x45 and
// returns to 0x5.
TEST(CoreStateControllerTest, EntryMovesALifeMarksTheStartLocksContentAndStartsTheLevel) {
    Scene scene(std::make_shared<GameParams>("main", 3, "meta"));
    auto free = std::make_shared<Model>(0);
    auto shared = std::make_shared<Model>(0x5);
    Game::LevelPlay::CoreStateController::ContentModels known{free, shared};
    // Captures the list by reference and returns a copy of its present state, so the model added
    // later would appear if the source were asked again.
    scene.controller->SetContentSource([&known] { return known; });

    auto entry = scene.controller->Initialize();
    // The loop is not stepped, so the entry must finish within the call when the gameplay manager
    // completes at once.
    ASSERT_TRUE(entry.IsCompletedSuccessfully());
    EXPECT_EQ(*scene.journal, (Journal{"lives", "level start", "gameplay meta"}));
    EXPECT_EQ(free->Mutex(), 0x40);
    EXPECT_EQ(shared->Mutex(), 0x45) << "another owner's bits stay";

    // A model loaded after the start is not this level's to release.
    auto late = std::make_shared<Model>(0x40 | 0x2);
    // By now the source would also return this model, already carrying 0x40 from elsewhere. Its
    // value stays 0x42 only if Dispose goes by the models locked at the start and not by a fresh
    // list or by the bit itself.
    known.push_back(late);
    scene.controller->Dispose();
    EXPECT_EQ(free->Mutex(), 0);
    EXPECT_EQ(shared->Mutex(), 0x5);
    EXPECT_EQ(late->Mutex(), 0x42);
}

// The missing manager must give both a faulted task and the error log. The capture is created
// before the scene, so it covers the set-up as well as the entry.
TEST(CoreStateControllerTest, WithoutAGameplayManagerTheEntryFails) {
    Engine::Log::LogCapture log;
    Scene scene(std::make_shared<GameParams>("main", 0, "initial"), false);
    auto entry = scene.controller->Initialize();
    ASSERT_TRUE(entry.IsCompleted());
    EXPECT_TRUE(entry.IsFaulted()) << "a level that cannot run is not a finished entry";
    EXPECT_TRUE(log.Contains("GameplayManager not found"));
}

struct PresenceCase {
    const char* name;
    std::shared_ptr<GameParams> params;
    bool allowed;
};

class CoreStatePresenceTest : public ::testing::TestWithParam<PresenceCase> {};

// Initialize is not called, so the answer must be available from the state's parameters as soon as
// the controller is injected.
TEST_P(CoreStatePresenceTest, TutorialsRunOutsideTheEditorOnly) {
    Scene scene(GetParam().params);
    EXPECT_EQ(scene.controller->IsAllowed(), GetParam().allowed);
}

std::shared_ptr<GameParams> EditorLevel() {
    auto params = std::make_shared<Game::Interface::GameFlow::EditorGameParams>();
    params->LevelContent = "{}";
    return params;
}

// Null parameters count as a level outside the editor, so the tutorials are allowed there too.
INSTANTIATE_TEST_SUITE_P(
    Params, CoreStatePresenceTest,
    ::testing::Values(PresenceCase{"Editor", EditorLevel(), false},
                      PresenceCase{"PlayButton", std::make_shared<GameParams>("main", 1, "meta"), true},
                      PresenceCase{"None", nullptr, true}),
    [](const auto& info) { return std::string(info.param.name); });

// Both flows return tasks that stay pending, yet the second event must still be handled, and the
// two entries must be there without a loop step. No Initialize is needed for the handlers to be
// active.
TEST(CoreStateControllerTest, SettingsExitAndRetryRunTheFlowsWithoutWaiting) {
    Scene scene(std::make_shared<GameParams>("main", 0, "initial"));
    scene.Dispatch(Game::Settings::SettingsEvent::EXIT);
    scene.Dispatch(Game::Settings::SettingsEvent::RETRY);
    EXPECT_EQ(*scene.journal, (Journal{"exit settings", "retry settings"}));
}

TEST(CoreStateControllerTest, AnExitThatTearsTheLevelDownLeavesTheDispatchSound) {
    Scene scene(std::make_shared<GameParams>("main", 0, "initial"));
    // A weak pointer watches the controller without keeping it alive, and the reset below gives up
    // the scene's share of it.
    std::weak_ptr<CoreStateController> watch = scene.controller;
    scene.controller.reset();
    // Leaving the level disposes its container, the controller's only owner, from its handler.
    scene.winLose->onFlow = [&scene] {
        // The exchange empties the scene's pointer before the teardown starts, so the hook does
        // nothing if it runs again, while the temporary keeps the container alive until Teardown
        // returns.
        if (scene.container) std::exchange(scene.container, nullptr)->Teardown();
    };
    scene.Dispatch(Game::Settings::SettingsEvent::EXIT);
    // The controller may be kept alive while its handler runs, but nothing may hold it once the
    // dispatch has returned.
    EXPECT_TRUE(watch.expired());
    // The root's dispatcher still works, but the handlers went with the controller, so this event
    // adds no "retry settings" and the journal keeps its single entry.
    scene.Dispatch(Game::Settings::SettingsEvent::RETRY);
    EXPECT_EQ(*scene.journal, (Journal{"exit settings"}));
}

}  // namespace
