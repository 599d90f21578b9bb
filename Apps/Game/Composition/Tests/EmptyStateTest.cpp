/*
 * Takes the running game from a level into the empty state by two routes, a direct call to the
 * state manager and a scene button's helper. State changes run over several frames, so the tests
 * step the loop until both the state's name and the end of the transition are as expected. The
 * first test also follows the old level's lifetime and leaves again for the home state.
 */
#include <gtest/gtest.h>

#include <memory>

#include "Apps/Game/Composition/Tests/ComposedGame.h"
#include "Core/Interface/GameState/IGameStateManager.h"
#include "Core/Interface/GameState/IHUDManager.h"
#include "Core/Transitions/DefaultTransition.h"
#include "Core/UI/Hud/HUDManager.h"
#include "Engine/Scene/GameObject.h"
#include "Game/Core/CoreStateController.h"
#include "Game/Empty/EmptyButtonHelper.h"
#include "Game/Empty/EmptyState.h"
#include "Game/Interface/GameFlow/IGameStateGateway.h"
#include "Game/Meta/MetaState.h"

using Apps::Game::Composition::Testing::ComposedGame;

// The bare state ends the level like any change of state, shows a HUD with nothing on it,
// refuses a second change while it is entered, and is left by the next change.
TEST(EmptyStateTest, EnteringItFromALevelEndsTheLevelAndShowsAnEmptyHUD) {
    ComposedGame composed("empty-state");
    auto& loop = composed.loop;
    // The name alone is not enough: a transition may still be running under it, and a change
    // requested then would be refused.
    ASSERT_TRUE(loop.StepUntil([&] {
        return composed.game->Started() && composed.game->StateName() == "CoreState" &&
               !composed.game->InTransition();
    }));
    // Held weakly so that the test itself does not keep the level's controller alive. A shared
    // pointer here would make the expiry check below fail.
    std::weak_ptr<::Game::LevelPlay::CoreStateController> level =
        composed.game->StateContainer()->Resolve<::Game::LevelPlay::CoreStateController>();

    auto manager = composed.Get<Core::Interface::GameState::IGameStateManager>();
    auto entering = manager->Enter<::Game::Empty::EmptyState, Core::Transitions::DefaultTransition>();
    // No frame is stepped between the two calls, so the first change is certain to be still
    // running. The refused task is already complete on return, and the state reached later is the
    // one asked for first.
    auto refused = manager->Enter<::Game::Meta::MetaState, Core::Transitions::DefaultTransition>();
    EXPECT_TRUE(refused.IsCompleted()) << "a change while another runs is refused at once";
    ASSERT_TRUE(loop.StepUntil([&] { return entering.IsCompleted(); }));
    EXPECT_EQ(composed.game->StateName(), "EmptyState");
    EXPECT_TRUE(level.expired()) << "the level's state ended";
    ASSERT_NE(composed.game->StateContainer()->TryResolve<::Game::Empty::EmptyStateController>(), nullptr);
    auto huds = std::dynamic_pointer_cast<Core::UI::HUDManager>(
        composed.Get<Core::Interface::GameState::IHUDManager>());
    ASSERT_NE(huds, nullptr);
    auto hud = std::dynamic_pointer_cast<::Game::Empty::EmptyHUD>(huds->Current());
    ASSERT_NE(hud, nullptr);
    EXPECT_EQ(hud->GetGameObject()->ChildCount(), 0u);
    // Drops the test's own reference before the next change, so it does not hold the HUD beyond
    // the state it belongs to.
    hud.reset();

    composed.Get<::Game::Interface::GameFlow::IGameStateGateway>()->EnterMeta();
    EXPECT_TRUE(loop.StepUntil(
        [&] { return composed.game->StateName() == "MetaState" && !composed.game->InTransition(); }));
}

// A scene's button takes the game to the empty state through the helper beside it; an
// uninjected helper enters nothing.
TEST(EmptyStateTest, TheButtonHelperEntersTheEmptyState) {
    ComposedGame composed("empty-button");
    auto& loop = composed.loop;
    ASSERT_TRUE(loop.StepUntil([&] {
        return composed.game->Started() && composed.game->StateName() == "CoreState" &&
               !composed.game->InTransition();
    }));
    // Added straight to an object and never injected, so it has no game services to act through.
    // The three frames give a wrongly started change time to show before the name is checked.
    auto bare = Engine::Scene::GameObject::Create("Bare")->AddComponent<::Game::Empty::EmptyButtonHelper>();
    bare->Go();
    loop.StepFrames(3);
    EXPECT_EQ(composed.game->StateName(), "CoreState");

    auto helper =
        Engine::Scene::GameObject::Create("EmptyButton")->AddComponent<::Game::Empty::EmptyButtonHelper>();
    // Injection from the current state's container is the only difference from the bare helper
    // above, and it has to come before Go.
    composed.game->StateContainer()->Inject(helper);
    helper->Go();
    EXPECT_TRUE(loop.StepUntil(
        [&] { return composed.game->StateName() == "EmptyState" && !composed.game->InTransition(); }));
}
