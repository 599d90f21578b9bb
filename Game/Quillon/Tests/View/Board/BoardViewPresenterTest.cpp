/*
 * Drives a board view presenter against a real container and checks that one level gets one board
 * view and one joystick. The level context is bound first, then the view bindings, and resolving
 * the roots comes before the presenter is asked for. The scene and template singletons are emptied
 * on both sides, because they outlive the test and would carry objects into the next one.
 */
#include <gtest/gtest.h>

#include <memory>

#include "Engine/Container/Container.h"
#include "Engine/Runtime/TestLoop.h"
#include "Engine/Scene/SceneManager.h"
#include "Engine/Scene/TemplateRegistry.h"
#include "Game/Quillon/Joystick/JoystickView.h"
#include "Game/Quillon/Manager/QuillonGameContext.h"
#include "Game/Quillon/Mechanics/Player/PlayerMechanic.h"
#include "Game/Quillon/Model/IJoystickInput.h"
#include "Game/Quillon/Tests/LevelFixtures.h"
#include "Game/Quillon/View/Board/BoardViewPresenter.h"
#include "Game/Quillon/View/Board/QuillonBoardView.h"

namespace {

using namespace Game::Quillon;
using namespace Game::Quillon::Testing;

TEST(BoardViewPresenter, BuildsTheInjectedBoardAndTheSwipeAreaOnceWhenTheLevelIsPrepared) {
    Engine::Runtime::TestLoop loop;
    auto& scenes = Engine::Scene::SceneManager::Instance();
    scenes.Reset();
    Engine::Scene::TemplateRegistry::Instance().Clear();
    {
        // Both corners are part of the rectangle: (0, 0) to (2, 1) gives 3 columns and 2 rows,
        // which is the size expected below.
        LevelScene scene(RectangleLevel(0, 0, 2, 1));
        scene.context->Prepare(3);
        scene.context->Grid()->Item({0, 0})->AddMechanic(std::make_shared<PlayerMechanic>());
        scene.container->Bind<QuillonGameContext>().FromInstance(scene.context);
        BindBoardView(*scene.container);
        scene.container->ResolveRoots();
        auto presenter = scene.container->Resolve<BoardViewPresenter>();
        presenter->Prepare();
        auto view = presenter->BoardView();
        ASSERT_NE(view, nullptr);
        EXPECT_EQ(view->Size(), (Engine::Scene::Vec2Int{3, 2}));
        EXPECT_EQ(view->GetCellView({0, 0})->Views().size(), 1u);
        EXPECT_EQ(view->GetHighlightPlayerCellsCount(), 1);
        ASSERT_NE(presenter->Joystick(), nullptr);
        // A repeated Prepare must keep the view already built, so the same pointer is expected.
        presenter->Prepare();
        EXPECT_EQ(presenter->BoardView(), view);
        // The swipe area steers the level's one joystick.
        auto joystick = scene.container->Resolve<IJoystickInput>();
        joystick->SetInput({0.f, 1.f}, false);
        EXPECT_EQ(joystick->Input(), (Engine::Scene::Vec2{0.f, 1.f}));
        scene.container->Teardown();
    }
    scenes.Reset();
    Engine::Scene::TemplateRegistry::Instance().Clear();
}

}  // namespace
