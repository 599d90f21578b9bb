/*
 * Checks which game states the starter and the gateway ask for, without running any of those
 * states. Fixture builds a real container around the two classes under test and binds a recording
 * manager, a settable progression and a default balance. Each test sets the progression, calls a
 * starter or gateway method and reads the recorded changes back in call order. The manager answers
 * with completed tasks, so the tests assert straight after a call and never step the loop.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Core/Common/Device/Constants.h"
#include "Core/Interface/GameState/IGameStateManager.h"
#include "Core/Interface/GameState/InitState.h"
#include "Core/Transitions/DefaultTransition.h"
#include "Core/Transitions/InitialTransition.h"
#include "Core/Transitions/LoadingTransition.h"
#include "Engine/Container/Container.h"
#include "Engine/Runtime/TestLoop.h"
#include "Game/App/GameStarter.h"
#include "Game/App/GameStateGateway.h"
#include "Game/Core/CoreState.h"
#include "Game/CoreKernel/EditorState/State/LevelEditorState.h"
#include "Game/Interface/Progression/IProgressionManager.h"
#include "Game/Interface/Progression/Testing/ProgressionStub.h"
#include "Game/Meta/MetaState.h"
#include "Game/Quillon/Config/BalanceConfig.h"

namespace {

using Core::Interface::GameState::StateType;
using Game::Interface::GameFlow::CoreStateParams;

// Records the changes asked for; each completes at once.
class Manager final : public Core::Interface::GameState::IGameStateManager {
public:
    // One recorded request, reduced to what the tests compare.
    struct Change {
        StateType state;
        StateType transition;
        std::shared_ptr<Core::Interface::GameState::IGameStateParams> params;
        // Only whether a scope came along is kept, not which one.
        bool scoped;
    };
    Engine::Tasks::Task<> EnterState(StateRequest request,
                                     std::shared_ptr<Core::Interface::GameState::IGameStateParams> params,
                                     std::shared_ptr<Core::Interface::Diagnostics::IScope> scope) override {
        // Params are kept by pointer, so a test can check that the very object it passed in
        // arrived here. The scope is not stored and is released when the call returns.
        changes.push_back({request.state, request.transition, std::move(params), scope != nullptr});
        return Engine::Tasks::CompletedTask();
    }
    std::vector<Change> changes;
};

struct Progression final : Game::Interface::Progression::Testing::ProgressionStub {
    // The group a test gets unless it sets another one; the home test relies on it.
    Progression() { Group = "base"; }
};

// A scope that does nothing. Children are fresh scopes and never null, so code that nests scopes
// can run on it.
class Scope final : public Core::Interface::Diagnostics::IScope {
public:
    std::shared_ptr<IScope> StartChild(std::string) override { return std::make_shared<Scope>(); }
    void Dispose() override {}
};

struct Fixture {
    // The three instances are bound before ResolveRoots, so they are in place for whatever it
    // builds. The member initialisers have already run by then, which is why manager and
    // progression can be handed over here.
    Fixture() {
        root->Bind<Core::Interface::GameState::IGameStateManager>().FromInstance(manager);
        root->Bind<Game::Interface::Progression::IProgressionManager>().FromInstance(progression);
        // The balance's threshold as the code default has it.
        root->Bind<Game::Quillon::BalanceConfig>().FromInstance(
            std::make_shared<Game::Quillon::BalanceConfig>());
        root->Bind<Game::App::GameStarter>().AsSingle();
        root->Bind<Game::App::GameStateGateway>().AsSingle();
        root->ResolveRoots();
    }
    // Teardown runs in the destructor body, while the loop, manager and progression are still
    // alive; the members go only afterwards, the loop last.
    ~Fixture() { root->Teardown(); }
    // Game parameters of the i-th change. Valid only for a change that carries CoreStateParams:
    // for other params the cast gives null, which is dereferenced unchecked. An index past the end
    // throws from at().
    const std::shared_ptr<Game::Interface::GameFlow::GameParams>& Level(std::size_t i) const {
        return std::dynamic_pointer_cast<CoreStateParams>(manager->changes.at(i).params)->Params();
    }

    Engine::Runtime::TestLoop loop;
    std::shared_ptr<Manager> manager = std::make_shared<Manager>();
    std::shared_ptr<Progression> progression = std::make_shared<Progression>();
    // Declared last, so it is the first member released, before the instances bound into it.
    std::shared_ptr<Engine::Container::Container> root = Engine::Container::Container::CreateRoot();
};

TEST(GameStarterTest, BelowTheThresholdTheStartEntersTheCurrentLevelBehindTheLoadingScreen) {
    Fixture game;
    // Pins the default threshold that both starter tests are built around: level 9 lies just below
    // it and level 10 exactly on it. If the default changes, this line fails first and points at
    // the cause.
    ASSERT_EQ(std::make_shared<Game::Quillon::BalanceConfig>()->LevelToEnterMeta(), 10);
    game.progression->Level = 9;
    // The second group is active: its own id and the index within it, never the global level.
    game.progression->Group = "high_end_core_loop";
    // Differs from the global level 9, so the LevelId check below tells the two apart: 2 is the
    // index in the group, 9 would be the global level.
    game.progression->GroupLevel = 2;
    auto starter = game.root->Resolve<Game::App::GameStarter>();
    auto scope = std::make_shared<Scope>();
    // Enter comes before Start, and each asks for one change, so index 0 below belongs to Enter
    // and index 1 to Start.
    ASSERT_TRUE(starter->Enter(scope).IsCompletedSuccessfully());
    ASSERT_TRUE(starter->Start(scope).IsCompletedSuccessfully());

    ASSERT_EQ(game.manager->changes.size(), 2u);
    EXPECT_EQ(game.manager->changes[0].state, StateType::Of<Core::Interface::GameState::InitState>());
    EXPECT_EQ(game.manager->changes[0].transition, StateType::Of<Core::Transitions::InitialTransition>());
    EXPECT_EQ(game.manager->changes[0].params, nullptr);
    EXPECT_EQ(game.manager->changes[1].state, StateType::Of<Game::LevelPlay::CoreState>());
    EXPECT_EQ(game.manager->changes[1].transition, StateType::Of<Core::Transitions::LoadingTransition>());
    // The scope given to Start has to reach the manager; the gateway test expects the opposite for
    // its own changes.
    EXPECT_TRUE(game.manager->changes[1].scoped);
    EXPECT_EQ(game.Level(1)->LevelGroupId, "high_end_core_loop");
    EXPECT_EQ(game.Level(1)->LevelId, 2);
    EXPECT_EQ(game.Level(1)->Source, "initial");
}

TEST(GameStarterTest, FromTheThresholdOnTheStartGoesHome) {
    Fixture game;
    // Exactly the threshold: reaching 10 is enough to go home, so the comparison has to include
    // the limit.
    game.progression->Level = 10;
    game.progression->GroupLevel = 10;
    auto starter = game.root->Resolve<Game::App::GameStarter>();
    // Start is called without Enter and with a null scope, so the list holds a single change and
    // the starter has to cope without a scope.
    ASSERT_TRUE(starter->Start(nullptr).IsCompletedSuccessfully());
    ASSERT_EQ(game.manager->changes.size(), 1u);
    EXPECT_EQ(game.manager->changes[0].transition, StateType::Of<Core::Transitions::LoadingTransition>());
    EXPECT_EQ(game.manager->changes[0].state, StateType::Of<Game::Meta::MetaState>());
    EXPECT_EQ(game.manager->changes[0].params, nullptr);
}

TEST(GameStateGatewayTest, EachSlotIsOneChangeBehindTheDefaultTransitionWithoutAScope) {
    Fixture game;
    auto gateway = game.root->Resolve<Game::App::GameStateGateway>();
    auto level = std::make_shared<CoreStateParams>(
        std::make_shared<Game::Interface::GameFlow::GameParams>("base", 4, "win"));
    // Nothing is awaited between the three calls, so each must reach the manager before it
    // returns; the count of 3 below depends on that.
    gateway->EnterCore(level);
    gateway->EnterEditor(std::make_shared<Game::Interface::GameFlow::LevelEditorStateParams>("g", "l", "{}"));
    gateway->EnterMeta();
    ASSERT_EQ(game.manager->changes.size(), 3u);
    EXPECT_EQ(game.manager->changes[0].state, StateType::Of<Game::LevelPlay::CoreState>());
    // Comparing shared pointers compares addresses: the gateway must pass on the same object, and
    // an equal copy would fail.
    EXPECT_EQ(game.manager->changes[0].params, level);
    // A player's build has no editor: it goes home instead.
    if (Core::Common::Constants::Admin()) {
        EXPECT_EQ(game.manager->changes[1].state,
                  StateType::Of<Game::CoreKernel::EditorState::LevelEditorState>());
    } else {
        EXPECT_EQ(game.manager->changes[1].state, StateType::Of<Game::Meta::MetaState>());
    }
    EXPECT_EQ(game.manager->changes[2].state, StateType::Of<Game::Meta::MetaState>());
    // Holds for all three slots, including the editor one whichever state it led to.
    for (const auto& change : game.manager->changes) {
        EXPECT_EQ(change.transition, StateType::Of<Core::Transitions::DefaultTransition>());
        EXPECT_FALSE(change.scoped);
    }
}

}  // namespace
