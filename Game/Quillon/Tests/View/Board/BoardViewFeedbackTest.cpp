/*
 * Plays small levels through the game's own installer and board view, and checks that the views
 * show and sound what the controllers do. Start binds the level's state, resolves the container
 * and steps the loop until play has begun; Swipe then feeds a direction to the joystick input, and
 * the test steps frame by frame until the grid or an animator shows the awaited change. Sounds are
 * recorded through a player set on the audio mediator. Views are looked up from the grid's
 * mechanics, so model and view are compared for the same cell.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Apps/LevelSession/LevelAutopilot.h"
#include "Apps/LevelSession/LevelSessionEnd.h"
#include "Engine/Animation/Animator.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/SceneManager.h"
#include "Engine/Scene/TemplateRegistry.h"
#include "Game/Interface/GameFlow/GameParams.h"
#include "Game/Interface/Quillon/CoreStateContext.h"
#include "Game/Interface/Quillon/IGameplayWinLoseManager.h"
#include "Game/Quillon/Data/LevelData.h"
#include "Game/Quillon/Data/QuillonCoreContextData.h"
#include "Game/Quillon/Manager/QuillonGameContext.h"
#include "Game/Quillon/Manager/QuillonGameplayManager.h"
#include "Game/Quillon/Mechanics/Player/PlayerMechanic.h"
#include "Game/Quillon/Mechanics/Sprinkler/SprinklerBot.h"
#include "Game/Quillon/Mechanics/Sprinkler/SprinklerBotData.h"
#include "Game/Quillon/Mechanics/StopBot/StopBotMechanic.h"
#include "Game/Quillon/Mechanics/StopBot/StopBotMechanicData.h"
#include "Game/Quillon/Mechanics/Teleport/TeleportMechanicData.h"
#include "Game/Quillon/Model/BoardSounds.h"
#include "Game/Quillon/Model/IJoystickInput.h"
#include "Game/Quillon/QuillonInstaller.h"
#include "Game/Quillon/Tests/LevelFixtures.h"
#include "Game/Quillon/Tests/LevelSessionFixtures.h"
#include "Game/Quillon/View/Board/BoardViewPresenter.h"
#include "Game/Quillon/View/Board/QuillonBoardView.h"
#include "Game/Quillon/View/Effects/DestroyEffectView.h"
#include "Game/Quillon/View/Feedback/QuillonAudioMediator.h"
#include "Game/Quillon/View/Mechanics/MoverLook.h"
#include "Game/Quillon/View/Mechanics/PlayerMechanicView.h"
#include "Game/Quillon/View/Mechanics/SprinklerBotView.h"

using namespace Game::Quillon;
using namespace Game::Quillon::Testing;
using Core::Interface::Audio::AudioReference;
using Engine::Scene::Vec2Int;

namespace {

// One step of the loop; the frame counts below turn into seconds by it, 60 to the second.
constexpr float Frame = 1.f / 60.f;

// The level scene as the game composes it (the puzzle's installer with the board view) over a
// level the test gives, played to its start; the sounds the board sends are recorded.
class PlayedLevel : public ::testing::Test {
protected:
    PlayedLevel() {
        Engine::Scene::SceneManager::Instance().Reset();
        Engine::Scene::TemplateRegistry::Instance().Clear();
        // The player is static and the callback captures this fixture, so the destructor has to
        // take it away again. A sound without a Guid is recorded as an empty string.
        QuillonAudioMediator::SetPlayer(
            [this](const AudioReference& sound, float) { played.push_back(sound.Guid().value_or("")); });
    }
    ~PlayedLevel() override {
        // Null when a test never called Start. Teardown comes before the scene is reset, so the
        // level's services end while the scene's objects still exist.
        if (scene) scene->Teardown();
        scene.reset();
        QuillonAudioMediator::SetPlayer(nullptr);
        Engine::Scene::SceneManager::Instance().Reset();
        Engine::Scene::TemplateRegistry::Instance().Clear();
    }

    // Takes over the given level, composes its container and returns once play has started or the
    // frame limit is reached.
    void Start(std::shared_ptr<LevelData> level) {
        level->LevelTime = 60;
        auto params = std::make_shared<Game::Interface::GameFlow::GameParams>("main", 0, "test");
        auto state = std::make_shared<Game::Interface::Quillon::CoreStateContext>(
            std::make_shared<Game::Interface::GameFlow::CoreStateParams>(params));
        state->SetContextData(std::make_shared<QuillonCoreContextData>(params, level, "Board"));
        scene = app.project->CreateChild("Level");
        auto end = std::make_shared<LevelSessionEnd>();
        // State and win-lose manager are bound before ResolveRoots, so they are there for the
        // objects that it builds.
        scene->Bind<Game::Interface::Quillon::CoreStateContext>().FromInstance(state);
        scene->Bind<Game::Interface::Quillon::IGameplayWinLoseManager>().FromInstance(end);
        QuillonInstaller installer;
        scene->Install(installer);
        // The board view has to be bound before the roots are resolved, or it would not be among
        // them.
        BindBoardView(*scene);
        scene->ResolveRoots();
        end->Initialize();
        gameplay = scene->Resolve<QuillonGameplayManager>();
        // Not awaited: the start-up goes on inside the loop that is stepped below.
        gameplay->Initialize(*params).Forget();
        board = scene->Resolve<BoardViewPresenter>()->BoardView();
        grid = scene->Resolve<QuillonGameContext>()->Grid();
        // Stops after 600 frames even if the level has not started, so each test asserts IsStarted
        // itself.
        for (int frame = 0; frame < 600 && !gameplay->IsStarted(); ++frame) app.loop.Step(Frame);
    }

    // Goes from the grid's mechanic in the cell to the view the board holds for it, then to the
    // wanted component on that view's object. Null when the cell has no such mechanic or the board
    // no view of it.
    template <class TView, class TMechanic>
    std::shared_ptr<TView> ViewAt(Vec2Int cell) const {
        auto mechanic = grid->Item(cell)->template GetMechanic<TMechanic>();
        auto view = mechanic ? board->GetCellView(cell)->GetMechanicView(*mechanic) : nullptr;
        return view ? view->ViewComponent().Owner().template GetComponent<TView>() : nullptr;
    }

    // Returns the first spot that holds a player mechanic, or NotFound when there is none, so a
    // wait loop simply goes on.
    Vec2Int PiecePosition() const {
        for (const auto& spot : grid->GetMechanicSpots<PlayerMechanic>()) return spot.Position;
        return IQuillonGrid::NotFound;
    }
    std::shared_ptr<Engine::Animation::Animator> PieceAnimator() const {
        auto view = ViewAt<PlayerMechanicView, PlayerMechanic>(PiecePosition());
        return view ? view->Owner().GetComponent<Engine::Animation::Animator>() : nullptr;
    }
    // The zero-length update applies a pending state change without advancing time, so polling
    // this in a loop does not speed the animation up.
    static std::string StateOf(Engine::Animation::Animator& animator) {
        animator.Update(0.f);
        return animator.GetCurrentAnimatorStateInfo(0).name;
    }

    // Enters where the joystick would, as a direction already turned into stick input, so no
    // pointer has to be moved.
    void Swipe(Game::Interface::Quillon::Direction direction) {
        scene->Resolve<IJoystickInput>()->SetInput(LevelAutopilot::InputFor(direction), true);
    }

    AppContainers app;
    std::shared_ptr<Engine::Container::Container> scene;
    std::shared_ptr<QuillonGameplayManager> gameplay;
    std::shared_ptr<QuillonBoardView> board;
    std::shared_ptr<const IQuillonGrid> grid;
    // Sound Guids in the order they were played; the tests use both the order and the absence of
    // entries.
    std::vector<std::string> played;
};

// A sprinkler in the corner and the stop-bot booster in the piece's way: the sprinkler's view
// looks frozen from the booster's firing until its second runs out, and not after.
TEST_F(PlayedLevel, ABotLooksFrozenWhileTheStopBotBoosterLasts) {
    // The far corner (4, 2) is itself a cell of this level, and the sprinkler stands on it.
    auto level = RectangleLevel(0, 0, 4, 2);
    auto booster = std::make_shared<StopBotMechanicData>();
    booster->Position = {2, 0};
    // One second, which is 60 steps of the loop.
    booster->Duration = 1;
    level->Mechanics.push_back(booster);
    auto sprinkler = std::make_shared<SprinklerBotData>();
    sprinkler->Position = {4, 2};
    level->Mechanics.push_back(sprinkler);
    Start(level);
    ASSERT_TRUE(gameplay->IsStarted());
    auto view = ViewAt<SprinklerBotView, SprinklerBot>({4, 2});
    ASSERT_NE(view, nullptr);
    auto animator = view->Owner().GetComponent<Engine::Animation::Animator>();
    auto snow = view->Owner().FindChild("Snow");
    ASSERT_NE(animator, nullptr);
    ASSERT_NE(snow, nullptr);
    EXPECT_TRUE(animator->GetBool(SprinklerBotView::StartedParameter)) << "the sprinkler started with play";
    EXPECT_FALSE(animator->GetBool(MoverLook::FrozenParameter));

    // Sends the piece along the bottom row into the booster at (2, 0).
    Swipe(Game::Interface::Quillon::Direction::Right);
    // Ends on the first frozen frame, so the frames counted below start with the freeze itself.
    for (int frame = 0; frame < 600 && !animator->GetBool(MoverLook::FrozenParameter); ++frame)
        app.loop.Step(Frame);
    EXPECT_TRUE(animator->GetBool(MoverLook::FrozenParameter)) << "frozen once the booster fires";
    EXPECT_TRUE(snow->ActiveSelf());
    // Searched for in the whole list, since other sounds may have been played before or after it.
    EXPECT_NE(std::find(played.begin(), played.end(), BoardSounds::Booster().Guid().value_or("")),
              played.end())
        << "the booster's view sounds its firing";
    // Half the freeze later it still holds.
    for (int frame = 0; frame < 30; ++frame) app.loop.Step(Frame);
    EXPECT_TRUE(animator->GetBool(MoverLook::FrozenParameter));
    // With the 30 frames above this makes 90, or 1.5 s, well past the freeze of one second.
    for (int frame = 0; frame < 60; ++frame) app.loop.Step(Frame);
    EXPECT_FALSE(animator->GetBool(MoverLook::FrozenParameter)) << "the freeze is over";
    EXPECT_FALSE(snow->ActiveSelf());
}

// The piece runs through a teleport and on to the wall: its view plays the jump where the jump
// began, with the teleport's sound, then the stop with its own.
TEST_F(PlayedLevel, ThePiecesViewPlaysItsJumpAndItsStop) {
    auto level = RectangleLevel(0, 0, 4, 2);
    // The two teleports form a pair: the piece enters at (2, 0) on its run along the bottom row
    // and comes out at (2, 2).
    for (const Vec2Int at : {Vec2Int{2, 0}, Vec2Int{2, 2}}) {
        auto teleport = std::make_shared<TeleportMechanicData>();
        teleport->Position = at;
        level->Mechanics.push_back(teleport);
    }
    Start(level);
    ASSERT_TRUE(gameplay->IsStarted());
    Swipe(Game::Interface::Quillon::Direction::Right);
    // Leaves the loop in the frame of the jump, before the piece has run on and its view has
    // changed state again.
    for (int frame = 0; frame < 600 && PiecePosition() != Vec2Int{2, 2}; ++frame) app.loop.Step(Frame);
    ASSERT_EQ(PiecePosition(), (Vec2Int{2, 2}));
    auto animator = PieceAnimator();
    ASSERT_NE(animator, nullptr);
    EXPECT_EQ(StateOf(*animator), PlayerMechanicView::TeleportState);
    const auto effects = Engine::Scene::SceneManager::Instance().FindObjectsOfType<DestroyEffectView>();
    ASSERT_FALSE(effects.empty()) << "the jump's effect plays";
    // The piece is already at the exit, but the effect belongs at the entry. Comparing with (2, 0)
    // catches an effect placed where the piece now is.
    const auto entry = board->GetWorldCellCenter({2, 0});
    EXPECT_NEAR(effects.front()->GetTransform()->Position().x, entry.x, 0.01f);
    EXPECT_NEAR(effects.front()->GetTransform()->Position().y, entry.y, 0.01f);
    // The whole list is compared, so the jump sounds once and no stop has sounded yet.
    EXPECT_EQ(played, std::vector<std::string>{BoardSounds::Teleport().Guid().value_or("")});

    for (int frame = 0; frame < 600 && StateOf(*animator) != PlayerMechanicView::StopState; ++frame)
        app.loop.Step(Frame);
    // From the exit at (2, 2) the piece keeps running right until the wall at x = 4.
    EXPECT_EQ(PiecePosition(), (Vec2Int{4, 2}));
    EXPECT_EQ(StateOf(*animator), PlayerMechanicView::StopState);
    EXPECT_EQ(played.back(), BoardSounds::Stop().Guid().value_or(""));
}

// The board view goes with its scene before the level's controllers: a jump and a stop after it
// reach no view and break nothing.
TEST_F(PlayedLevel, AJumpAndAStopAfterTheBoardWentReachNoView) {
    auto level = RectangleLevel(0, 0, 4, 2);
    for (const Vec2Int at : {Vec2Int{2, 0}, Vec2Int{2, 2}}) {
        auto teleport = std::make_shared<TeleportMechanicData>();
        teleport->Position = at;
        level->Mechanics.push_back(teleport);
    }
    Start(level);
    ASSERT_TRUE(gameplay->IsStarted());
    std::weak_ptr<QuillonBoardView> gone = board;
    // Takes the board's views out of the scene while the level's container and its controllers
    // live on. The fixture's own reference is dropped right after, so it does not hold the board.
    Engine::Scene::Destroy(board->GetGameObject());
    board.reset();
    Swipe(Game::Interface::Quillon::Direction::Right);
    for (int frame = 0; frame < 600 && PiecePosition() != Vec2Int{4, 2}; ++frame) app.loop.Step(Frame);
    EXPECT_EQ(PiecePosition(), (Vec2Int{4, 2})) << "the piece jumped and ran on";
    // The piece has only just arrived; these frames let its stop be handled before the silence is
    // checked.
    for (int frame = 0; frame < 30; ++frame) app.loop.Step(Frame);
    // Neither jump nor stop is heard, since their sounds come from the views that are gone.
    EXPECT_TRUE(played.empty());
    EXPECT_TRUE(Engine::Scene::SceneManager::Instance().FindObjectsOfType<DestroyEffectView>().empty());
}

}  // namespace
