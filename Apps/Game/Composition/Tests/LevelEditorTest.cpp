/*
 * Drives the composed game through one long editor session against a development server that runs
 * inside the test. In a build without the admin constant it only checks that no editor is bound
 * and that asking for one ends at home. The admin path is one chain in which each step relies on
 * what the earlier ones left: levels stored on the server, the editor entered by the panel's
 * button and then by the gateway, a board edited, saved and play-tested, and a shutdown in a
 * second play test. The work advances by stepping the test loop until a condition holds, and
 * strong references are dropped before state changes so that the test does not keep old editor
 * objects alive.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include <nlohmann/json.hpp>

#include "Apps/DevServer/Server/DevServer.h"
#include "Apps/Game/Composition/Tests/ComposedGame.h"
#include "Core/Admin/Panel/CheatPanel.h"
#include "Core/Admin/Panel/CheatPanelController.h"
#include "Core/Common/Device/Constants.h"
#include "Core/Interface/Admin/IAdminController.h"
#include "Core/Interface/GameState/IHUDManager.h"
#include "Core/UI/Hud/HUDManager.h"
#include "Engine/Scene/RectTransform.h"
#include "Engine/Testing/ScratchFolder.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Elements/Panel.h"
#include "Game/Core/ReturnToEditor.h"
#include "Game/CoreKernel/EditorState/GroupsLevelsManager.h"
#include "Game/CoreKernel/EditorState/LevelEditorNavbarLevels.h"
#include "Game/CoreKernel/EditorState/LevelEditorShell.h"
#include "Game/CoreKernel/EditorState/MessageDialogs.h"
#include "Game/CoreKernel/EditorState/State/LevelEditorAdminControl.h"
#include "Game/CoreKernel/EditorState/State/LevelEditorState.h"
#include "Game/CoreKernel/LevelToolkit/LevelToolkit.h"
#include "Game/CoreKernel/LevelToolkit/ServerRecords.h"
#include "Game/Interface/GameFlow/IGameStateGateway.h"
#include "Game/Quillon/LevelEditor/Editing/LevelEditorManager.h"
#include "Game/Quillon/LevelEditor/LevelModelEditor.h"
#include "Game/Quillon/LevelEditor/UI/BottomNavbar.h"
#include "Game/Quillon/Mechanics/Player/PlayerMechanic.h"

namespace {

using Apps::Game::Composition::Testing::ComposedGame;
using ::Game::CoreKernel::EditorState::LevelEditorHUD;
using ::Game::CoreKernel::LevelToolkit::Server::GroupMetadata;
using ::Game::CoreKernel::LevelToolkit::Server::LevelMetadata;
using ::Game::LevelEditor::ILevelSource;

// Both casts give null on a mismatch, so the result is null while the current HUD belongs to
// another state. The waits below call this again on every check and rely on that null.
std::shared_ptr<LevelEditorHUD> EditorHUD(const ComposedGame& composed) {
    auto huds = std::dynamic_pointer_cast<Core::UI::HUDManager>(
        composed.Get<Core::Interface::GameState::IHUDManager>());
    return huds ? std::dynamic_pointer_cast<LevelEditorHUD>(huds->Current()) : nullptr;
}

// A stored level of one cell, at (0, 0) for L1 and (1, 1) for the others.
nlohmann::ordered_json Stored(const std::string& id) {
    // The two positions tell the levels apart once loaded: Stored("L2") holds the single cell
    // "1;1". The ordered JSON type keeps the keys in the order written, which the exact text
    // comparison with dump() further down depends on.
    const std::string cell = id == "L1" ? "0;0" : "1;1";
    return nlohmann::ordered_json::parse(
        R"({"Version":3,"Data":{"__type":"LevelData","Cells":[{"Position":")" + cell + R"("}]}})");
}

// A file that cannot be opened gives an empty string, which the JSON parser rejects with an
// exception, so a level missing on the server fails the test there.
std::string ReadText(const std::filesystem::path& path) {
    std::ifstream file(path);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

}  // namespace

// An admin build enters the editor against the development server's level service at the
// shipped address; a player's build has no editor and goes home.
TEST(LevelEditorTest, TheEditorOpensTheServersLevelsAndAPlayedBoardAndLeavesForHome) {
    if (!Core::Common::Constants::Admin()) {
        ComposedGame composed("level-editor-player");
        ASSERT_TRUE(composed.loop.StepUntil([&] { return composed.game->Started(); }));
        EXPECT_EQ(composed.game->Project()->TryResolve<ILevelSource>(), nullptr);
        EXPECT_TRUE(composed.game->Project()->ResolveAll<Core::Interface::Admin::IAdminController>().empty());
        composed.Get<::Game::Interface::GameFlow::IGameStateGateway>()->EnterEditor(nullptr);
        ASSERT_TRUE(composed.StepUntilHome());
        return;
    }
    Apps::DevServer::DevServerOptions options;
    options.port = Apps::DevServer::DevServer::DefaultPort;
    // The folder is kept in the options because the test later reads the saved level file straight
    // from it.
    options.data = Engine::Testing::ScratchFolder() / "level-editor-server";
    options.content = std::filesystem::path(GAME_SOURCE_DIR) / "Content" / "DevServer";
    options.reset = true;
    // Declared before the game, so it is destroyed after it and still exists while the game is
    // torn down.
    Apps::DevServer::DevServer server(options);
    server.Start();

    ComposedGame composed("level-editor");
    auto& loop = composed.loop;
    ASSERT_TRUE(loop.StepUntil([&] { return composed.game->Started(); }));
    auto source = composed.Get<ILevelSource>();
    // Steps the game's loop while the task is pending and then hands back its result, so a call to
    // the level source reads as if it were synchronous.
    auto await = [&](const auto& task) {
        EXPECT_TRUE(loop.StepUntil([&] { return task.IsCompleted(); }));
        return task.Result();
    };
    const std::string group = "editor-test";
    ASSERT_TRUE(await(source->CreateGroup(std::make_shared<GroupMetadata>(group)))->Success());
    // Each level is first created as an entry of the group and then saved with its content. L1
    // gets its cell at (0, 0) and L2 at (1, 1).
    for (const char* id : {"L1", "L2"}) {
        ASSERT_TRUE(await(source->CreateLevel(std::make_shared<GroupMetadata>(group),
                                              std::make_shared<LevelMetadata>(group, id)))
                        ->Success());
        auto level = std::make_shared<::Game::CoreKernel::LevelToolkit::LevelToolkit>(group, id, Stored(id));
        ASSERT_TRUE(await(source->Save(level))->Success());
    }

    // F12's panel shows the editor's module above the lists; its button enters the editor,
    // which opens the first group's first level when nothing is remembered.
    auto cheats = composed.Get<Core::Admin::Panel::CheatPanelController>();
    cheats->Open();
    // Assigned inside the wait's lambda, so the instance that met the condition is still at hand
    // for the checks after it.
    std::shared_ptr<::Game::CoreKernel::EditorState::LevelEditorAdminControl> control;
    ASSERT_TRUE(loop.StepUntil([&] {
        control = Apps::Game::Composition::Testing::FirstOfType<
            ::Game::CoreKernel::EditorState::LevelEditorAdminControl>();
        return control && control->GetGameObject()->ActiveInHierarchy();
    })) << "the panel shows the editor's module";
    EXPECT_EQ(control->InstanceID(), "LevelEditorAdminControl");
    auto panelView = Apps::Game::Composition::Testing::FirstOfType<Core::Admin::Panel::CheatPanel>();
    ASSERT_NE(panelView, nullptr);
    EXPECT_EQ(control->GetGameObject()->Parent(), panelView->Modules()->GetGameObject());
    // The view, and below it the control and the button, are released before the wait for the
    // editor, so that the test holds no part of the panel across the change of state.
    panelView.reset();
    auto button = control->GetGameObject()->GetComponentInChildren<Engine::UI::Button>();
    ASSERT_NE(button, nullptr);
    button->OnClick().Invoke();
    cheats->Close();
    control.reset();
    button.reset();
    std::shared_ptr<LevelEditorHUD> first;
    // The HUD can be current before its shell exists, hence the null checks in this order. The
    // label joins group and level, here "editor-test | L1".
    ASSERT_TRUE(loop.StepUntil([&] {
        first = EditorHUD(composed);
        return !composed.game->InTransition() && first && first->Shell() &&
               first->Shell()->Navbar().LevelName() == group + " | L1";
    })) << "the module's button enters the editor";
    first.reset();

    auto gateway = composed.Get<::Game::Interface::GameFlow::IGameStateGateway>();
    // Waits out a transition that is still running before it asks for the editor, then waits for
    // the wanted label with no message dialog in the way. The HUD comes back as a strong
    // reference, which the caller has to reset before the state is left.
    auto enter = [&](std::shared_ptr<::Game::Interface::GameFlow::LevelEditorStateParams> params,
                     const std::string& label) {
        EXPECT_TRUE(loop.StepUntil([&] { return !composed.game->InTransition(); }));
        gateway->EnterEditor(std::move(params));
        std::shared_ptr<LevelEditorHUD> hud;
        EXPECT_TRUE(loop.StepUntil([&] {
            hud = EditorHUD(composed);
            return !composed.game->InTransition() && hud && hud->Shell() &&
                   hud->Shell()->Navbar().LevelName() == label && !hud->Shell()->MessageDialog().IsVisible();
        })) << "the editor shows "
            << label;
        return hud;
    };
    // The named level, loaded from the server.
    auto hud = enter(std::make_shared<::Game::Interface::GameFlow::LevelEditorStateParams>(group, "L2", ""),
                     group + " | L2");
    ASSERT_NE(hud, nullptr);
    EXPECT_TRUE(composed.log.Contains("[LevelEditorHUD] End ShowCompletion"));
    EXPECT_EQ(::Game::LevelEditor::ContentText(source->Last()->Data()), Stored("L2").dump());
    // The board editor shows the level; a cell painted on it is saved as a new level, which
    // the server keeps as a level file.
    auto board = composed.game->StateContainer()->Resolve<::Game::Quillon::LevelEditor::LevelEditorManager>();
    auto modelEditor =
        composed.game->StateContainer()->Resolve<::Game::Quillon::LevelEditor::LevelModelEditor>();
    // The model is waited for separately, as the label in the navbar does not prove that the board
    // has been built. (1, 1) is the one cell of L2.
    ASSERT_TRUE(loop.StepUntil([&] {
        return modelEditor->GetLevelModel() && modelEditor->GetLevelModel()->HasCell({1, 1});
    }));
    // The board now has two cells, (1, 1) from the server and (2, 1) from here, which is the count
    // expected in the saved file.
    modelEditor->GetOrCreateCell({2, 1});
    // A level plays only with the cleaner piece on it.
    modelEditor->CreateMechanic(typeid(::Game::Quillon::PlayerMechanic), {2, 1});
    auto manager = hud->Shell()->Manager();
    // L3 is not among the levels created above, so this save has to add it to the group.
    auto save = manager->SaveLevel(group, "L3");
    ASSERT_TRUE(loop.StepUntil([&] { return save.IsCompleted(); }));
    EXPECT_EQ(hud->Shell()->InfoDialog().Model()->Message, "Save success!");
    // The server's file wraps the level in a lower-case "data" member, and the level has its own
    // "Version" and "Data" inside it, hence the doubled path to the cells. "IsEarlyWin" was not in
    // the text stored for L2, so its presence shows that the editor wrote the level out anew.
    const auto onServer =
        nlohmann::ordered_json::parse(ReadText(options.data / "levels" / group / "L3.json"));
    EXPECT_EQ(onServer["data"]["Version"], 3);
    EXPECT_EQ(onServer["data"]["Data"]["Cells"].size(), 2u);
    EXPECT_EQ(onServer["data"]["Data"]["IsEarlyWin"], false);
    manager.reset();
    modelEditor.reset();

    // A play test goes out to the level-play state and its return comes back with the board.
    const std::string played = std::get<nlohmann::ordered_json>(board->GetLevelData()).dump();
    board->PlayLevel();
    board.reset();
    hud.reset();
    std::shared_ptr<::Game::LevelPlay::ReturnToEditor> back;
    ASSERT_TRUE(loop.StepUntil([&] {
        back = Apps::Game::Composition::Testing::FirstOfType<::Game::LevelPlay::ReturnToEditor>();
        return composed.game->StateName() == "CoreState" && !composed.game->InTransition() && back;
    })) << "the play test enters the level-play state";
    ASSERT_TRUE(back->TryReturnToEditor());
    back.reset();
    // A new editor state has been entered, so the HUD is looked up afresh. The manager must also
    // be idle and the dialog hidden before the loaded data is compared.
    ASSERT_TRUE(loop.StepUntil([&] {
        hud = EditorHUD(composed);
        return composed.game->StateName() == "LevelEditorState" && !composed.game->InTransition() && hud &&
               hud->Shell() && !hud->Shell()->Manager()->IsBusy() &&
               !hud->Shell()->MessageDialog().IsVisible();
    })) << "the level HUD's return leads back to the editor";
    EXPECT_EQ(::Game::LevelEditor::ContentText(source->Last()->Data()), played);
    // Resolved again from the current state's container, since the instance used before the play
    // test belonged to the state that was left. L2 as stored has no cell at (2, 1).
    modelEditor = composed.game->StateContainer()->Resolve<::Game::Quillon::LevelEditor::LevelModelEditor>();
    ASSERT_TRUE(loop.StepUntil([&] {
        return modelEditor->GetLevelModel() && modelEditor->GetLevelModel()->HasCell({2, 1});
    })) << "the played board, not the stored one";
    modelEditor.reset();
    auto catalog = await(source->GetCatalog());
    ASSERT_TRUE(catalog.has_value());
    for (const auto& g : *catalog) {
        // Three levels: L1 and L2 from the setup, and L3 from the editor's save.
        if (g->ID() == group) EXPECT_EQ(g->Levels().size(), 3u) << "the saved level was added";
    }

    // The back button goes home at once.
    hud->OnBackButton();
    hud.reset();
    ASSERT_TRUE(composed.StepUntilHome());

    // The game shut down in a play test of the saved board: under the sanitizers every editor
    // service and panel must be gone by the process's end.
    hud = enter(std::make_shared<::Game::Interface::GameFlow::LevelEditorStateParams>(group, "L3", ""),
                group + " | L3");
    ASSERT_NE(hud, nullptr);
    hud.reset();
    board = composed.game->StateContainer()->Resolve<::Game::Quillon::LevelEditor::LevelEditorManager>();
    modelEditor = composed.game->StateContainer()->Resolve<::Game::Quillon::LevelEditor::LevelModelEditor>();
    ASSERT_TRUE(loop.StepUntil([&] {
        return modelEditor->GetLevelModel() && modelEditor->GetLevelModel()->HasCell({2, 1});
    }));
    modelEditor.reset();
    {
        // This time play is pressed by pointer events at the button's centre instead of a call to
        // PlayLevel(), so the panel has to route the press to the button. The reference points
        // into the board's bottom bar, so the board is released only after this block.
        auto& play = board->BottomBar()->PlayButton();
        auto* panel = play.GetPanel();
        ASSERT_NE(panel, nullptr);
        const auto center = play.WorldBound().Center();
        panel->PointerDown(0, 0, center);
        panel->PointerUp(0, 0, center);
    }
    board.reset();
    // The object found is not kept here, because this play test is not returned from and the game
    // is to shut down inside it.
    ASSERT_TRUE(loop.StepUntil([&] {
        return composed.game->StateName() == "CoreState" && !composed.game->InTransition() &&
               Apps::Game::Composition::Testing::FirstOfType<::Game::LevelPlay::ReturnToEditor>();
    })) << "the play test enters the level-play state";
    source.reset();
}
