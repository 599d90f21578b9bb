#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "Apps/Game/Composition/Autoplay.h"
#include "Apps/Game/Composition/GameComposition.h"
#include "Apps/Game/Composition/Tests/ComposedGame.h"
#include "Apps/Game/Composition/Tests/ShippedHost.h"
#include "Core/Common/Device/Constants.h"
#include "Core/GameState/GameStateConfig.h"
#include "Core/Interface/GameStarter/IGameStarter.h"
#include "Core/Interface/GameState/IHUDManager.h"
#include "Core/Items/ConsumablePack.h"
#include "Core/Items/ItemConfig.h"
#include "Core/Items/ItemManager.h"
#include "Core/Items/Transaction.h"
#include "Core/Localization/LocalizationModule.h"
#include "Core/UI/Hud/HUDManager.h"
#include "Core/UI/Windows/AlertWindow.h"
#include "Core/UI/Windows/WindowManager.h"
#include "Engine/Container/Container.h"
#include "Engine/Device/DataFolder.h"
#include "Engine/Host/EngineHost.h"
#include "Engine/Log/LogCapture.h"
#include "Engine/Render/Camera.h"
#include "Engine/Runtime/TestLoop.h"
#include "Engine/Runtime/WorkerWait.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/SceneManager.h"
#include "Engine/Testing/ScratchFolder.h"
#include "Engine/Testing/ScreenshotFrame.h"
#include "Engine/UI/Text.h"
#include "Game/App/GameStarter.h"
#include "Game/App/GameStateGateway.h"
#include "Game/Core/CoreHUD.h"
#include "Game/Core/CoreStateController.h"
#include "Game/CoreKernel/EditorState/State/LevelEditorState.h"
#include "Game/Interface/GameFlow/CameraId.h"
#include "Game/Interface/GameFlow/IGameStateGateway.h"
#include "Game/Interface/Progression/IProgressionManager.h"
#include "Game/JourneyMeta/PlayButton.h"
#include "Game/Lives/LivesManager.h"
#include "Game/Lives/NotificationScheduler.h"
#include "Game/Quillon/Manager/QuillonGameplayManager.h"
#include "Game/Quillon/Mechanics/Coin/CoinMechanicController.h"
#include "Game/Quillon/View/Board/BoardViewPresenter.h"
#include "Game/Quillon/View/Board/QuillonBoardView.h"
#include "Game/Settings/SettingsWindow.h"

namespace {

namespace fs = std::filesystem;
using Apps::Game::Composition::GameComposition;

using Apps::Game::Composition::Testing::Level;
using Apps::Game::Composition::Testing::LevelHUD;

std::string LevelText(const ::Game::LevelPlay::CoreHUD& hud) {
    auto text = hud.Owner().FindChild("TopBar/Level/LevelText");
    return text ? text->GetComponent<Engine::UI::Text>()->GetText() : std::string();
}

TEST(LevelPlayTest, ANewPlayerStartsInTheFirstLevelWithItsHUD) {
    Apps::Game::Composition::Testing::ComposedGame composed("level");
    auto& loop = composed.loop;
    auto& game = composed.game;
    auto& log = composed.log;
    ASSERT_TRUE(loop.StepUntil([&] { return game->Started(); })) << "the start sequence did not end";

    // The game's installer: its starter and gateway, the scheduler and the states' configs.
    auto& project = *game->Project();
    EXPECT_NE(std::dynamic_pointer_cast<::Game::App::GameStarter>(
                  project.Resolve<Core::Interface::GameStarter::IGameStarter>()),
              nullptr);
    EXPECT_NE(std::dynamic_pointer_cast<::Game::App::GameStateGateway>(
                  project.Resolve<::Game::Interface::GameFlow::IGameStateGateway>()),
              nullptr);
    EXPECT_NE(project.TryResolve<::Game::Lives::NotificationScheduler>(), nullptr);
    std::vector<std::string> states;
    for (const auto& config : project.ResolveAll<Core::GameState::GameStateConfig>())
        states.push_back(config->StateName);
    // The level editor is a state of admin builds alone.
    EXPECT_EQ(states,
              Core::Common::Constants::Admin()
                  ? (std::vector<std::string>{"CoreState", "LevelEditorState", "MetaState", "EmptyState"})
                  : (std::vector<std::string>{"CoreState", "MetaState", "EmptyState"}));

    // The first shipped level, entered from the start with its own parameters.
    EXPECT_EQ(game->StateName(), "CoreState");
    auto scene = game->StateContainer();
    ASSERT_NE(scene, nullptr);
    auto controller = scene->Resolve<::Game::LevelPlay::CoreStateController>();
    ASSERT_NE(controller->Context()->TypedParams(), nullptr);
    EXPECT_EQ(controller->Context()->TypedParams()->Params()->Source, "initial");
    EXPECT_EQ(controller->Context()->TypedParams()->Params()->LevelGroupId, "base");
    EXPECT_TRUE(controller->IsAllowed());
    EXPECT_NE(scene->TryResolve<Engine::Render::Camera>(::Game::Interface::GameFlow::CameraId::GAMEPLAY),
              nullptr);
    EXPECT_NE(scene->TryResolve<Engine::Render::Camera>(::Game::Interface::GameFlow::CameraId::UI), nullptr);
    // The coins picked up in the level pay out in an item the game owns.
    EXPECT_EQ(scene->Resolve<::Game::Quillon::CoinMechanicController>()->Currency(),
              project.Resolve<Core::Items::ItemConfig>()->Hard);
    controller.reset();
    auto gameplay = Level(*game);
    ASSERT_NE(gameplay, nullptr);
    ASSERT_NE(gameplay->Board(), nullptr) << "the board is built on entry";
    ASSERT_TRUE(loop.StepUntil([&] { return gameplay->IsStarted(); })) << "the start popups end";
    gameplay.reset();
    scene.reset();

    auto hud = LevelHUD(*game);
    ASSERT_NE(hud, nullptr);
    EXPECT_EQ(LevelText(*hud), "Level 1");
    EXPECT_TRUE(log.Texts(Engine::Log::Level::Error).empty());

    // The pause button opens the level's settings window; its retry leaves the level through
    // the lose flow and enters the same level again, with a life spent on the one left.
    auto windows = game->Project()->Resolve<Core::UI::WindowManager>();
    auto lives = game->Project()->Resolve<::Game::Lives::LivesManager>();
    const int livesBefore = lives->CurrentLives();
    hud->ShowSettings();
    hud.reset();
    ASSERT_TRUE(loop.StepUntil([&] { return windows->IsShowCompleted("CoreSettingsWindow"); }));
    std::shared_ptr<::Game::Settings::SettingsWindow> settings;
    for (auto& window :
         Engine::Scene::SceneManager::Instance().FindObjectsOfType<::Game::Settings::SettingsWindow>())
        settings = window;
    ASSERT_NE(settings, nullptr);
    std::weak_ptr<Engine::Container::Container> first = game->StateContainer();
    settings->OnRetryClick();
    settings.reset();
    // It costs the life in play, so it asks first, as the restart button does.
    ASSERT_NO_FATAL_FAILURE(Apps::Game::Composition::Testing::ConfirmRestart(loop));
    ASSERT_TRUE(loop.StepUntil([&] {
        auto now = game->StateContainer();
        return now && now != first.lock() && Level(*game) && Level(*game)->IsStarted();
    })) << "the same level is entered again";
    EXPECT_EQ(game->StateContainer()
                  ->Resolve<::Game::LevelPlay::CoreStateController>()
                  ->Context()
                  ->TypedParams()
                  ->Params()
                  ->LevelId,
              0);
    EXPECT_EQ(lives->CurrentLives(), livesBefore - 1) << "the retried level's life is lost";
    lives.reset();
    windows.reset();

    // The way to the level editor leads home in a player's build; an admin build's editor
    // goes home by its back button: the home map with its HUD.
    project.Resolve<::Game::Interface::GameFlow::IGameStateGateway>()->EnterEditor(
        std::make_shared<::Game::Interface::GameFlow::LevelEditorStateParams>("spring", "level_07", "{}"));
    if (Core::Common::Constants::Admin()) {
        ASSERT_TRUE(
            loop.StepUntil([&] { return game->StateName() == "LevelEditorState" && !game->InTransition(); }));
        auto huds = std::dynamic_pointer_cast<Core::UI::HUDManager>(
            game->Project()->Resolve<Core::Interface::GameState::IHUDManager>());
        auto editor =
            std::dynamic_pointer_cast<::Game::CoreKernel::EditorState::LevelEditorHUD>(huds->Current());
        ASSERT_NE(editor, nullptr);
        editor->OnBackButton();
    }
    ASSERT_TRUE(loop.StepUntil([&] { return game->StateName() == "MetaState" && !game->InTransition(); }));
    EXPECT_FALSE(Engine::Scene::SceneManager::Instance()
                     .FindObjectsOfType<::Game::JourneyMeta::View::PlayButton>()
                     .empty());
}

TEST(LevelPlayTest, TheAutopilotPlaysLevelsThroughTheGamesStates) {
    Apps::Game::Composition::Testing::ComposedGame composed("autoplay");
    auto& loop = composed.loop;
    auto& game = composed.game;
    ASSERT_TRUE(loop.StepUntil([&] { return game->Started(); }));
    Apps::Game::Composition::Autoplay play(game);
    ASSERT_TRUE(loop.StepUntil(
        [&] {
            play.Step();
            return play.Played() >= 2;
        },
        Apps::Game::Composition::Testing::PlayTimeout))
        << "two levels did not end";
    EXPECT_EQ(game->StateName(), "CoreState") << "the game went on into a next level";
    const auto summary = nlohmann::json::parse(play.Summary());
    EXPECT_EQ(summary["levels"], 2);
    EXPECT_EQ(summary["won"].get<int>() + summary["lost"].get<int>(), 2);
    // Each win moves the progression on; the level after the second shows its number.
    EXPECT_EQ(summary["global_level"], summary["won"]);
    ASSERT_TRUE(loop.StepUntil([&] { return !game->InTransition() && LevelHUD(*game) != nullptr; }));
    EXPECT_EQ(LevelText(*LevelHUD(*game)), "Level " + std::to_string(summary["won"].get<int>() + 1));
    EXPECT_GE(summary["lives"].get<int>(), 0);
}

// Home with no life left: the play button opens the restore window, the autoplay pays for the
// refill as a player would, and the next press enters the level.
TEST(LevelPlayTest, OutOfLivesAtHomeTheAutoplayPaysForTheRefillAndPlaysOn) {
    Apps::Game::Composition::Testing::ComposedGame composed("autoplay-refill");
    auto& loop = composed.loop;
    auto& game = composed.game;
    ASSERT_TRUE(loop.StepUntil([&] { return game->Started(); }));
    auto& project = *game->Project();
    auto progression = project.Resolve<::Game::Interface::Progression::IProgressionManager>();
    for (int level = 0; level < 10; ++level) progression->LevelWin(true);
    project.Resolve<::Game::Interface::GameFlow::IGameStateGateway>()->EnterMeta();
    ASSERT_TRUE(loop.StepUntil([&] { return game->StateName() == "MetaState" && !game->InTransition(); }));
    auto lives = project.Resolve<::Game::Lives::LivesManager>();
    for (int guard = 0; lives->HasLives() && guard < 20; ++guard) {
        lives->ConsumeLives();
        lives->ForfeitLives();
    }
    ASSERT_FALSE(lives->HasLives());
    const auto price = lives->RestorePrice();
    project.Resolve<Core::Items::ItemManager>()->Apply(std::make_shared<Core::Items::Transaction>(
        Core::Interface::Items::TransactionType::Free,
        std::make_shared<Core::Items::ConsumablePack>(price.Reference(), price.Amount()), "test"));

    Apps::Game::Composition::Autoplay play(game);
    ASSERT_TRUE(loop.StepUntil([&] {
        play.Step();
        auto level = Level(*game);
        return level && level->IsStarted();
    })) << "the level was not entered from home";
    const auto summary = nlohmann::json::parse(play.Summary());
    EXPECT_EQ(summary["refills"], 1);
    EXPECT_EQ(summary["global_level"], 10);
    EXPECT_EQ(lives->CurrentLives(), lives->MaximumLives()) << "refilled";
    EXPECT_TRUE(lives->HasTransientLives()) << "one of them in play";
    lives.reset();
    progression.reset();
}

}  // namespace

namespace {

using Engine::Render::Rgba8;
using Engine::Testing::Near;

// The level screen as the window draws it: the HUD over the board, each where the layout
// puts it (the HUD at the reference 1080 x 1920 is drawn at half size).
TEST(LevelScreenshotTest, TheLevelScreenShowsTheHUDOverTheBoard) {
    Apps::Game::Composition::Testing::ComposedGame composed(
        "screenshot", Apps::Game::Composition::Testing::ComposedGame::InHiddenWindow{});
    auto& host = composed.host;
    auto& game = composed.game;
    ASSERT_FALSE(host->Headless());
    auto gameplay = composed.StepHostUntilLevel();
    ASSERT_NE(gameplay, nullptr);
    auto scene = game->StateContainer();
    auto camera = scene->Resolve<Engine::Render::Camera>(::Game::Interface::GameFlow::CameraId::GAMEPLAY);
    auto board = scene->Resolve<::Game::Quillon::BoardViewPresenter>()->BoardView();
    ASSERT_NE(board, nullptr);

    auto shot = Engine::Testing::Capture(*host, "level-screen.png");
    ASSERT_TRUE(host->ScreenshotWritten());
    ASSERT_TRUE(shot.Valid());
    // The board sits in the middle of the area the HUD leaves it, below the goals.
    const auto first = camera->WorldToScreenPoint(board->GetWorldCellCenter({0, 0}));
    const auto last =
        camera->WorldToScreenPoint(board->GetWorldCellCenter(board->Size() - Engine::Scene::Vec2Int{1, 1}));
    EXPECT_NEAR((first.x + last.x) / 2.f, 270.f, 2.f);
    EXPECT_NEAR(960.f - (first.y + last.y) / 2.f, 559.f, 2.f);
    EXPECT_LT(960.f - std::max(first.y, last.y), 559.f);
    EXPECT_GT(960.f - std::max(first.y, last.y), 284.f) << "the top row is below the goals";
    auto cell = [&](Engine::Scene::Vec2Int at) {
        const auto screen = camera->WorldToScreenPoint(board->GetWorldCellCenter(at));
        return shot.At(static_cast<int>(screen.x), 960 - 1 - static_cast<int>(screen.y));
    };
    EXPECT_TRUE(Near(cell({0, 0}), Rgba8::FromHex("#FFD23F"))) << "the piece on its start cell";
    EXPECT_TRUE(Near(cell(board->Size() - Engine::Scene::Vec2Int{1, 1}), Rgba8::FromHex("#E9ECF5")))
        << "a floor cell";
    // The HUD: the level number's dark pill at the top middle, the shop's coin button at the
    // top right, the background around them.
    EXPECT_TRUE(Near(shot.At(185, 56), Rgba8{33, 34, 81, 255})) << "the level pill";
    EXPECT_TRUE(Near(shot.At(466, 38), Rgba8::FromHex("#FFC83D"))) << "the shop button";
    EXPECT_TRUE(Near(shot.At(270, 5), Rgba8::FromHex("#2B2D6E"))) << "the background";
    // Under the top bar the goals panel: the fill goal's light card with its icon (the first
    // level has no timer); on the bottom bar the boosters panel with the slow-down still locked.
    EXPECT_TRUE(Near(shot.At(270, 200), Rgba8{245, 245, 247, 255})) << "the goals panel";
    EXPECT_TRUE(Near(shot.At(196, 224), Rgba8::FromHex("#6EE7C8"))) << "the fill goal's icon";
    EXPECT_TRUE(Near(shot.At(270, 880), Rgba8::FromHex("#E9ECF5"))) << "the locked booster";
    auto hud = LevelHUD(*game);
    ASSERT_NE(hud, nullptr);
    EXPECT_EQ(LevelText(*hud), "Level 1");

    hud.reset();
    gameplay.reset();
    board.reset();
    camera.reset();
    scene.reset();
}

}  // namespace
