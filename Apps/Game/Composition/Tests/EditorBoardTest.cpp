/*
 * Drives the level editor through the game's own shell against a development server in the same
 * process. The server and the composed game come first, then the editor scope that talks to the
 * server's levels address, then two stored levels for the shell to load. One long test keeps the
 * same board throughout: later steps rely on cells and pieces placed earlier. Messages to the user
 * are caught in a list or read from the info dialog, and the saved level is checked on disk.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "Apps/DevServer/Server/DevServer.h"
#include "Apps/Game/Composition/Tests/ComposedEditor.h"
#include "Engine/Input/Input.h"
#include "Engine/Scene/Transform.h"
#include "Engine/Testing/ScratchFolder.h"
#include "Engine/UI/Elements/Controls.h"
#include "Engine/UI/Elements/Panel.h"
#include "Game/Core/CoreSceneTemplates.h"
#include "Game/CoreKernel/EditorState/GroupsLevelsManager.h"
#include "Game/CoreKernel/EditorState/MessageDialogs.h"
#include "Game/CoreKernel/LevelToolkit/LevelToolkit.h"
#include "Game/CoreKernel/LevelToolkit/ServerRecords.h"
#include "Game/Quillon/Data/LevelFile.h"
#include "Game/Quillon/LevelEditor/Editing/LevelEditorManager.h"
#include "Game/Quillon/LevelEditor/Editing/PaintManager.h"
#include "Game/Quillon/LevelEditor/LevelModelEditor.h"
#include "Game/Quillon/LevelEditor/UI/BottomNavbar.h"
#include "Game/Quillon/LevelEditor/UI/GoalsWidgetPanel.h"
#include "Game/Quillon/LevelEditor/UI/LevelSettingsModalWindow.h"
#include "Game/Quillon/LevelEditor/UI/Mechanics/MechanicWindows.h"
#include "Game/Quillon/LevelEditor/UI/Saga/LevelsGroupEditorManager.h"
#include "Game/Quillon/LevelEditor/UI/Saga/LevelsGroupEditorModalWindow.h"
#include "Game/Quillon/LevelEditor/UI/TopNavbar.h"
#include "Game/Quillon/LevelEditor/Views/EditorViewManager.h"
#include "Game/Quillon/LevelEditor/Views/MechanicEditorViews.h"
#include "Game/Quillon/Mechanics/Box/BoxMechanic.h"
#include "Game/Quillon/Mechanics/Decoration/DecorationMechanic.h"
#include "Game/Quillon/Mechanics/Player/PlayerMechanic.h"
#include "Game/Quillon/View/Board/BoardTemplates.h"

namespace {

using ::Game::CoreKernel::LevelToolkit::LevelToolkit;
using ::Game::CoreKernel::LevelToolkit::Server::GroupMetadata;
using ::Game::CoreKernel::LevelToolkit::Server::LevelMetadata;
namespace Editor = ::Game::Quillon::LevelEditor;

// Reads a whole file as text. A file that can't be opened gives an empty string, so the caller
// checks that it exists first.
std::string ReadText(const std::filesystem::path& path) {
    std::ifstream file(path);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

}  // namespace

// The editor state's board editor, composed from the shipped settings by its installers,
// opens a development-server level (stored in format version 2), paints on it, and the
// shell's save stores it as a level file of the current version; a newer level is refused
// with the board kept, and the bottom bar's play button enters the level-play state with the
// board. The top bar opens the level settings and the saga editor, the board's menu the
// goals widget, and a refused saga save is told to the shell.
TEST(EditorBoardTest, TheBoardEditorOpensPaintsAndSavesAServerLevelAndPlaysIt) {
    Apps::DevServer::DevServerOptions options;
    options.port = 0;
    // The options stay in scope because the saved file is looked up under this folder later on.
    options.data = Engine::Testing::ScratchFolder() / "editor-board-server";
    options.content = std::filesystem::path(GAME_SOURCE_DIR) / "Content" / "DevServer";
    options.reset = true;
    Apps::DevServer::DevServer server(options);
    server.Start();
    Apps::Game::Composition::Testing::ComposedGame composed("editor-board");
    auto& loop = composed.loop;
    ASSERT_TRUE(loop.StepUntil([&] { return composed.game->Started(); }));
    // Steps the game loop until a task is done and returns its result, since nothing else drives
    // the loop while the test waits.
    auto await = [&](const auto& task) {
        EXPECT_TRUE(loop.StepUntil([&] { return task.IsCompleted(); }));
        return task.Result();
    };

    Apps::Game::Composition::Testing::ComposedEditor editor(composed, server.Url("/levels"));
    auto& scope = editor.scope;
    auto& source = editor.source;
    auto& stateContext = editor.stateContext;
    auto& camera = editor.camera;
    auto& settings = editor.settings;
    ASSERT_FALSE(settings->ViewConfig->MechanicEditors.empty());
    auto manager = editor.manager;
    // The scope must give the same manager under its interface: the shell is instantiated from
    // this scope, and the test looks at the manager directly.
    ASSERT_EQ(scope->Resolve<::Game::LevelEditor::ILevelEditorLocal>(), manager);
    await(manager->Initialize());

    const std::string group = "board";
    ASSERT_TRUE(await(source->CreateGroup(std::make_shared<GroupMetadata>(group)))->Success());
    // The editor's current version is 3. L1 is older and holds one cell at 0;0, so it must be
    // converted on opening; L2 is newer and must be refused.
    const std::pair<const char*, const char*> stored[] = {
        {"L1", R"({"Version":2,"Data":{"__type":"LevelData","Cells":[{"Position":"0;0"}]}})"},
        {"L2", R"({"Version":4,"Data":{"__type":"LevelData"}})"}};
    // The group exists already; each level is created before its content is saved into it.
    for (const auto& [id, content] : stored) {
        ASSERT_TRUE(await(source->CreateLevel(std::make_shared<GroupMetadata>(group),
                                              std::make_shared<LevelMetadata>(group, id)))
                        ->Success());
        ASSERT_TRUE(
            await(source->Save(std::make_shared<LevelToolkit>(group, id, std::string(content))))->Success());
    }

    auto& panel = editor.panel;
    auto shell = scope->Instantiate<::Game::CoreKernel::EditorState::GroupsLevelsManager>();
    auto progress = std::make_shared<::Game::CoreKernel::EditorState::MessageModalWindow>(panel.Root());
    auto info = std::make_shared<::Game::CoreKernel::EditorState::InfoModalWindow>(panel.Root());
    shell->SetDialogs(progress, info);
    // What the HUD's shell would show.
    std::vector<std::pair<std::string, std::string>> told;
    // The hook stores title and message by reference to the local list, which later checks read
    // for the newest entry.
    stateContext->ShowInfo = [&](const std::string& title, const std::string& message) {
        told.emplace_back(title, message);
    };
    manager->CreatePanels(panel.Root());
    auto click = [&](Engine::UI::Elements::VisualElement& element) { editor.Click(element); };
    // One mechanic button per shipped editor offered for the bar.
    const auto offered = std::count_if(settings->ViewConfig->MechanicEditors.begin(),
                                       settings->ViewConfig->MechanicEditors.end(),
                                       [](const auto& each) { return each && each->AvailableForNavbar(); });
    // Keeps the comparison below from passing with zero buttons against zero editors.
    EXPECT_GT(offered, 0);
    EXPECT_EQ(static_cast<long>(manager->BottomBar()->Mechanics().size()), static_cast<long>(offered));
    EXPECT_NE(std::dynamic_pointer_cast<Editor::UI::GoalsWidgetPanel>(manager->ContextMenu()->GoalsPanel()),
              nullptr);
    click(*manager->TopBar()->Buttons().at("settings-icon"));
    EXPECT_TRUE(manager->LevelSettings()->IsVisible());
    // Each window is hidden again before the next step, so the next check starts without it.
    manager->LevelSettings()->Hide();
    click(*manager->TopBar()->Buttons().at("view-list-icon"));
    EXPECT_TRUE(manager->SagaEditor()->IsVisible());
    EXPECT_TRUE(manager->IsAnyWindowOpen());
    manager->SagaEditor()->Hide();
    // The failure event is raised by hand, so the path to the shell is checked without a server
    // that refuses. The exact list also shows that nothing was reported before.
    scope->Resolve<Editor::LevelsGroupEditorManager>()->OnSaveFailed.Invoke("disk full");
    EXPECT_EQ(told, (std::vector<std::pair<std::string, std::string>>{{"Saga Editor", "disk full"}}));

    await(shell->LoadCatalog());
    await(shell->LoadAndPopulate(group, "L1", ""));
    auto modelEditor = scope->Resolve<Editor::LevelModelEditor>();
    // The cell of the version 2 file has come through the conversion.
    ASSERT_TRUE(modelEditor->GetLevelModel()->HasCell({0, 0}));
    EXPECT_FALSE(progress->IsVisible());

    // A click of the cell brush beside the stored cell, and a box on it.
    auto paint = scope->Resolve<Editor::PaintManager>();
    click(*manager->BottomBar()->Buttons().at("brush-icon"));
    ASSERT_EQ(paint->GetBrushEditMode(), Editor::BrushEditMode::Cell);
    // The pointer position is worked out from grid cell 1;0 through the layout and the camera, so
    // the test holds no pixel values that a changed layout would break.
    const auto at = camera->WorldToScreenPoint(modelEditor->GetLevelModel()->GetLayout().GridToWorld({1, 0}));
    auto& input = Engine::Input::Input::Instance();
    input.Enqueue(Engine::Input::InputEvent::MouseMoveTo(at.x, at.y));
    // The queued move takes effect when the input frame begins, so this comes before the brush is
    // pressed.
    input.BeginFrame();
    paint->OnMouseDown();
    paint->OnMouseUp();
    // The box goes onto the cell that the brush has just painted, so this step depends on the
    // click before it.
    modelEditor->CreateMechanic(typeid(::Game::Quillon::BoxMechanic), {1, 0});

    await(shell->SaveLevel(group, "L1"));
    EXPECT_EQ(info->Model()->Message, "Save success!");
    const auto file = options.data / "levels" / group / "L1.json";
    ASSERT_TRUE(std::filesystem::exists(file)) << file;
    // The server keeps the level file under "data".
    const auto onServer = nlohmann::ordered_json::parse(ReadText(file));
    ASSERT_TRUE(onServer.contains("data"));
    const auto& written = onServer["data"];
    // L1 was stored as version 2 and is written back as 3, with the stored and the painted cell
    // and the box as the one mechanic.
    EXPECT_EQ(written["Version"], 3);
    EXPECT_EQ(written["Data"]["Cells"].size(), 2u);
    EXPECT_EQ(written["Data"]["Mechanics"].size(), 1u);
    // The stored L1 had no such field, so the save writes it even at its default.
    EXPECT_EQ(written["Data"]["IsEarlyWin"], false);
    // The game's own level reader must accept the saved text as well, not just a general JSON
    // parser.
    const auto document = ::Game::Quillon::LevelFile::Read(written.dump());
    ASSERT_NE(document.Data(), nullptr);
    EXPECT_EQ(document.Data()->Cells.size(), 2u);

    // A newer level is reported and the board stays.
    await(shell->LoadAndPopulate(group, "L2", ""));
    EXPECT_FALSE(progress->IsVisible());
    EXPECT_EQ(info->Model()->Message,
              "Target level version [Version(3)] is lower than current level version [Version(4)]");
    // Cell 1;0 was painted in this test and is not part of L2, so finding it shows that the
    // refused load left the board untouched.
    EXPECT_TRUE(modelEditor->GetLevelModel()->HasCell({1, 0}));
    // The tester closes the report, which covers the editor while it shows.
    click(info->OkButton());
    EXPECT_FALSE(info->IsVisible());

    // The wall choices, the wall window and a placed wall show the walls the level draws.
    const auto walls = ::Game::Quillon::BoardTemplates::DecorationRendering();
    ASSERT_EQ(manager->BottomBar()->Decorations().size(), walls->DecorationViews().size());
    for (const auto& [type, button] : manager->BottomBar()->Decorations()) {
        // Names the wall type in the output when a check in the loop fails.
        SCOPED_TRACE(static_cast<int>(type));
        ASSERT_EQ(button->ChildCount(), 1);
        const auto image = std::dynamic_pointer_cast<Engine::UI::Elements::Image>(button->ChildAt(0));
        ASSERT_NE(image, nullptr);
        // Checked apart from the next line, where two null sprites would compare as equal.
        EXPECT_NE(image->GetSprite(), nullptr);
        EXPECT_EQ(image->GetSprite(), walls->GetIcon(type));
    }
    // The cell is created before the wall that is to stand on it, as nothing has been placed at
    // 2;0 yet.
    modelEditor->GetOrCreateCell({2, 0});
    modelEditor->CreateDecoration(::Game::Quillon::DecorationType::Wall03, {2, 0});
    const auto wall = modelEditor->GetLevelModel()->GetMechanic<::Game::Quillon::DecorationMechanic>({2, 0});
    ASSERT_NE(wall, nullptr);
    std::shared_ptr<Editor::DecorationEditorMechanicView> wallView;
    // The view is found by position and type and returned through the second argument; the checks
    // after it would dereference null if it were missing, hence the ASSERT.
    ASSERT_TRUE(scope->Resolve<Editor::EditorViewManager>()->TryGetMechanicView({2, 0}, wallView));
    EXPECT_NE(wallView->Background()->GetSprite(), nullptr);
    EXPECT_EQ(wallView->Background()->GetSprite(), walls->GetIcon(::Game::Quillon::DecorationType::Wall03));
    manager->ContextMenu()->ShowMechanicWindow(wall, {540.f, 960.f});
    ASSERT_EQ(manager->ContextMenu()->OpenWindows().size(), 1u);
    const auto wallWindow =
        std::dynamic_pointer_cast<Editor::DecorationMechanicWindow>(manager->ContextMenu()->OpenWindows()[0]);
    ASSERT_NE(wallWindow, nullptr);
    EXPECT_EQ(wallWindow->IconList()->ItemCount(), static_cast<int>(walls->DecorationViews().size()));
    // Counting starts at 0, so index 2 is the third entry, the placed Wall03.
    EXPECT_EQ(wallWindow->IconList()->SelectedIndex(), 2);
    manager->ContextMenu()->CloseMechanicWindows();

    // A board without the player piece is refused in the editor and the game stays where it
    // is; with the piece, the play test leaves for the level-play state with the board.
    const std::string before = composed.game->StateName();
    click(manager->BottomBar()->PlayButton());
    ASSERT_FALSE(told.empty());
    EXPECT_EQ(told.back().first, "Play Test");
    // Only the end of the message is fixed; what stands before it is left open.
    EXPECT_TRUE(told.back().second.ends_with("has no player piece")) << told.back().second;
    // A transition could begin some frames after the click, so the game gets ten frames before the
    // state is compared.
    loop.StepFrames(10);
    EXPECT_EQ(composed.game->StateName(), before);
    EXPECT_FALSE(composed.game->InTransition());
    // The piece goes onto the cell loaded from L1, and the same button must now lead out of the
    // editor.
    modelEditor->CreateMechanic(typeid(::Game::Quillon::PlayerMechanic), {0, 0});
    click(manager->BottomBar()->PlayButton());
    EXPECT_TRUE(loop.StepUntil(
        [&] { return composed.game->StateName() == "CoreState" && !composed.game->InTransition(); }));
    EXPECT_TRUE(composed.EnterHome());
    // The test's references into the editor are released while the editor, the game and the server
    // still exist; as earlier locals, those are destroyed only after this.
    paint.reset();
    modelEditor.reset();
    manager.reset();
    shell.reset();
}
