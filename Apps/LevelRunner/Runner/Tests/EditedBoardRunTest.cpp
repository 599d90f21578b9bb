/*
 * Builds a small level through the editor's own managers, takes the text the editor would save,
 * and plays it with the level runner on autopilot. EditedBoard makes the level and clears the
 * process-wide editor state it set up. The test then writes the text to a scratch file and hands
 * RunLevel that path, so editor and runner share nothing but the file.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include <nlohmann/json.hpp>

#include "Apps/LevelRunner/Runner/LevelRun.h"
#include "Engine/Container/Container.h"
#include "Engine/Runtime/TestLoop.h"
#include "Engine/Scene/SceneManager.h"
#include "Engine/Scene/TemplateRegistry.h"
#include "Engine/Testing/ScratchFolder.h"
#include "Engine/Testing/TestPaths.h"
#include "Game/Quillon/LevelEditor/Editing/LevelEditorManager.h"
#include "Game/Quillon/LevelEditor/Editing/PaintManager.h"
#include "Game/Quillon/LevelEditor/LevelModelEditor.h"
#include "Game/Quillon/LevelEditor/Views/EditorTemplates.h"
#include "Game/Quillon/LevelEditor/Views/EditorViewManager.h"
#include "Game/Quillon/Mechanics/Box/BoxMechanic.h"
#include "Game/Quillon/Mechanics/Player/PlayerMechanic.h"

namespace {

namespace Editor = Game::Quillon::LevelEditor;

// A file that cannot be opened gives an empty string, so the caller cannot tell a missing file
// from an empty one.
std::string ReadText(const std::string& path) {
    std::ifstream file(path);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

// A 5 x 5 floor with the player and two boxes, made on the editor's board with the shipped
// editor config and written as the editor writes levels.
std::string EditedBoard() {
    // Declared first, so it is destroyed last and outlives the container and the managers stepped
    // on it.
    Engine::Runtime::TestLoop loop;
    Engine::Scene::SceneManager::Instance().Reset();
    Editor::EditorTemplates::Register();
    const std::string content = std::string(GAME_SOURCE_DIR) + "/Content/LevelEditor/";
    auto container = Engine::Container::Container::CreateRoot("EditedBoard");
    container->Bind<Editor::LevelEditorViewConfig>().FromInstance(
        Editor::LevelEditorViewConfig::Read(ReadText(content + "LevelEditorViewConfig.json")));
    auto settings = std::make_shared<Editor::LevelEditorSettings>();
    settings->LevelEditorView = std::string(Editor::EditorTemplates::Root);
    container->Bind<Editor::LevelEditorSettings>().FromInstance(settings);
    container->Bind<Editor::EditorViewManager>().AsSingle();
    container->Bind<Editor::LevelModelEditor>().AsSingle();
    container->Bind<Editor::PaintManager>().AsSingle();
    container->Bind<Editor::LevelEditorManager>().AsSingle();
    auto manager = container->Resolve<Editor::LevelEditorManager>();
    auto board = container->Resolve<Editor::LevelModelEditor>();
    auto started = manager->Initialize();
    // Gives the start at most 20 steps. It is an EXPECT because GoogleTest's ASSERT macros need a
    // function that returns void.
    EXPECT_TRUE(loop.StepUntil([&] { return started.IsCompleted(); }, 20));
    started.Result();
    // Both axes run from -2 to 2, which makes 25 cells centred on {0, 0}; the mechanics below go
    // into cells that already exist.
    for (int x = -2; x <= 2; ++x)
        for (int y = -2; y <= 2; ++y) board->GetOrCreateCell({x, y});
    board->CreateMechanic(typeid(Game::Quillon::PlayerMechanic), {0, 0});
    board->CreateMechanic(typeid(Game::Quillon::BoxMechanic), {2, 2});
    board->CreateMechanic(typeid(Game::Quillon::BoxMechanic), {-2, 1});
    const std::string text = manager->LevelText();
    // Drops the local handles first, so this function holds nothing from the container while it is
    // torn down.
    manager.reset();
    board.reset();
    container->Teardown();
    Engine::Scene::SceneManager::Instance().Reset();
    // The registry is a process-wide singleton: without this the editor's templates would still be
    // registered when the level is played.
    Engine::Scene::TemplateRegistry::Instance().Clear();
    return text;
}

TEST(EditedBoardRunTest, ABoardSavedByTheEditorPlaysToAWinOrALoss) {
    const auto path = Engine::Testing::ScratchFolder() / "edited-board.json";
    {
        // The inner scope closes the stream, which flushes the text to disk before RunLevel opens
        // the file.
        std::ofstream file(path);
        file << EditedBoard();
    }
    Apps::LevelRunner::RunOptions options;
    options.level = path.string();
    options.contentFolder = std::string(GAME_SOURCE_DIR) + "/Content";
    options.autopilot = true;
    const auto report = Apps::LevelRunner::RunLevel(options);
    const auto line = nlohmann::json::parse(report.line);
    EXPECT_NE(line["outcome"], "error") << report.line;
    EXPECT_TRUE(line["outcome"] == "win" || line["outcome"] == "loss") << report.line;
    EXPECT_EQ(report.exitCode, 0) << report.line;
}

}  // namespace
