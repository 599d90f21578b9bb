/*
 * Drives two tutorials in the shipped game and checks on screen when their hand and hint are
 * drawn. LevelGame starts the game, credits the wins needed and enters the wanted level; its
 * helpers then find the tutorial's script, open and close the settings window and press the board.
 * A test takes the models from the script, looks up the views bound to them and asks whether these
 * draw before, during and after something covers them. Effects arrive over frames, so the loop has
 * to be stepped between an action and its check.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <variant>

#include "Apps/Game/Composition/GameComposition.h"
#include "Apps/Game/Composition/Tests/LevelInGame.h"
#include "Apps/Game/Composition/Tests/ShippedHost.h"
#include "Core/Analytics/QAN.h"
#include "Core/Analytics/Testing/LoggedEvents.h"
#include "Core/Interface/Items/ItemReference.h"
#include "Core/UI/Windows/WindowManager.h"
#include "Engine/Container/Container.h"
#include "Engine/Device/DataFolder.h"
#include "Engine/Host/EngineHost.h"
#include "Engine/Input/Input.h"
#include "Engine/Input/InputTypes.h"
#include "Engine/Log/LogCapture.h"
#include "Engine/Render/Camera.h"
#include "Engine/Runtime/TestLoop.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/SceneManager.h"
#include "Engine/Sdk/AdMediation.h"
#include "Engine/UI/Canvas.h"
#include "Game/Advisor/QuillonTapAdvisor.h"
#include "Game/CoreKernel/FeatureUnlock/FeatureUnlockManager.h"
#include "Game/Interface/GameFlow/CameraId.h"
#include "Game/Interface/Progression/IProgressionManager.h"
#include "Game/Quillon/Hints/TutorialHint.h"
#include "Game/Quillon/Manager/QuillonGameContext.h"
#include "Game/Quillon/Manager/QuillonGameplayManager.h"
#include "Game/Quillon/Mechanics/AdPlaceLock/AdPlaceLockMechanic.h"
#include "Game/Quillon/Tutorials/AdPlaceLockTutorial.h"
#include "Game/Quillon/Tutorials/TutorialLevel2.h"
#include "Game/Quillon/Tutorials/TutorialModels.h"
#include "Game/Quillon/UI/Settings/CoreSettingsWindow.h"
#include "Game/Quillon/View/Board/BoardViewPresenter.h"
#include "Game/Quillon/View/Board/QuillonBoardView.h"
#include "Game/Tutorial/TutorialManager.h"

// The tutorials' pointers and hints in the shipped game: they go with their step, and a window
// or a playing ad over them hides them until it has gone.
namespace {

using Apps::Game::Composition::GameComposition;
using Apps::Game::Composition::Testing::Level;
using Apps::Game::Composition::Testing::LevelHUD;
using Engine::Scene::Vec2Int;

const Core::Interface::Items::ItemReference Slowdown("95f0f35d3b7f24ab4aa9a4e436d94bfd");

// Whether a view draws anything: alive, active and not faded out.
bool Drawn(const Core::UI::UIBase& view) {
    auto group = view.CanvasGroup();
    // The life check goes first, so a destroyed object is not asked whether it is active. A view
    // without a canvas group counts as not drawn.
    return Engine::Scene::IsAlive(view.GetGameObject()) && view.GetGameObject()->ActiveInHierarchy() &&
           group && group->Alpha() > 0.f;
}

// Finds the scene's view that is bound to a given model. Model and view may name the same object
// by different types, so both pointers are compared as plain addresses. The result is null when no
// view has that model.
template <class TView, class TModel>
std::shared_ptr<TView> ViewOf(const std::shared_ptr<TModel>& model) {
    // Without this a null model would match the first view that has no model either.
    if (!model) return nullptr;
    for (auto& view : Engine::Scene::SceneManager::Instance().FindObjectsOfType<TView>())
        if (std::static_pointer_cast<const void>(view->Model()) ==
            std::static_pointer_cast<const void>(model))
            return view;
    return nullptr;
}

// The shipped game on a fresh data folder, entered into level `number` as a player who has won
// every level before it (and seen the boosters' unlock, which the level before shows).
struct LevelGame {
    // Starts the game twice over, in effect: first into whatever level a fresh player gets, then
    // into the wanted one once the wins are credited. A constructor cannot use the ASSERT macros,
    // so the outcome goes into `started`, which a test has to check before using anything else.
    LevelGame(const char* data, int number) {
        Apps::Game::Composition::Testing::UseFreshDataFolder(data);
        Engine::Scene::SceneManager::Instance().Reset();
        host = Apps::Game::Composition::Testing::ShippedHost();
        game = GameComposition::Build(nullptr, host->Audio());
        game->Start();
        started =
            loop.StepUntil([&] { return game->Started() && Level(*game) && Level(*game)->IsStarted(); });
        if (!started) return;
        auto progression = game->Project()->Resolve<::Game::Interface::Progression::IProgressionManager>();
        // Counts from 1, so level 10 takes nine wins and level 2 takes one.
        for (int won = 1; won < number; ++won) progression->LevelWin(false);
        // Holds for level 10 but not for level 2, whose player has not reached the booster yet.
        if (number > 9)
            game->Project()->Resolve<::Game::CoreKernel::FeatureUnlock::FeatureUnlockManager>()->Unlock(
                *Slowdown.Guid());
        // Held weakly so that the first level can go. It has started too, so the wait below needs
        // it to tell the new level from the old.
        std::weak_ptr<::Game::Quillon::QuillonGameplayManager> first = Level(*game);
        Apps::Game::Composition::Testing::EnterLevel(*game, progression->GroupLevelID());
        started = loop.StepUntil([&] {
            auto current = Level(*game);
            return !game->InTransition() && current && current != first.lock() && current->IsStarted();
        });
    }
    // Runs on an early return from a failed ASSERT as well. Quit is announced while the game is
    // still whole, then the game shuts down, and the data folder's path is put back last, when the
    // shutdown no longer needs it.
    ~LevelGame() {
        loop.Loop().Events().Quit.Invoke();
        game->Shutdown();
        Engine::Device::DataFolder::ResetPath();
    }

    // Returns the active tutorial's script of the given type, or null while there is no scene
    // container, no tutorial manager or no such tutorial running. That makes it fit to be called
    // on each frame of a wait.
    template <class TScript>
    std::shared_ptr<TScript> Script() const {
        auto scene = game->StateContainer();
        auto tutorials = scene ? scene->TryResolve<::Game::Tutorial::TutorialManager>() : nullptr;
        if (!tutorials) return nullptr;
        for (auto& descriptor : tutorials->GetActiveTutorials())
            if (auto script = std::dynamic_pointer_cast<TScript>(tutorials->GetScript(descriptor)))
                return script;
        return nullptr;
    }
    // Reads the logged analytics instead of the script, so it still answers for a step the
    // tutorial has already left.
    bool TrackedStep(const std::string& step) const {
        const Core::Analytics::Testing::LoggedEvents analytics(
            game->Project()->Resolve<Core::Analytics::QAN>());
        for (const auto& event : analytics.EventsNamed("tutorial"))
            for (const auto& parameter : event.parameters)
                if (parameter.name == "step" && parameter.value == step) return true;
        return false;
    }
    std::shared_ptr<Core::UI::WindowManager> Windows() const {
        return game->Project()->Resolve<Core::UI::WindowManager>();
    }

    // Opens the level's settings window, runs `whileOpen`, closes it again.
    template <class F>
    void WithSettingsOpen(F whileOpen) {
        // A failed ASSERT in here returns from this helper only; the calling test goes on to its
        // next line.
        auto windows = Windows();
        auto hud = LevelHUD(*game);
        ASSERT_NE(hud, nullptr);
        hud->ShowSettings();
        hud.reset();
        // Waits for the end of the opening, so `whileOpen` sees the window fully shown.
        ASSERT_TRUE(loop.StepUntil([&] { return windows->IsShowCompleted("CoreSettingsWindow"); }));
        whileOpen();
        windows->Hide<::Game::Quillon::CoreSettingsWindow>();
        ASSERT_TRUE(loop.StepUntil([&] { return !windows->IsShowInitiated("CoreSettingsWindow"); }));
        // One more frame lets what the window covered react to its going.
        loop.Step();
    }

    // A press of the mouse held for 0.3 s at a point of the board's world.
    void PressBoard(Engine::Scene::Vec3 world) {
        // Events carry screen positions, so the world point goes through the gameplay camera
        // first. Press and release use the same point, which makes it a tap and not a drag.
        auto scene = game->StateContainer();
        auto camera = scene->Resolve<Engine::Render::Camera>(::Game::Interface::GameFlow::CameraId::GAMEPLAY);
        const auto screen = camera->WorldToScreenPoint(world);
        auto& input = Engine::Input::Input::Instance();
        input.Enqueue(Engine::Input::InputEvent::MousePress(screen.x, screen.y, 0));
        // 18 frames for 0.3 s, at 60 frames a second.
        loop.StepFrames(18);
        input.Enqueue(Engine::Input::InputEvent::MouseRelease(screen.x, screen.y, 0));
        loop.Step();
    }

    // Members are destroyed in reverse order: the game goes before the host whose audio it was
    // built with, and the loop goes last.
    Engine::Runtime::TestLoop loop;
    Engine::Log::LogCapture log;
    std::unique_ptr<Engine::Host::EngineHost> host;
    std::shared_ptr<GameComposition> game;
    bool started = false;
};

// Level 10 opens its ad-locked area for free: the hint and the hand on it hide under a window
// and a playing ad and come back after them; a press on the area's centre opens it, and the
// tutorial moves on: hint and hand go, the boosters panel shows.
TEST(TutorialCoverTest, LevelTenOpensItsAreaOnATapAndItsHintAndHandHideUnderAWindowAndAnAd) {
    LevelGame play("tutorial-cover-10", 10);
    ASSERT_TRUE(play.started) << "level 10 did not start";
    std::shared_ptr<::Game::Quillon::Tutorials::AdPlaceLockTutorial> script;
    // The script is fetched anew on each frame because the tutorial may begin only some frames
    // after the level has started. The null checks guard the completions, which can be read only
    // once hand and hint exist.
    ASSERT_TRUE(play.loop.StepUntil([&] {
        script = play.Script<::Game::Quillon::Tutorials::AdPlaceLockTutorial>();
        return script && script->Advisor() && script->Advisor()->ShowCompletion().IsCompleted() &&
               script->Hint() && script->Hint()->ShowCompletion().IsCompleted();
    })) << "the tutorial shows no hint and hand";
    play.loop.Step();
    // The views are kept from here on: once the tutorial moves on, the script no longer has the
    // models they are found by.
    auto hand = ViewOf<::Game::Advisor::QuillonTapAdvisor>(script->Advisor());
    auto hint = ViewOf<::Game::Quillon::TutorialHint>(script->Hint());
    ASSERT_NE(hand, nullptr);
    ASSERT_NE(hint, nullptr);
    EXPECT_TRUE(Drawn(*hand));
    EXPECT_TRUE(Drawn(*hint));
    EXPECT_TRUE(script->IsTricksPanelHidden());

    play.WithSettingsOpen([&] {
        EXPECT_FALSE(Drawn(*hand)) << "the hand over the settings window";
        EXPECT_FALSE(Drawn(*hint)) << "the hint over the settings window";
    });
    EXPECT_TRUE(Drawn(*hand)) << "the hand is back after the window";
    EXPECT_TRUE(Drawn(*hint)) << "the hint is back after the window";

    auto mediation = play.game->Project()->Resolve<Engine::Sdk::AdMediation>();
    // An ad can be shown only when one is loaded, so the wait comes before the show.
    ASSERT_TRUE(play.loop.StepUntil([&] { return mediation->IsAdReady("rewarded_main"); }));
    mediation->ShowAd("rewarded_main", "rewarded_level_revive");
    ASSERT_TRUE(mediation->IsShowing());
    // A single frame is all the hand and hint get to hide once the ad plays.
    play.loop.Step();
    EXPECT_FALSE(Drawn(*hand)) << "the hand over a playing ad";
    EXPECT_FALSE(Drawn(*hint)) << "the hint over a playing ad";
    mediation->CloseAd();
    ASSERT_TRUE(play.loop.StepUntil([&] { return !mediation->IsShowing(); }));
    play.loop.StepFrames(2);
    EXPECT_TRUE(Drawn(*hand)) << "the hand is back after the ad";
    EXPECT_TRUE(Drawn(*hint)) << "the hint is back after the ad";

    // The middle of the 2 x 2 area is the corner of four cells, and the one it falls in is
    // not the cell the lock stands in.
    auto scene = play.game->StateContainer();
    auto board = scene->Resolve<::Game::Quillon::BoardViewPresenter>()->BoardView();
    // The two cells are diagonal corners of the area, so the mean of their centres is its middle.
    // With centres at (5, 1) and (6, 2), for example, that would be (5.5, 1.5).
    const auto low = board->GetWorldCellCenter({5, 1}), high = board->GetWorldCellCenter({6, 2});
    const Engine::Scene::Vec3 middle{(low.x + high.x) / 2.f, (low.y + high.y) / 2.f, 0.f};
    // Guards the premise of the press: if the point fell in {5, 1}, the tap would hit the lock's
    // own cell and prove nothing about the rest of the area.
    ASSERT_NE(board->GetCellPosition(middle), (Vec2Int{5, 1}));
    auto grid = scene->Resolve<::Game::Quillon::QuillonGameContext>()->Grid();
    // The lock has to be there before the press, or its absence afterwards would not show that the
    // tap opened anything.
    ASSERT_NE(grid->Item({5, 1})->GetMechanic<::Game::Quillon::AdPlaceLockMechanic>(), nullptr);
    play.PressBoard(middle);
    EXPECT_TRUE(play.loop.StepUntil([&] {
        return grid->Item({5, 1})->GetMechanic<::Game::Quillon::AdPlaceLockMechanic>() == nullptr;
    })) << "the area did not open";
    // Views that were destroyed, switched off or faded out all pass here; the next two checks make
    // sure the script has let go of the models too.
    EXPECT_TRUE(play.loop.StepUntil([&] { return !Drawn(*hand) && !Drawn(*hint); }));
    EXPECT_EQ(script->Advisor(), nullptr);
    EXPECT_EQ(script->Hint(), nullptr);
    EXPECT_FALSE(script->IsTricksPanelHidden());
    auto panel = ::Game::Quillon::Tutorials::TutorialModels::FindAnchor(
        ::Game::Quillon::Tutorials::TutorialModels::TRICKS_PANEL);
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(panel->GetGameObject()->ActiveInHierarchy()) << "the boosters panel shows again";
    EXPECT_TRUE(play.TrackedStep("soft_adslot_02")) << "the tutorial's second step";

    panel.reset();
    grid.reset();
    board.reset();
    scene.reset();
    hand.reset();
    hint.reset();
    script.reset();
    mediation.reset();
}

// Level 2 points at the timer until the win: a window over the level hides the hand, which
// comes back when the window closes; the lose screen hides it too.
TEST(TutorialCoverTest, LevelTwoHidesItsTimerHandUnderTheSettingsWindowAndTheLoseScreen) {
    LevelGame play("tutorial-cover-2", 2);
    ASSERT_TRUE(play.started) << "level 2 did not start";
    std::shared_ptr<::Game::Quillon::Tutorials::TutorialLevel2> script;
    // Unlike level 10's tutorial, only the hand is waited for here.
    ASSERT_TRUE(play.loop.StepUntil([&] {
        script = play.Script<::Game::Quillon::Tutorials::TutorialLevel2>();
        return script && script->Advisor() && script->Advisor()->ShowCompletion().IsCompleted();
    })) << "no hand on the timer";
    play.loop.Step();
    auto hand = ViewOf<::Game::Advisor::QuillonTapAdvisor>(script->Advisor());
    ASSERT_NE(hand, nullptr);
    EXPECT_TRUE(Drawn(*hand));

    play.WithSettingsOpen([&] { EXPECT_FALSE(Drawn(*hand)) << "the hand over the settings window"; });
    EXPECT_TRUE(Drawn(*hand)) << "the hand is back after the window";

    // Ends the level as lost, without playing it out.
    Level(*play.game)->GameEnd(false, "");
    auto windows = play.Windows();
    // Checked twice: one frame after the lose screen begins to show, and again when it is fully
    // shown. The hand has to go at the start, not at the end of the opening.
    ASSERT_TRUE(play.loop.StepUntil([&] { return windows->IsShowInitiated("LoseScreen"); }));
    play.loop.Step();
    EXPECT_FALSE(Drawn(*hand)) << "the hand over the lose screen";
    ASSERT_TRUE(play.loop.StepUntil([&] { return windows->IsShowCompleted("LoseScreen"); }));
    EXPECT_FALSE(Drawn(*hand)) << "the hand over the lose screen";

    windows.reset();
    hand.reset();
    script.reset();
}

}  // namespace
